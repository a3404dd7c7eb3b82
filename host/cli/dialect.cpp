/*
 * Parses a declaration only as far as it takes to tell its dialect. dialectOf makes a fresh
 * DialectScan, whose read pulls the parser forward step by step while the parser calls back into
 * startElement and endElement. These keep a stack of the open elements and set dialect_, which
 * ends the loop.
 */
#include "host/cli/dialect.h"

#include <new>
#include <string>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/xml/platform.h"

namespace dorv::cli {
namespace {

using xercesc::Attributes;

class DialectScan : private xercesc::DefaultHandler {
public:
    // Serves one text per object, since neither the stack nor the result is reset.
    Dialect read(std::string_view xml) {
        const auto reader = util::xml::createSaxReader();
        reader->setContentHandler(this);
        reader->setErrorHandler(this);
        const auto source = util::xml::createMemorySource(xml, "declaration");
        xercesc::XMLPScanToken token;
        try {
            bool more = reader->parseFirst(*source, token);
            while (more && dialect_ == Dialect::UNKNOWN) {
                more = reader->parseNext(token);
            }
        } catch (const xercesc::OutOfMemoryException&) {
            // Running out of memory says nothing about the text, so it must not end as UNKNOWN the
            // way a parse error does.
            throw std::bad_alloc();
        } catch (const xercesc::SAXException&) {
            // A text that does not parse gets no advice: the plug-in has told what is wrong with it.
        } catch (const xercesc::XMLException&) {
        }
        return dialect_;
    }

private:
    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*, const Attributes&) override {
        // The new element is pushed only after this test, so back() is its parent. The same names
        // deeper down decide nothing.
        if (!openElements_.empty() && openElements_.back() == u"Jahressteuererklaerung") {
            const std::u16string_view name(localName);
            if (name == u"Vordruck") {
                dialect_ = Dialect::FORM;
            } else if (name == u"Feld" || name == u"Usb") {
                dialect_ = Dialect::FLAT;
            }
        }
        openElements_.emplace_back(localName);
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { openElements_.pop_back(); }

    std::vector<std::u16string> openElements_;
    Dialect dialect_ = Dialect::UNKNOWN;
};

}  // namespace

Dialect dialectOf(std::string_view xml) {
    return DialectScan().read(xml);
}

}  // namespace dorv::cli

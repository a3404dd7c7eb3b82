#include "host/print2/engine/xml_element.h"

#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLException.hpp>

#include "host/print2/engine/template_error.h"
#include "util/xml/platform.h"
#include "util/xml/transcoding.h"

namespace dorv::print2 {
namespace {

using util::xml::TranscodedString;

/// All that works on the tree recurses.
constexpr std::size_t MAX_DEPTH = 100;

std::string toLatin9(const XMLCh* text) {
    std::string latin9;
    if (!util::xml::tryAppendTranscoded(latin9, text)) {
        throw TemplateError("\"" + TranscodedString(text, true).str() + "\" is not in ISO-8859-15");
    }
    return latin9;
}

class TreeBuilder final : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                      const xercesc::Attributes& attributes) override {
        if (open_.size() > MAX_DEPTH) {
            throw TemplateError("the elements are nested too deeply");
        }
        XmlElement& element = open_.back()->children.emplace_back();
        element.name = toLatin9(localName);
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            element.attributes[toLatin9(attributes.getLocalName(i))] = toLatin9(attributes.getValue(i));
        }
        open_.push_back(&element);
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { open_.pop_back(); }

    void fatalError(const xercesc::SAXParseException& error) override {
        throw TemplateError("line " + std::to_string(error.getLineNumber()) + ": " +
                            TranscodedString(error.getMessage(), true).str());
    }

    XmlElement takeRoot() { return std::move(document_.children.at(0)); }

private:
    XmlElement document_;
    std::vector<XmlElement*> open_{&document_};
};

void collect(const XmlElement& parent, std::string_view name, std::vector<const XmlElement*>& found) {
    for (const XmlElement& child : parent.children) {
        if (child.name == name) {
            found.push_back(&child);
        } else {
            collect(child, name, found);
        }
    }
}

}  // namespace

const std::string* XmlElement::findAttribute(std::string_view attributeName) const {
    const auto attribute = attributes.find(attributeName);
    return attribute == attributes.end() ? nullptr : &attribute->second;
}

const std::string& XmlElement::getAttribute(std::string_view attributeName) const {
    if (const std::string* value = findAttribute(attributeName)) {
        return *value;
    }
    throw TemplateError("<" + name + "> lacks the attribute " + std::string(attributeName));
}

std::vector<const XmlElement*> XmlElement::findAll(std::string_view elementName) const {
    std::vector<const XmlElement*> found;
    collect(*this, elementName, found);
    return found;
}

const XmlElement& XmlElement::get(std::string_view elementName) const {
    const std::vector<const XmlElement*> found = findAll(elementName);
    if (found.empty()) {
        throw TemplateError("<" + name + "> lacks <" + std::string(elementName) + ">");
    }
    return *found.front();
}

XmlElement parseXml(std::string_view text) {
    TreeBuilder builder;
    const auto reader = util::xml::createSaxReader();
    reader->setContentHandler(&builder);
    reader->setErrorHandler(&builder);
    try {
        reader->parse(*util::xml::createMemorySource(text, "print template"));
    } catch (const xercesc::XMLException& error) {
        throw TemplateError(TranscodedString(error.getMessage(), true).str());
    }
    return builder.takeRoot();
}

}  // namespace dorv::print2

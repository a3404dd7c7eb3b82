#include "util/xml/platform.h"

#include <cstddef>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/strings.h"
#include "util/xml/transcoding.h"

namespace dorv::util::xml {
namespace {

using xercesc::XMLUni;

/// For every name Xerces searches all open elements and their namespace declarations, so without a limit a megabyte of
/// nested tags keeps it busy for minutes.
constexpr std::size_t MAX_OPEN_NODES = 1000;

enum class Scanner { FULL, WITHOUT_GRAMMARS };

/// Refuses what Xerces has no switch for: a DOCTYPE, before its subsets are read, and nesting without bounds.
class SafeReader final : public xercesc::SAX2XMLReaderImpl {
public:
    explicit SafeReader(Scanner scanner) {
        if (scanner == Scanner::WITHOUT_GRAMMARS) {
            setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgWFXMLScanner));
        }
        setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
        setFeature(XMLUni::fgSAX2CoreValidation, false);
        // Even without validation, a schema location would be opened.
        setFeature(XMLUni::fgXercesSchema, false);
        setFeature(XMLUni::fgXercesLoadSchema, false);
        setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);

        // The scanner reports a DOCTYPE and elements only while there are handlers for them.
        setLexicalHandler(&listener_);
        setContentHandler(&listener_);
        // The locator lives as long as the scanner, but only a content handler is ever given it.
        startDocument();
    }

    void doctypeDecl(const xercesc::DTDElementDecl&, const XMLCh*, const XMLCh*, bool hasInternalSubset,
                     bool hasExternalSubset) override {
        if (hasInternalSubset || hasExternalSubset) {
            refuse(u"DOCTYPE ist nicht erlaubt");
        }
    }

    void resetDocument() override {
        openNodes_ = {0};
        SAX2XMLReaderImpl::resetDocument();
    }

    void startElement(const xercesc::XMLElementDecl& element, unsigned int uri, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override {
        const std::size_t nodes = openNodes_.back() + 1 + attributeCount;
        if (nodes > MAX_OPEN_NODES) {
            refuse(u"Zu viele offene Elemente und Attribute");
        }
        if (!isEmpty) {
            openNodes_.push_back(nodes);
        }
        SAX2XMLReaderImpl::startElement(element, uri, prefix, attributes, attributeCount, isEmpty, isRoot);
    }

    void endElement(const xercesc::XMLElementDecl& element, unsigned int uri, bool isRoot,
                    const XMLCh* prefix) override {
        openNodes_.pop_back();
        SAX2XMLReaderImpl::endElement(element, uri, isRoot, prefix);
    }

private:
    struct Listener : xercesc::DefaultHandler {
        void setDocumentLocator(const xercesc::Locator* given) override { locator = given; }

        const xercesc::Locator* locator = nullptr;
    };

    [[noreturn]] void refuse(const XMLCh* reason) {
        const xercesc::SAXParseException refusal(reason, *listener_.locator);
        if (xercesc::ErrorHandler* handler = getErrorHandler()) {
            handler->fatalError(refusal);
        }
        throw refusal;
    }

    Listener listener_;
    /// At each depth, the number of elements and attributes that are open down to it.
    std::vector<std::size_t> openNodes_{0};
};

bool beginsWithRootElement(std::string_view text) {
    if (text.starts_with("<?xml")) {
        const std::size_t end = text.find("?>");
        text = end == std::string_view::npos ? std::string_view() : trimView(text.substr(end + 2));
    }
    return text.size() > 1 && text[0] == '<' && isAsciiLetter(text[1]);
}

/// No tag can hold a "<", so one in every stretch of the text bounds their length.
bool hasShortTagsOnly(std::string_view text) {
    constexpr std::size_t STRETCH = 2048;
    for (; text.size() > STRETCH; text.remove_prefix(STRETCH)) {
        if (text.substr(0, STRETCH).find('<') == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

void initializeXerces() {
    // The name only picks a message catalogue; the locale of the process stays as it is.
    [[maybe_unused]] static const bool initialized = (xercesc::XMLPlatformUtils::Initialize("de_DE.ISO-8859-15"), true);
}

std::unique_ptr<xercesc::SAX2XMLReader> createSaxReader() {
    initializeXerces();
    return std::make_unique<SafeReader>(Scanner::FULL);
}

std::unique_ptr<xercesc::SAX2XMLReader> createSaxReaderFor(std::string_view text) {
    initializeXerces();
    // The scanner that knows no grammars would skip a DOCTYPE unseen, and takes quadratic time over the attributes of
    // one tag. So it gets only texts that can have neither a DOCTYPE nor thousands of attributes in a tag.
    const bool isPlain = beginsWithRootElement(text) && hasShortTagsOnly(text);
    return std::make_unique<SafeReader>(isPlain ? Scanner::WITHOUT_GRAMMARS : Scanner::FULL);
}

std::size_t byteOrderMarkLength(std::string_view text) {
    using namespace std::string_view_literals;
    // UTF-8, UTF-32 and UTF-16, whose little-endian mark is the start of that of UTF-32.
    for (const auto mark : {"\xEF\xBB\xBF"sv, "\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv}) {
        if (text.starts_with(mark)) {
            return mark.size();
        }
    }
    return 0;
}

std::unique_ptr<xercesc::InputSource> createMemorySource(std::string_view text, std::string_view systemId,
                                                         std::string_view encoding) {
    initializeXerces();
    auto source = std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(text.data()),
                                                               text.size(), XmlChString(systemId).get());
    source->setCopyBufToStream(false);
    if (!encoding.empty()) {
        source->setEncoding(XmlChString(encoding).get());
    }
    return source;
}

}  // namespace dorv::util::xml

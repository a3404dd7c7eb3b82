#include "util/xml/platform.h"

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

/// Xerces has no switch that forbids a DOCTYPE, so this reader refuses one before its subsets are read.
class SafeReader final : public xercesc::SAX2XMLReaderImpl {
public:
    SafeReader() {
        setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
        setFeature(XMLUni::fgSAX2CoreValidation, false);
        // Even without validation, a schema location would be opened.
        setFeature(XMLUni::fgXercesSchema, false);
        setFeature(XMLUni::fgXercesLoadSchema, false);
        setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);

        // The scanner reports a DOCTYPE only while there is a lexical handler.
        setLexicalHandler(&listener_);
        // The locator lives as long as the reader, but only a content handler is ever given it.
        setContentHandler(&listener_);
        startDocument();
        setContentHandler(nullptr);
    }

    void doctypeDecl(const xercesc::DTDElementDecl&, const XMLCh*, const XMLCh*, bool hasInternalSubset,
                     bool hasExternalSubset) override {
        if (!hasInternalSubset && !hasExternalSubset) {
            return;
        }
        const xercesc::SAXParseException refusal(u"DOCTYPE ist nicht erlaubt", *listener_.locator);
        if (xercesc::ErrorHandler* handler = getErrorHandler()) {
            handler->fatalError(refusal);
        }
        throw refusal;
    }

private:
    struct Listener : xercesc::DefaultHandler {
        void setDocumentLocator(const xercesc::Locator* given) override { locator = given; }

        const xercesc::Locator* locator = nullptr;
    };

    Listener listener_;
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
    return std::make_unique<SafeReader>();
}

std::unique_ptr<xercesc::SAX2XMLReader> createSaxReaderFor(std::string_view text) {
    auto reader = createSaxReader();
    // The scanner that knows no grammars would skip a DOCTYPE unseen, and takes quadratic time over the attributes of
    // one tag. So it gets only texts that can have neither a DOCTYPE nor thousands of attributes in a tag.
    if (beginsWithRootElement(text) && hasShortTagsOnly(text)) {
        reader->setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgWFXMLScanner));
    }
    return reader;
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

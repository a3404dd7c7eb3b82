#include "util/xml/value_decoder.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/TranscodingException.hpp>

#include "util/latin9.h"
#include "util/strings.h"
#include "util/xml/encoding.h"
#include "util/xml/parser_messages.h"
#include "util/xml/platform.h"
#include "util/xml/transcoding.h"

namespace dorv::util::xml {
namespace {

/// Keeps the value of the first child of the root.
class FirstNodeHandler : public xercesc::DefaultHandler {
public:
    const std::u16string& value() const { return value_; }

    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes&) override {
        complete_ = complete_ || insideRoot_;
        insideRoot_ = true;
    }
    void characters(const XMLCh* text, XMLSize_t length) override {
        if (!complete_) {
            value_.append(text, length);
        }
    }
    void startCDATA() override { startNode(); }
    void endCDATA() override { complete_ = true; }
    void comment(const XMLCh* text, XMLSize_t length) override { wholeNode({text, length}); }
    void processingInstruction(const XMLCh*, const XMLCh* data) override { wholeNode(data); }

private:
    /// Any other node ends a text that came before it.
    void startNode() { complete_ = complete_ || !value_.empty(); }

    void wholeNode(std::u16string_view text) {
        startNode();
        characters(text.data(), text.size());
        complete_ = true;
    }

    std::u16string value_;
    bool insideRoot_ = false;
    bool complete_ = false;
};

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

std::runtime_error decodingError(std::string_view path, const std::string& reason) {
    return std::runtime_error(std::string("Fehler beim Auflösen der XML-Daten von \""_l9).append(path) + "\" " +
                              reason);
}

}  // namespace

ValueDecoder::ValueDecoder(std::string_view sourceEncoding, std::string_view resultEncoding)
    : sourceEncoding_(sourceEncoding),
      keepsEncoding_(isSameEncoding(sourceEncoding, resultEncoding)),
      keepsAscii_(keepsEncoding_ ||
                  (isSameEncoding(sourceEncoding, "UTF-8") && isSameEncoding(resultEncoding, SYSTEM_ENCODING))) {
    if (isSameEncoding(resultEncoding, SYSTEM_ENCODING)) {
        return;
    }
    transcoder_ = createTranscoder(resultEncoding);
    if (!transcoder_) {
        throw WrongEncodingException(std::string("Konnte Transcoder für \""_l9).append(resultEncoding) +
                                     "\" nicht initialisieren");
    }
}

std::string ValueDecoder::decode(std::string_view span, std::string_view path) const {
    if (span.empty() ||
        (span.find_first_of("&<\r") == std::string_view::npos && (keepsEncoding_ || (keepsAscii_ && isAscii(span))))) {
        return std::string(span);
    }
    try {
        return encode(parseFirstNode(span));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& error) {
        throw decodingError(path, "(XMLException). " + describe(error));
    } catch (const xercesc::SAXParseException& error) {
        throw decodingError(path, "bei " + describe(error));
    }
}

std::u16string ValueDecoder::parseFirstNode(std::string_view span) const {
    FirstNodeHandler handler;
    const auto reader = createSaxReader();
    // The declarations of the span's prefixes may lie outside it.
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setContentHandler(&handler);
    reader->setLexicalHandler(&handler);
    reader->setErrorHandler(&handler);
    // Outside markup "]]>" can stand only in an attribute value, where it is text; as content it would not parse.
    const std::string content =
        span.find('<') == std::string_view::npos ? replaceAll(span, "]]>", "]]&gt;") : std::string(span);
    const std::string document = "<r>" + content + "</r>";
    reader->parse(*createMemorySource(document, "doc", sourceEncoding_));
    return handler.value();
}

std::string ValueDecoder::encode(std::u16string_view value) const {
    if (transcoder_ && !value.empty()) {
        const xercesc::TranscodeToStr encoded(value.data(), value.size(), transcoder_.get());
        return {reinterpret_cast<const char*>(encoded.str()), encoded.length()};
    }
    std::string text;
    if (!tryAppendTranscoded(text, value)) {
        throw transcodingFailure(value);
    }
    return text;
}

}  // namespace dorv::util::xml

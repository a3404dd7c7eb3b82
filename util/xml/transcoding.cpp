/*
 * Converts between UTF-16 and ISO-8859-15 through the latin9 tables, one unit to one byte, and
 * hands out Xerces transcoders for callers that need one. The throwing and the lossy conversions
 * both build on tryAppendTranscoded, which leaves its output unchanged on failure; only then is
 * the text searched for the culprit and an error built. Functions that use Xerces call
 * initializeXerces first.
 */
#include "util/xml/transcoding.h"

#include <algorithm>
#include <array>
#include <new>
#include <ostream>
#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/TranscodingException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/latin9.h"
#include "util/xml/platform.h"

namespace dorv::util::xml {
namespace {

constexpr XMLSize_t TRANSCODER_BLOCK_SIZE = 4096;

std::u16string_view viewOf(const XMLCh* text, std::size_t length) {
    // Checked before the length, since a view over a null pointer would read from it.
    if (text == nullptr) {
        return {};
    }
    return length == TranscodedString::ZERO_TERMINATED ? std::u16string_view(text) : std::u16string_view(text, length);
}

[[noreturn]] void refuse(std::u16string_view text) {
    const xercesc::TranscodingException failure = transcodingFailure(text);
    std::string message;
    // The variant that does not throw is needed here: appendTranscoded would come back to this
    // function if the message itself could not be converted. The message is then left empty.
    tryAppendTranscoded(message, failure.getMessage());
    throw std::runtime_error(std::string("Fehler beim Transkodieren von Unicode zu ") + SYSTEM_ENCODING +
                             ". Nachricht: \"" + message + "\" Fehlercode: " + std::to_string(failure.getCode()));
}

}  // namespace

bool tryAppendTranscoded(std::string& out, std::u16string_view text) {
    const std::size_t oldSize = out.size();
    // Each unit becomes exactly one byte, so the final size is known and the loop can write
    // without further growth. With 3 bytes present and 2 units to add the size is 5, and a failure
    // cuts it back to 3.
    out.resize(oldSize + text.size());
    char* next = out.data() + oldSize;
    for (const char16_t unit : text) {
        const int byte = latin9::toByte(unit);
        if (byte < 0) {
            out.resize(oldSize);
            return false;
        }
        *next++ = static_cast<char>(byte);
    }
    return true;
}

void appendTranscoded(std::string& out, std::u16string_view text) {
    if (!tryAppendTranscoded(out, text)) {
        refuse(text);
    }
}

xercesc::TranscodingException transcodingFailure(std::u16string_view text) {
    initializeXerces();
    const auto culprit = std::find_if(text.begin(), text.end(), [](char16_t unit) { return latin9::toByte(unit) < 0; });
    std::array<XMLCh, 8> hexadecimal{};
    if (culprit != text.end()) {
        // One unit has at most four hexadecimal digits, so the array has room to spare; the last
        // place is kept for the zero. U+0416 gives "416".
        xercesc::XMLString::binToText(unsigned{*culprit}, hexadecimal.data(), hexadecimal.size() - 1, 16);
    }
    return {__FILE__, __LINE__, xercesc::XMLExcepts::Trans_Unrepresentable, hexadecimal.data(),
            XmlChString(SYSTEM_ENCODING).get()};
}

TranscodedString::TranscodedString(const XMLCh* text, std::size_t length, bool lossy) {
    const std::u16string_view units = viewOf(text, length);
    if (!lossy) {
        appendTranscoded(text_, units);
    } else if (!tryAppendTranscoded(text_, units)) {
        for (const char16_t unit : units) {
            text_ += unit < 0x80 ? static_cast<char>(unit) : '?';
        }
    }
}

TranscodedString::TranscodedString(const XMLCh* text, bool lossy) : TranscodedString(text, ZERO_TERMINATED, lossy) {}

std::ostream& operator<<(std::ostream& stream, const TranscodedString& text) {
    return stream << text.str();
}

XmlChString::XmlChString(std::string_view text) {
    text_.reserve(text.size());
    for (const char byte : text) {
        // Without the inner cast a byte from 0x80 up could reach the table as a negative number.
        text_ += static_cast<char16_t>(latin9::toCodePoint(static_cast<unsigned char>(byte)));
    }
}

void XmlChString::adopt(std::unique_ptr<XMLCh[]> characters, std::size_t count) {
    // The characters are copied, and the array is freed on return. A null array gives an empty
    // text.
    text_ = viewOf(characters.get(), count);
}

std::unique_ptr<xercesc::XMLTranscoder> createTranscoder(std::string_view encoding) {
    initializeXerces();
    try {
        auto status = xercesc::XMLTransService::Ok;
        return std::unique_ptr<xercesc::XMLTranscoder>(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            XmlChString(encoding).get(), status, TRANSCODER_BLOCK_SIZE));
    } catch (const xercesc::OutOfMemoryException&) {
        // The Xerces exception does not derive from std::exception, so handlers for standard
        // exceptions would miss it.
        throw std::bad_alloc();
    }
}

// Constructor and destructor are defined here because the header only declares XMLTranscoder, and
// the unique_ptr needs the complete type to delete it.
StrX::StrX() = default;

StrX::~StrX() = default;

xercesc::XMLTranscoder* StrX::getTranscoder(std::string_view encoding) {
    if (!transcoder_ || encoding != encoding_) {
        // If this throws, transcoder and name still match each other. An unknown name leaves null
        // behind, so the next call tries again.
        transcoder_ = createTranscoder(encoding);
        encoding_ = encoding;
    }
    if (!transcoder_) {
        throw std::runtime_error("StrX Internal Error: Could not create " + encoding_ + "-std::string transcoder.");
    }
    return transcoder_.get();
}

xercesc::XMLTranscoder* getSharedTranscoder() {
    static StrX cache;
    // The name is the same on each call, so the cache never replaces the transcoder and the
    // pointer stays valid until the process ends.
    return cache.getTranscoder(SYSTEM_ENCODING);
}

}  // namespace dorv::util::xml

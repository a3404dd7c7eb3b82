#include "util/xml/encoding.h"

#include <array>

#include <xercesc/util/TransService.hpp>

#include "util/latin9.h"
#include "util/strings.h"
#include "util/xml/transcoding.h"

namespace dorv::util::xml {

bool isSameEncoding(std::string_view a, std::string_view b) {
    return compareIgnoreCase(trimView(a), trimView(b)) == 0;
}

bool isWideEncoding(std::string_view encoding) {
    encoding = trimView(encoding);
    if (encoding.empty() || isSameEncoding(encoding, SYSTEM_ENCODING) || isSameEncoding(encoding, "UTF-8")) {
        return false;
    }
    // The transcoder that the parser would take knows every alias of these encodings.
    const auto transcoder = createTranscoder(encoding);
    if (!transcoder) {
        return false;
    }
    const XMLCh lessThan = u'<';
    std::array<XMLByte, 16> bytes{};
    XMLSize_t eaten = 0;
    return transcoder->transcodeTo(&lessThan, 1, bytes.data(), bytes.size(), eaten,
                                   xercesc::XMLTranscoder::UnRep_RepChar) > 1;
}

WrongEncodingException wideEncodingRefusal() {
    return WrongEncodingException("Falsches Encoding der XML-Daten: UTF-16 und UTF-32 werden nicht unterstützt"_l9);
}

XmlEncodingHandler::XmlEncodingHandler(std::string_view expectedEncoding) : expected_(expectedEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh*, const XMLCh* encoding, const XMLCh*, const XMLCh*) {
    declared_ = TranscodedString(encoding, true).str();
    if (isEncodingDeclared() && !expected_.empty() && !isSameEncoding(declared_, expected_)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declared_ +
                                     "\". Erwartetes Encoding ist \"" + expected_ + '"');
    }
    // The bytes of the text were not wide, so the parser would read on in 8 bits, and no value would decode.
    if (isWideEncoding(declared_)) {
        throw wideEncodingRefusal();
    }
}

std::string XmlEncodingHandler::getActualEncoding() const {
    return isEncodingDeclared() && !expected_.empty() ? declared_ : SYSTEM_ENCODING;
}

std::string XmlEncodingHandler::getSourceEncoding() const {
    if (!expected_.empty()) {
        return trim(expected_);
    }
    return isEncodingDeclared() ? declared_ : "UTF-8";
}

}  // namespace dorv::util::xml

#include "util/xml/encoding.h"

#include "util/strings.h"
#include "util/xml/transcoding.h"

namespace dorv::util::xml {

bool isSameEncoding(std::string_view a, std::string_view b) {
    return compareIgnoreCase(trimView(a), trimView(b)) == 0;
}

XmlEncodingHandler::XmlEncodingHandler(std::string_view expectedEncoding) : expected_(expectedEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh*, const XMLCh* encoding, const XMLCh*, const XMLCh*) {
    declared_ = TranscodedString(encoding, true).str();
    if (isEncodingDeclared() && !expected_.empty() && !isSameEncoding(declared_, expected_)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declared_ +
                                     "\". Erwartetes Encoding ist \"" + expected_ + '"');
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

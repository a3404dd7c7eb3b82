#pragma once

// Turns a piece of a document's source into the value of its first node.
//
//     ValueDecoder("UTF-8", "ISO-8859-15").decode("x &amp; y<b/>z", path) == "x & y"

#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

namespace dorv::util::xml {

class ValueDecoder {
public:
    /// Throws WrongEncodingException when there is no transcoder for the result encoding.
    ValueDecoder(std::string_view sourceEncoding, std::string_view resultEncoding);

    /// The text, CDATA section, comment or instruction data with which the span begins; empty for an element.
    /// Throws a std::runtime_error that names `path` when the span does not parse or its value cannot be encoded.
    std::string decode(std::string_view span, std::string_view path) const;

private:
    std::u16string parseFirstNode(std::string_view span) const;
    std::string encode(std::u16string_view value) const;

    std::string sourceEncoding_;
    bool keepsEncoding_;
    /// Whether a span of ASCII is its own value, as in a UTF-8 document read for ISO-8859-15.
    bool keepsAscii_;
    /// Null for ISO-8859-15, which needs none.
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

}  // namespace dorv::util::xml

#pragma once

// Between the parser's UTF-16 and the system's ISO-8859-15. Both directions go by table and open no converter.
//
//     value.clear();
//     appendTranscoded(value, attributes.getValue(i));

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class TranscodingException;
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace dorv::util::xml {

inline constexpr char SYSTEM_ENCODING[] = "ISO-8859-15";

/// Appends the text, allocating only where `out` must grow. Returns false, with `out` as it was, when a character is
/// outside ISO-8859-15.
bool tryAppendTranscoded(std::string& out, std::u16string_view text);

/// The same, but throws std::runtime_error ("Fehler beim Transkodieren ...") for such a character.
void appendTranscoded(std::string& out, std::u16string_view text);

/// The error with which Xerces would refuse a text that `tryAppendTranscoded` refused.
xercesc::TranscodingException transcodingFailure(std::u16string_view text);

/// The ISO-8859-15 form of a text of the parser, which may be null. A character outside the set throws as
/// `appendTranscoded` does, unless `lossy`: then every non-ASCII character of that text becomes "?", umlauts too.
class TranscodedString {
public:
    static constexpr auto ZERO_TERMINATED = static_cast<std::size_t>(-1);

    TranscodedString(const XMLCh* text, std::size_t length, bool lossy);
    TranscodedString(const XMLCh* text, bool lossy);

    const std::string& str() const& { return text_; }
    std::string str() && { return std::move(text_); }

private:
    std::string text_;
};

std::ostream& operator<<(std::ostream& stream, const TranscodedString& text);

/// An owned, zero-terminated UTF-16 copy of an ISO-8859-15 text.
class XmlChString {
public:
    explicit XmlChString(std::string_view text = {});

    /// Replaces the text by the first `count` characters of an array that it takes over.
    void adopt(std::unique_ptr<XMLCh[]> characters, std::size_t count);
    const XMLCh* get() const { return text_.c_str(); }
    std::size_t size() const { return text_.size(); }

private:
    std::u16string text_;
};

/// A new Xerces transcoder, or null for an unknown encoding.
std::unique_ptr<xercesc::XMLTranscoder> createTranscoder(std::string_view encoding);

/// Keeps the Xerces transcoder last asked for.
class StrX {
public:
    StrX();
    ~StrX();

    /// Valid until another name is asked for. Throws std::runtime_error for an unknown encoding.
    xercesc::XMLTranscoder* getTranscoder(std::string_view encoding);

private:
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
    std::string encoding_;
};

/// The process-wide Xerces transcoder for ISO-8859-15, opened on the first call.
xercesc::XMLTranscoder* getSharedTranscoder();

}  // namespace dorv::util::xml

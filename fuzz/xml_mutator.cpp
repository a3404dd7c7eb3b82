/*
 * Finds places in a text by searching for quotes and angle brackets, without parsing it, and
 * changes, removes or copies what stands there. All changes work on the copy in `xml_`, and
 * `store` brings it back into the fuzzer's buffer. Spans are offsets into `xml_`: a replacement
 * shifts everything behind it, so several changes in a row must run from back to front.
 */
#include "fuzz/xml_mutator.h"

#include <algorithm>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace dorv::fuzz {
namespace {

constexpr std::size_t MOST_GROWTH = 64;

std::string mutatedBytes(std::string bytes) {
    const std::size_t size = bytes.size();
    // Makes room for growth, then cuts to the size that the mutation returns. Ten bytes get a
    // buffer of 74; if 12 come back, 12 are kept.
    bytes.resize(size + MOST_GROWTH);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

}  // namespace

std::size_t XmlMutator::store(std::uint8_t* data, std::size_t size, std::size_t maxSize) const {
    // The buffer still holds the original input of `size` bytes, which is what gets mutated
    // instead.
    if (xml_.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(xml_, data);
    return xml_.size();
}

void XmlMutator::changeAnything() {
    // `changeValue` is listed twice, which gives it two chances in five.
    constexpr void (XmlMutator::*CHANGES[])() = {&XmlMutator::changeBytes, &XmlMutator::changeValue,
                                                 &XmlMutator::changeValue, &XmlMutator::removeElements,
                                                 &XmlMutator::copyElement};
    (this->*oneOf(CHANGES))();
}

std::string XmlMutator::mutatedValue(std::string_view value) {
    std::string escaped;
    // Unsigned, so that bytes from 128 up count as characters and are kept. A '<' becomes "&#60;",
    // a zero byte is dropped, and a byte 1 becomes "&#1;" about once in eight times.
    for (const unsigned char byte : mutatedBytes(std::string(value))) {
        // An ampersand that was escaped before is escaped once more, which does no harm.
        if (byte >= ' ' && std::string_view("<>&\"").find(static_cast<char>(byte)) == std::string_view::npos) {
            escaped += static_cast<char>(byte);
        } else if (byte >= ' ' || byte == '\t' || byte == '\n' || byte == '\r' || (byte != 0 && oneIn(8))) {
            // XML 1.1 allows the other control characters too.
            escaped += "&#" + std::to_string(byte) + ";";
        }
    }
    return escaped;
}

std::vector<XmlMutator::Span> XmlMutator::between(std::string_view before, char after) const {
    std::vector<Span> spans;
    // The next search starts at the closing character, not behind it. `before` must not be empty,
    // or the search could stand still. An opening without an end yields no span and ends the loop.
    for (std::size_t at = xml_.find(before); at != std::string::npos; at = xml_.find(before, at)) {
        const std::size_t begin = at + before.size();
        at = xml_.find(after, begin);
        if (at != std::string::npos) {
            spans.push_back({begin, at - begin});
        }
    }
    return spans;
}

void XmlMutator::changeBytes() {
    xml_ = mutatedBytes(xml_);
}

void XmlMutator::changeValue() {
    std::vector<Span> values = oneIn(2) ? between("=\"", '"') : between(">", '<');
    // Text that starts with a line break is mostly layout between elements.
    std::erase_if(values, [this](Span span) { return text(span).starts_with('\n') || text(span).starts_with('\r'); });
    if (!values.empty()) {
        const Span value = oneOf(values);
        // A value taken from elsewhere in the text is already escaped and goes in unchanged. It is
        // copied first, as the view points into the string being replaced.
        replace(value, oneIn(4) ? std::string(text(oneOf(values))) : mutatedValue(text(value)));
    }
}

void XmlMutator::removeElements() {
    const std::vector<Span> all = leaves();
    if (all.empty()) {
        return;
    }
    const std::size_t last = below(all.size());
    // With `last` = 5, one to six leaves go, from index 5 downwards, so the index never falls
    // below 0 and the spans still to come stay valid.
    const std::size_t count = oneIn(4) ? 1 + below(last + 1) : 1;
    for (std::size_t i = 0; i < count; ++i) {
        replace(all[last - i], "");
    }
}

void XmlMutator::copyElement() {
    if (const std::vector<Span> all = leaves(); !all.empty()) {
        // The span has only a beginning, so its size is 0 and the copy is inserted before a leaf.
        replace({oneOf(all).begin}, std::string(text(oneOf(all))));
    }
}

std::vector<XmlMutator::Span> XmlMutator::leaves() const {
    const std::vector<Span> tags = between("<", '>');
    std::vector<Span> found;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::string_view tag = text(tags[i]);
        const bool isEmpty = tag.ends_with('/');
        // In <a><b>x</b><c/></a> the tag b is followed by a closing tag and counts; a is followed
        // by b and does not.
        const bool holdsText = !isEmpty && !tag.starts_with('/') && !tag.starts_with('!') && i + 1 < tags.size() &&
                               text(tags[i + 1]).starts_with('/');
        if (isEmpty || holdsText) {
            // Tag spans leave out the angle brackets; one character more on each side brings them
            // in.
            const std::size_t begin = tags[i].begin - 1;
            const Span last = tags[holdsText ? ++i : i];
            found.push_back({begin, last.begin + last.size + 1 - begin});
        }
    }
    return found;
}

}  // namespace dorv::fuzz

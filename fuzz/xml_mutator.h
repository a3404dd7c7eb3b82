#pragma once

// Changes to an XML text that leave it well-formed. Nearly all of libFuzzer's own would end in the parser. They go by
// the look of the text, and cope with any.
//
//     XmlMutator mutator(data, size, seed);
//     mutator.changeAnything();
//     return mutator.store(data, size, maxSize);

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace dorv::fuzz {

class XmlMutator {
public:
    struct Span {
        std::size_t begin = 0;
        std::size_t size = 0;
    };

    XmlMutator(const std::uint8_t* data, std::size_t size, unsigned seed) : xml_(data, data + size), random_(seed) {}

    /// The new size. A text that has grown too long is dropped for one of libFuzzer's mutations.
    std::size_t store(std::uint8_t* data, std::size_t size, std::size_t maxSize) const;

    /// One of the changes that need no knowledge of the document.
    void changeAnything();

    /// With libFuzzer's mutations and its dictionary.
    std::string mutatedValue(std::string_view value);

    /// From each `before` to the next `after`, without the two.
    std::vector<Span> between(std::string_view before, char after) const;
    std::string_view text() const { return xml_; }
    std::string_view text(Span span) const { return text().substr(span.begin, span.size); }
    void replace(Span span, const std::string& with) { xml_.replace(span.begin, span.size, with); }

    std::size_t below(std::size_t bound) { return random_() % bound; }
    bool oneIn(std::size_t number) { return below(number) == 0; }
    /// The choices are not empty.
    template <class Choices>
    auto oneOf(const Choices& choices) {
        return choices[below(std::size(choices))];
    }

private:
    void changeBytes();
    void changeValue();
    void removeElements();
    void copyElement();
    /// Those without children, and those with nothing but text.
    std::vector<Span> leaves() const;

    std::string xml_;
    std::minstd_rand random_;
};

}  // namespace dorv::fuzz

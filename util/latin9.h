#pragma once

// Sources are UTF-8, but every text at run time is ISO-8859-15. This literal converts at compile time, and a
// character outside the set does not compile. The result is a char array, to be used like any string literal:
//
//     throw std::runtime_error("Ungültiger Wert: "_l9 + wert);

#include <array>
#include <cstddef>
#include <stdexcept>

namespace dorv::util::latin9 {

/// One of the eight places where ISO-8859-15 differs from the first 256 code points.
struct Replacement {
    unsigned char byte;
    char32_t codePoint;
};

inline constexpr std::array<Replacement, 8> REPLACEMENTS{{
    {0xA4, 0x20AC},  // €
    {0xA6, 0x0160},  // Š
    {0xA8, 0x0161},  // š
    {0xB4, 0x017D},  // Ž
    {0xB8, 0x017E},  // ž
    {0xBC, 0x0152},  // Œ
    {0xBD, 0x0153},  // œ
    {0xBE, 0x0178},  // Ÿ
}};

/// The byte of a code point, or -1 for one outside the set.
constexpr int toByte(char32_t codePoint) {
    if (codePoint < REPLACEMENTS.front().byte) {
        return static_cast<int>(codePoint);
    }
    for (const Replacement& replacement : REPLACEMENTS) {
        if (codePoint == replacement.codePoint) {
            return replacement.byte;
        }
        if (codePoint == replacement.byte) {
            return -1;
        }
    }
    return codePoint <= 0xFF ? static_cast<int>(codePoint) : -1;
}

constexpr char32_t toCodePoint(unsigned char byte) {
    for (const Replacement& replacement : REPLACEMENTS) {
        if (byte == replacement.byte) {
            return replacement.codePoint;
        }
    }
    return byte;
}

/// A UTF-8 literal of N bytes, converted. `size` counts the terminator.
template <std::size_t N>
struct Literal {
    char bytes[N]{};
    std::size_t size = 0;

    constexpr Literal(const char (&utf8)[N]) {
        for (std::size_t i = 0; i < N;) {
            const auto lead = static_cast<unsigned char>(utf8[i++]);
            if (lead < 0x80) {
                bytes[size++] = static_cast<char>(lead);
                continue;
            }
            if (lead < 0xC2 || lead >= 0xF0) {
                throw std::invalid_argument("not a character of ISO-8859-15");
            }
            char32_t codePoint = lead & (lead < 0xE0 ? 0x1F : 0x0F);
            for (int rest = lead < 0xE0 ? 1 : 2; rest > 0; --rest) {
                if ((utf8[i] & 0xC0) != 0x80) {
                    throw std::invalid_argument("not UTF-8");
                }
                codePoint = codePoint << 6 | (utf8[i++] & 0x3F);
            }
            if (toByte(codePoint) < 0) {
                throw std::invalid_argument("not a character of ISO-8859-15");
            }
            bytes[size++] = static_cast<char>(toByte(codePoint));
        }
    }
};

template <std::size_t N>
struct Array {
    char bytes[N]{};
};

/// The converted text in an array of its exact length.
template <Literal literal>
inline constexpr auto STORAGE = [] {
    Array<literal.size> array;
    for (std::size_t i = 0; i < literal.size; ++i) {
        array.bytes[i] = literal.bytes[i];
    }
    return array;
}();

}  // namespace dorv::util::latin9

// The template argument forces the conversion to compile time; clang 14 mishandles consteval in default arguments.
template <dorv::util::latin9::Literal literal>
constexpr auto operator""_l9() -> const char (&)[literal.size] {
    return dorv::util::latin9::STORAGE<literal>.bytes;
}

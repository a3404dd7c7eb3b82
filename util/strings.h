#pragma once

// Functions on ISO-8859-15 texts. None depends on the locale; case mapping knows A to Z only.
//
//     padLeft(extractDigits(trim(text)), 13, '0')

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dorv::util {

inline constexpr std::string_view WHITESPACE = " \t\r\n";

// Single bytes

constexpr bool isAsciiDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

constexpr bool isAsciiLetter(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

constexpr bool isAsciiAlnum(char byte) {
    return isAsciiLetter(byte) || isAsciiDigit(byte);
}

// Trimming; `chars` is a set of bytes.

/// As `trim`, without a copy: the result points into `text`.
std::string_view trimView(std::string_view text, std::string_view chars = WHITESPACE);
std::string trim(std::string_view text, std::string_view chars = WHITESPACE);
std::string trimLeft(std::string_view text, std::string_view chars = WHITESPACE);
std::string trimRight(std::string_view text, std::string_view chars = WHITESPACE);
std::string& trimInPlace(std::string& text, std::string_view chars = WHITESPACE);
std::string& trimLeftInPlace(std::string& text, std::string_view chars = WHITESPACE);
std::string& trimRightInPlace(std::string& text, std::string_view chars = WHITESPACE);

// Case

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
/// Negative, zero or positive, as the lower-case forms compare.
int compareIgnoreCase(std::string_view a, std::string_view b);

// Searching

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);
/// The first occurrence that lies wholly within `maxLength` bytes and before any zero byte, or -1.
int indexOf(std::string_view text, std::string_view pattern, std::size_t maxLength);
/// The last occurrence, or npos.
std::size_t lastIndexOf(std::string_view text, std::string_view pattern);
/// The first control character or no-break space, or npos. `withLineBreaks` allows tab, CR and LF.
std::size_t findFirstNotAllowedChar(std::string_view text, bool withLineBreaks);
/// Whether a zero-terminated text begins with the mark of a Unicode encoding; false for null.
bool hasByteOrderMark(const char* text);

// Substrings. A count may exceed the length; where the separator does not occur, the whole text is returned.

std::string left(std::string_view text, std::size_t count);
std::string right(std::string_view text, std::size_t count);
std::string dropLeft(std::string_view text, std::size_t count);
std::string dropRight(std::string_view text, std::size_t count);
std::string substringBefore(std::string_view text, std::string_view separator);
/// The result begins with the separator.
std::string substringFrom(std::string_view text, std::string_view separator);
std::string substringBeforeLast(std::string_view text, std::string_view separator);
std::string substringAfterLast(std::string_view text, std::string_view separator);

// Cutting returns a piece and leaves the remainder, without the separator, in `text`.

std::string cutFirst(std::string& text, char separator);
std::string cutLast(std::string& text, char separator);
std::string cutLeft(std::string& text, std::size_t count);
std::string cutRight(std::string& text, std::size_t count);

/// Without a separator in the text, `after` is empty.
void splitAtFirst(std::string_view text, std::string_view separator, std::string& before, std::string& after);
/// The pieces between any two bytes of `separators`, empty ones included; at least one.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::string reverse(std::string_view text);

// Replacing and removing

/// What was inserted is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Occurrences that arise from a removal go too: "aabb" without "ab" is empty.
std::string removeAll(std::string_view text, std::string_view part);
std::string removeAll(std::string_view text, char byte);
std::string removeAnyOf(std::string_view text, std::string_view chars);
std::string keepAlnum(std::string_view text);
/// Keeps the umlauts and the sharp s as well.
std::string keepAlnumGerman(std::string_view text);
std::string extractDigits(std::string_view text);
/// With blanks for control characters, so that a quoted text neither breaks a line nor steers a terminal.
std::string withoutControls(std::string text);

// Filling and joining

std::string padLeft(std::string_view text, std::size_t width, char fill);
std::string padRight(std::string_view text, std::size_t width, char fill);
/// "a, b oder c"; "{ leer! }" for no values.
std::string joinAlternatives(const std::vector<std::string>& values);
/// printf into a text; empty when that fails or gives more than `maxLength` + 1 bytes.
[[gnu::format(printf, 2, 3)]] std::string formatString(std::size_t maxLength, const char* format, ...);

}  // namespace dorv::util

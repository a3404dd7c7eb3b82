#include "util/strings.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "util/latin9.h"

namespace dorv::util {
namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;

constexpr std::array BYTE_ORDER_MARKS{
    "\xEF\xBB\xBF",      // UTF-8
    "\xFE\xFF",          // UTF-16, big-endian
    "\xFF\xFE",          // UTF-16, little-endian
    "\xF7\x64\x4C",      // UTF-1
    "+/v8",              // UTF-7
    "+/v9",              // UTF-7
    "+/v+",              // UTF-7
    "+/v/",              // UTF-7
    "\xDD\x73\x66\x73",  // UTF-EBCDIC
};

bool contains(std::string_view chars, char byte) {
    return chars.find(byte) != NOT_FOUND;
}

std::string_view withoutLeading(std::string_view text, std::string_view chars) {
    return text.substr(std::min(text.find_first_not_of(chars), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view chars) {
    const std::size_t last = text.find_last_not_of(chars);
    return text.substr(0, last == NOT_FOUND ? 0 : last + 1);
}

/// Moves the 26 letters from `from` on to those from `to` on.
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& byte : result) {
        if (byte >= from && byte < from + 26) {
            byte = static_cast<char>(byte - from + to);
        }
    }
    return result;
}

template <class Predicate>
std::string keepIf(std::string_view text, Predicate keep) {
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), keep);
    return result;
}

std::string filling(std::string_view text, std::size_t width, char fill) {
    return std::string(width - std::min(width, text.size()), fill);
}

}  // namespace

std::string_view trimView(std::string_view text, std::string_view chars) {
    return withoutTrailing(withoutLeading(text, chars), chars);
}

std::string trim(std::string_view text, std::string_view chars) {
    return std::string(trimView(text, chars));
}

std::string trimLeft(std::string_view text, std::string_view chars) {
    return std::string(withoutLeading(text, chars));
}

std::string trimRight(std::string_view text, std::string_view chars) {
    return std::string(withoutTrailing(text, chars));
}

std::string& trimInPlace(std::string& text, std::string_view chars) {
    return trimLeftInPlace(trimRightInPlace(text, chars), chars);
}

std::string& trimLeftInPlace(std::string& text, std::string_view chars) {
    return text.erase(0, text.find_first_not_of(chars));
}

std::string& trimRightInPlace(std::string& text, std::string_view chars) {
    return text.erase(withoutTrailing(text, chars).size());
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    return toLower(a).compare(toLower(b));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? std::string(text) : std::string(prefix).append(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? std::string(text) : std::string(text).append(suffix);
}

int indexOf(std::string_view text, std::string_view pattern, std::size_t maxLength) {
    const std::size_t position = text.substr(0, std::min(maxLength, text.find('\0'))).find(pattern);
    return maxLength == 0 || position == NOT_FOUND ? -1 : static_cast<int>(position);
}

std::size_t lastIndexOf(std::string_view text, std::string_view pattern) {
    return text.rfind(pattern);
}

std::size_t findFirstNotAllowedChar(std::string_view text, bool withLineBreaks) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool printable = (byte >= 0x20 && byte <= 0x7E) || byte >= 0xA1;
        if (!printable && !(withLineBreaks && contains(WHITESPACE, text[i]))) {
            return i;
        }
    }
    return NOT_FOUND;
}

bool hasByteOrderMark(const char* text) {
    return text != nullptr && std::any_of(BYTE_ORDER_MARKS.begin(), BYTE_ORDER_MARKS.end(), [text](const char* mark) {
               return std::strncmp(text, mark, std::strlen(mark)) == 0;
           });
}

std::string left(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, count));
}

std::string right(std::string_view text, std::size_t count) {
    return dropLeft(text, text.size() - std::min(count, text.size()));
}

std::string dropLeft(std::string_view text, std::size_t count) {
    return std::string(text.substr(std::min(count, text.size())));
}

std::string dropRight(std::string_view text, std::size_t count) {
    return left(text, text.size() - std::min(count, text.size()));
}

std::string substringBefore(std::string_view text, std::string_view separator) {
    return left(text, text.find(separator));
}

std::string substringFrom(std::string_view text, std::string_view separator) {
    const std::size_t position = text.find(separator);
    return dropLeft(text, position == NOT_FOUND ? 0 : position);
}

std::string substringBeforeLast(std::string_view text, std::string_view separator) {
    return left(text, text.rfind(separator));
}

std::string substringAfterLast(std::string_view text, std::string_view separator) {
    const std::size_t position = separator.empty() ? NOT_FOUND : text.rfind(separator);
    return dropLeft(text, position == NOT_FOUND ? 0 : position + separator.size());
}

std::string cutFirst(std::string& text, char separator) {
    std::string piece = cutLeft(text, text.find(separator));
    text.erase(0, 1);
    return piece;
}

std::string cutLast(std::string& text, char separator) {
    std::string piece = substringAfterLast(text, {&separator, 1});
    text = dropRight(text, piece.size() + 1);
    return piece;
}

std::string cutLeft(std::string& text, std::size_t count) {
    std::string piece = left(text, count);
    text.erase(0, count);
    return piece;
}

std::string cutRight(std::string& text, std::size_t count) {
    std::string piece = right(text, count);
    text.erase(text.size() - piece.size());
    return piece;
}

void splitAtFirst(std::string_view text, std::string_view separator, std::string& before, std::string& after) {
    // Either output may be the text itself, so neither is written before both are known.
    std::string head = substringBefore(text, separator);
    after = dropLeft(text, head.size() + separator.size());
    before = std::move(head);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t end = 0; (end = text.find_first_of(separators)) != NOT_FOUND; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string reverse(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    if (!from.empty()) {
        for (std::size_t hit = 0; (hit = text.find(from)) != NOT_FOUND; text.remove_prefix(hit + from.size())) {
            result.append(text.substr(0, hit)).append(to);
        }
    }
    result.append(text);
    return result;
}

std::string removeAll(std::string_view text, std::string_view part) {
    std::string result;
    for (const char byte : text) {
        result += byte;
        if (result.ends_with(part)) {
            result.erase(result.size() - part.size());
        }
    }
    return result;
}

std::string removeAll(std::string_view text, char byte) {
    return removeAnyOf(text, {&byte, 1});
}

std::string removeAnyOf(std::string_view text, std::string_view chars) {
    return keepIf(text, [chars](char byte) { return !contains(chars, byte); });
}

std::string keepAlnum(std::string_view text) {
    return keepIf(text, isAsciiAlnum);
}

std::string keepAlnumGerman(std::string_view text) {
    return keepIf(text, [](char byte) { return isAsciiAlnum(byte) || contains("ÄÖÜäöüß"_l9, byte); });
}

std::string extractDigits(std::string_view text) {
    return keepIf(text, isAsciiDigit);
}

std::string withoutControls(std::string text) {
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || (byte >= 0x7F && byte < 0xA0); };
    std::ranges::replace_if(text, isControl, ' ');
    return text;
}

std::string padLeft(std::string_view text, std::size_t width, char fill) {
    return filling(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char fill) {
    return std::string(text) + filling(text, width, fill);
}

std::string joinAlternatives(const std::vector<std::string>& values) {
    if (values.empty()) {
        return "{ leer! }";
    }
    std::string result = values.front();
    for (std::size_t i = 1; i < values.size(); ++i) {
        result.append(i + 1 == values.size() ? " oder " : ", ").append(values[i]);
    }
    return result;
}

std::string formatString(std::size_t maxLength, const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length <= 0 || static_cast<std::size_t>(length - 1) > maxLength) {
        return {};
    }
    std::string result(static_cast<std::size_t>(length), '\0');
    va_start(arguments, format);
    std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    va_end(arguments);
    return result;
}

}  // namespace dorv::util

/*
 * Reads truth values and numbers from text and writes numbers back without regard to the global
 * locale. The strict readers return an empty optional unless the whole text fits; the public
 * functions then throw or use the caller's fallback. The functions modelled on C take whatever
 * number leads the text and do not report failure.
 */
#include "util/convert.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "util/number_text.h"
#include "util/strings.h"

namespace dorv::util {
namespace {

constexpr int SIGNIFICANT_DIGITS = 4;

std::optional<bool> readBool(std::string_view text) {
    // Only the case is evened out: a word with a blank beside it is not recognised.
    const std::string word = toLower(text);
    if (word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1") {
        return true;
    }
    if (word == "false" || word == "no" || word == "nein" || word == "0") {
        return false;
    }
    return std::nullopt;
}

/// from_chars knows no plus sign.
std::string_view withoutPlus(std::string_view text) {
    // The sign goes only if a digit follows; otherwise "+-5" would turn into "-5" and be accepted.
    return text.size() > 1 && text[0] == '+' && isAsciiDigit(text[1]) ? text.substr(1) : text;
}

template <class Integer>
std::optional<Integer> readInteger(std::string_view text) {
    text = withoutPlus(text);
    const char* const end = text.data() + text.size();
    Integer value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping short counts as failure, so "12x" is refused although 12 was read. Empty text and
    // numbers out of range fail through the error code.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <class Integer>
Integer readLeadingInteger(std::string_view text) {
    // For blank or empty text the search finds nothing, and the limit to the size keeps substr
    // from throwing.
    text = withoutPlus(text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size())));
    Integer value = 0;
    // On overflow from_chars leaves the value at 0, so the sign decides the bound: "-3000000000"
    // gives -2147483648 for 32 bits. Without any digits the 0 is the answer.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
    }
    return value;
}

/// Through a stream, because from_chars refuses a number that is merely too small to tell from zero.
template <class Real>
std::optional<Real> readReal(std::string_view text) {
    std::istringstream stream(replaceAll(prepareNumber(text), ",", "."));
    // A new stream takes the global locale, which might expect another decimal sign or digit
    // grouping.
    stream.imbue(std::locale::classic());
    Real value = 0;
    // The end is reached only if nothing follows the number, so "1.5x" is refused, and so would be
    // a blank left behind it.
    return stream >> value && stream.eof() ? std::optional(value) : std::nullopt;
}

template <class Value>
Value orThrow(std::optional<Value> value) {
    if (!value) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(Value));
    }
    return *value;
}

}  // namespace

bool toBool(std::string_view text) {
    return orThrow(readBool(text));
}

bool toBool(std::string_view text, bool fallback) {
    return readBool(text).value_or(fallback);
}

bool isTrue(std::string_view text) {
    return toBool(text, false);
}

std::int32_t toInt(std::string_view text) {
    return orThrow(readInteger<std::int32_t>(text));
}

std::int32_t toInt(std::string_view text, std::int32_t fallback) {
    return readInteger<std::int32_t>(text).value_or(fallback);
}

// Despite the name the range is that of 32 bits: "3000000000" is out of range.
std::int32_t toLong(std::string_view text) {
    return toInt(text);
}

std::int32_t toLong(std::string_view text, std::int32_t fallback) {
    return toInt(text, fallback);
}

std::int64_t toInt64(std::string_view text) {
    return orThrow(readInteger<std::int64_t>(text));
}

std::int64_t toInt64(std::string_view text, std::int64_t fallback) {
    return readInteger<std::int64_t>(text).value_or(fallback);
}

// A minus sign is refused, since from_chars accepts none for an unsigned type; "-1" does not wrap
// round to a large number.
std::uint32_t toUInt(std::string_view text) {
    return orThrow(readInteger<std::uint32_t>(text));
}

std::uint32_t toUInt(std::string_view text, std::uint32_t fallback) {
    return readInteger<std::uint32_t>(text).value_or(fallback);
}

float toFloat(std::string_view text) {
    return orThrow(readReal<float>(text));
}

float toFloat(std::string_view text, float fallback) {
    return readReal<float>(text).value_or(fallback);
}

double toDouble(std::string_view text) {
    return orThrow(readReal<double>(text));
}

double toDouble(std::string_view text, double fallback) {
    return readReal<double>(text).value_or(fallback);
}

std::int32_t parseIntC(std::string_view text) {
    return readLeadingInteger<std::int32_t>(text);
}

std::int32_t parseLongC(std::string_view text) {
    return parseIntC(text);
}

std::int64_t parseInt64C(std::string_view text) {
    return readLeadingInteger<std::int64_t>(text);
}

std::string toString(double value) {
    // The longest finite result, such as "-1.234e-308", takes 11 characters, so the conversion
    // fits.
    std::array<char, 16> buffer{};
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, SIGNIFICANT_DIGITS);
    // The general format drops trailing zeros and turns to an exponent for large values: 0.5 gives
    // "0,5" and 1234567 gives "1,235e+06".
    return replaceAll({buffer.data(), written.ptr}, ".", ",");
}

}  // namespace dorv::util

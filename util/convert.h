#pragma once

// Texts to numbers and truth values and back, the same under every locale. A reading function throws
// boost::bad_lexical_cast (a std::bad_cast), or returns the fallback where it is given one.
//
//     const std::int32_t index = toInt(attribute, 1);

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace dorv::util {

/// "true", "yes", "ja", "ok", "1" and "false", "no", "nein", "0", in any case and without blanks.
bool toBool(std::string_view text);
bool toBool(std::string_view text, bool fallback);
/// As `toBool`, but anything unknown is false.
bool isTrue(std::string_view text);

// An integer is an optional sign and digits, without blanks, within the range of the result.

std::int32_t toInt(std::string_view text);
std::int32_t toInt(std::string_view text, std::int32_t fallback);
std::int32_t toLong(std::string_view text);
std::int32_t toLong(std::string_view text, std::int32_t fallback);
std::int64_t toInt64(std::string_view text);
std::int64_t toInt64(std::string_view text, std::int64_t fallback);
std::uint32_t toUInt(std::string_view text);
std::uint32_t toUInt(std::string_view text, std::uint32_t fallback);

// A real number may have blanks around it, a decimal comma or point, and an exponent.

float toFloat(std::string_view text);
float toFloat(std::string_view text, float fallback);
double toDouble(std::string_view text);
double toDouble(std::string_view text, double fallback);

// Like atoi: the leading number after any white space, or 0; clamped to the range of the result.

std::int32_t parseIntC(std::string_view text);
std::int32_t parseLongC(std::string_view text);
std::int64_t parseInt64C(std::string_view text);

/// Decimal digits, or "true" and "false" for a bool.
template <std::integral Integer>
std::string toString(Integer value) {
    if constexpr (std::same_as<Integer, bool>) {
        return value ? "true" : "false";
    } else {
        return std::to_string(value);
    }
}

/// Four significant digits and a decimal comma: "3,142".
std::string toString(double value);

}  // namespace dorv::util

#pragma once

// Numbers as German texts: an optional sign, digits and at most one decimal comma, with blanks around them.
//
//     normalizeNumber(" - 007,50") == "-7,50"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dorv::util {

/// The trimmed text without its sign.
std::string removeSign(std::string_view text);
/// As `removeSign`, but "0" in place of an empty result.
std::string unsignedPart(std::string_view text);
/// The unsigned part, directly behind a "-" if the text has one.
std::string normalizeSign(std::string_view text);
/// Zeros in front up to `width` bytes; a "-" stays in front and does not count.
std::string padNumber(std::string_view text, std::size_t width);
std::string padUnsigned(std::string_view text, std::size_t width);
/// As `normalizeSign`, with a "0" before a first byte that is no digit. A blank text gives the empty text.
std::string prepareNumber(std::string_view text);
/// As `normalizeSign`, without superfluous leading zeros. Adds none: ",5" stays ",5".
std::string normalizeNumber(std::string_view text);

/// True for the empty text.
bool allDigits(std::string_view text);
bool isInteger(std::string_view text);
/// A lone sign and a lone comma count as numbers.
bool isDecimalNumber(std::string_view text);
bool hasTwoDecimals(std::string_view text);
/// Bytes other than digits are ignored.
std::uint32_t digitSum(std::string_view text);

/// The decimal point of the process's global locale. Nothing else here depends on it.
std::string decimalPoint();
/// 0 for a text that is no decimal number.
double parseDecimal(std::string_view text);
/// Throws boost::numeric::positive_overflow or negative_overflow beyond the range of a float.
float parseDecimalFloat(std::string_view text);
/// Cuts off the fraction and clamps to 64 bits; 0 for a text that is no decimal number.
std::int64_t toInt64Lenient(std::string_view text);
/// Fixed-point notation with a decimal comma and no grouping.
std::string formatNumber(double value, int decimals);

}  // namespace dorv::util

#include "util/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <locale>

#include <boost/numeric/conversion/cast.hpp>

#include "util/convert.h"
#include "util/strings.h"

namespace dorv::util {
namespace {

std::string_view withoutSign(std::string_view text) {
    text = trimView(text);
    return text.starts_with('+') || text.starts_with('-') ? trimView(text.substr(1)) : text;
}

bool isNegative(std::string_view text) {
    return trimView(text).starts_with('-');
}

std::string withSignOf(std::string_view text, std::string_view magnitude) {
    return std::string(isNegative(text) ? "-" : "").append(magnitude);
}

}  // namespace

std::string removeSign(std::string_view text) {
    return std::string(withoutSign(text));
}

std::string unsignedPart(std::string_view text) {
    text = withoutSign(text);
    return std::string(text.empty() ? "0" : text);
}

std::string normalizeSign(std::string_view text) {
    return withSignOf(text, unsignedPart(text));
}

std::string padNumber(std::string_view text, std::size_t width) {
    return withSignOf(text, padUnsigned(text, width));
}

std::string padUnsigned(std::string_view text, std::size_t width) {
    return padLeft(unsignedPart(text), width, '0');
}

std::string prepareNumber(std::string_view text) {
    if (trimView(text).empty()) {
        return {};
    }
    const std::string magnitude = unsignedPart(text);
    return withSignOf(text, isAsciiDigit(magnitude.front()) ? magnitude : '0' + magnitude);
}

std::string normalizeNumber(std::string_view text) {
    std::string magnitude = unsignedPart(text);
    if (magnitude.starts_with('0')) {
        trimLeftInPlace(magnitude, "0");
        if (magnitude.empty() || magnitude.starts_with(',')) {
            magnitude.insert(magnitude.begin(), '0');
        }
    }
    return withSignOf(text, magnitude);
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

bool isInteger(std::string_view text) {
    text = withoutSign(text);
    return !text.empty() && allDigits(text);
}

bool isDecimalNumber(std::string_view text) {
    const std::string_view magnitude = withoutSign(text);
    const std::size_t comma = magnitude.find(',');
    return !trimView(text).empty() && allDigits(magnitude.substr(0, comma)) &&
           (comma == std::string_view::npos || allDigits(magnitude.substr(comma + 1)));
}

bool hasTwoDecimals(std::string_view text) {
    text = trimView(text);
    return isDecimalNumber(text) && text.size() >= 3 && text[text.size() - 3] == ',';
}

std::uint32_t digitSum(std::string_view text) {
    std::uint32_t sum = 0;
    for (const char digit : extractDigits(text)) {
        sum += static_cast<std::uint32_t>(digit - '0');
    }
    return sum;
}

std::string decimalPoint() {
    return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()};
}

double parseDecimal(std::string_view text) {
    if (!isDecimalNumber(text)) {
        return 0.0;
    }
    // Only its size can still keep the number from being read.
    using Limits = std::numeric_limits<double>;
    return toDouble(text, isNegative(text) ? Limits::lowest() : Limits::max());
}

float parseDecimalFloat(std::string_view text) {
    return boost::numeric_cast<float>(parseDecimal(text));
}

std::int64_t toInt64Lenient(std::string_view text) {
    return isDecimalNumber(text) ? parseInt64C(normalizeSign(text)) : 0;
}

std::string formatNumber(double value, int decimals) {
    // Room for the sign, the longest whole part, the point and the decimals; a negative count means six.
    std::string text(std::numeric_limits<double>::max_exponent10 + 3 + static_cast<std::size_t>(std::max(decimals, 6)),
                     '\0');
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    return replaceAll({text.data(), written.ptr}, ".", ",");
}

}  // namespace dorv::util

/*
 * Numbers written with a decimal comma are cleaned up, classified, read and written. The same text
 * can pass one function and fail another, so the tables list the expected results side by side.
 */
#include "util/number_text.h"

#include <limits>

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

namespace dorv::util {
namespace {

// Preparing drops blanks and a plus and puts a 0 before a missing leading digit; normalising
// strips leading zeros. The padding width leaves out the sign but counts the comma: "- ,5" becomes
// "-0,5" for width 3.
TEST(NumberText, Normalises) {
    const struct {
        const char *text, *prepared, *normalized, *padded;
    } cases[] = {
        {"", "", "0", "000"},
        {"-", "-0", "-0", "-000"},
        {" + 12 ", "12", "12", "012"},
        {"-0012", "-0012", "-12", "-0012"},
        {"00,50", "00,50", "0,50", "00,50"},
        {"- ,5", "-0,5", "-,5", "-0,5"},
        {"000", "000", "0", "000"},
        {"abc", "0abc", "abc", "abc"},
    };
    for (const auto& [text, prepared, normalized, padded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(prepareNumber(text), prepared);
        EXPECT_EQ(normalizeNumber(text), normalized);
        EXPECT_EQ(padNumber(text, 3), padded);
    }
}

// A sign or comma without digits still counts as a decimal number, but a point never does.
TEST(NumberText, RecognisesNumbers) {
    const struct {
        const char* text;
        bool integer, decimal, twoDecimals;
    } cases[] = {
        {" - 12 ", true, true, false},  {"1,50 ", false, true, true},    {"1,5", false, true, false},
        {"-", false, true, false},      {",", false, true, false},       {" ", false, false, false},
        {"1.50", false, false, false},  {"1,2,34", false, false, false}, {"1 2", false, false, false},
        {"1\xC7", false, false, false},
    };
    for (const auto& [text, integer, decimal, twoDecimals] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(isInteger(text), integer);
        EXPECT_EQ(isDecimalNumber(text), decimal);
        EXPECT_EQ(hasTwoDecimals(text), twoDecimals);
    }
}

// An exponent makes the text unreadable here, giving 0. Forty nines exceed the range of float, and
// 400 exceed even that of double. The integer reader cuts off decimals and clamps.
TEST(NumberText, ReadsLeniently) {
    EXPECT_EQ(parseDecimal("- ,5"), -0.5);
    EXPECT_EQ(parseDecimal("1e3"), 0);
    EXPECT_THROW(parseDecimalFloat(std::string(40, '9')), boost::numeric::positive_overflow);
    EXPECT_THROW(parseDecimalFloat('-' + std::string(400, '9')), boost::numeric::negative_overflow);
    EXPECT_EQ(toInt64Lenient("- 3,9"), -3);
    EXPECT_EQ(toInt64Lenient("12x"), 0);
    EXPECT_EQ(toInt64Lenient("-99999999999999999999"), INT64_MIN);
    EXPECT_EQ(digitSum("a1b2c3"), 6);
}

TEST(NumberText, WritesFixedDecimals) {
    EXPECT_EQ(formatNumber(0, 0), "0");
    EXPECT_EQ(formatNumber(-2.678, 2), "-2,68");
    // Sign, 309 digits, comma and 10 decimals: the longest result for this precision.
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::lowest(), 10).size(), 1 + 309 + 1 + 10);
}

}  // namespace
}  // namespace dorv::util

/*
 * Text is turned into truth values, integers and reals and back, with strict readers that throw
 * bad_lexical_cast or return a given default, and lenient ones that never refuse the inputs tried
 * here. The last group repeats some conversions under a changed global locale, which must not
 * affect them.
 */
#include "util/convert.h"

#include <locale>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/number_text.h"

namespace dorv::util {
namespace {

using boost::bad_lexical_cast;

// Case is ignored but blanks are not. The default replaces only unreadable text: "False" stays
// false although the default is true.
TEST(Convert, ReadsTruthValues) {
    for (const char* text : {"TRUE", "yes", "Ja", "OK", "1"}) {
        EXPECT_TRUE(toBool(text)) << text;
    }
    for (const char* text : {"False", "no", "NEIN", "0"}) {
        EXPECT_FALSE(toBool(text, true)) << text;
    }
    for (const char* text : {"", " true", "j", "2"}) {
        EXPECT_THROW(toBool(text), bad_lexical_cast) << text;
        EXPECT_TRUE(toBool(text, true));
        EXPECT_FALSE(isTrue(text));
    }
}

// The last bad text is INT32_MAX plus one. toLong falls back to 7 for it too, so its range is 32
// bits even where long is wider.
TEST(Convert, ReadsIntegersStrictly) {
    EXPECT_EQ(toInt("+17"), 17);
    EXPECT_EQ(toInt("-0042"), -42);
    EXPECT_EQ(toInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(toInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(toUInt("+4294967295"), UINT32_MAX);
    for (const char* text : {"", "+", "+-1", "++1", " 1", "12 ", "1.0", "2147483648"}) {
        EXPECT_THROW(toInt(text), bad_lexical_cast) << text;
        EXPECT_EQ(toLong(text, 7), 7) << text;
    }
    EXPECT_THROW(toInt64("9223372036854775808"), bad_lexical_cast);
    for (const char* text : {"-1", "-0", "4294967296"}) {
        EXPECT_THROW(toUInt(text), bad_lexical_cast) << text;
    }
}

// Too large a value is refused, while one too small to represent becomes 0. A sign alone also
// reads as 0, but an exponent without digits is an error.
TEST(Convert, ReadsRealsWithCommaOrPoint) {
    const std::pair<const char*, double> cases[] = {{"1,5", 1.5}, {" +1.5", 1.5}, {"- ,5", -0.5}, {"1e3", 1000},
                                                    {"2,", 2},    {"+", 0},       {"1e-999", 0}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(toDouble(text), expected) << text;
    }
    for (const char* text : {"", "1e", "1e+", "abc", "nan", "inf", "0x10", "1,000.5", "1e999"}) {
        EXPECT_THROW(toDouble(text), bad_lexical_cast) << text;
    }
    EXPECT_EQ(toFloat("1e39", 7), 7);
}

// Reading stops at the first character that does not fit, and values out of range end at the
// nearest 32-bit limit.
TEST(Convert, LenientReadersClamp) {
    EXPECT_EQ(parseIntC(" \t+12x"), 12);
    EXPECT_EQ(parseIntC("+-1"), 0);
    EXPECT_EQ(parseIntC("99999999999999999999"), INT32_MAX);
    EXPECT_EQ(parseLongC("-2147483649"), INT32_MIN);
}

TEST(Convert, WritesValues) {
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(short{-5}), "-5");
    // Four significant digits are kept, so 3.14159 becomes 3,142, and trailing zeros are dropped.
    EXPECT_EQ(toString(3.14159), "3,142");
    EXPECT_EQ(toString(2.0F), "2");
    EXPECT_EQ(toString(-1.23456e-300), "-1,235e-300");
}

class UnderGermanPunctuation : public testing::Test {
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The escape is the byte with value 3, meaning groups of three digits; the character '3'
        // would mean groups of 51.
        std::string do_grouping() const override { return "\3"; }
    };

    // The locale owns the facet and deletes it, so there is no delete here.
    void SetUp() override { std::locale::global(std::locale(std::locale::classic(), new Punctuation)); }
    void TearDown() override { std::locale::global(std::locale::classic()); }
};

// A stream using this locale would read "1.000" as 1000 and write 1234567 as 1.234.567.
TEST_F(UnderGermanPunctuation, ResultsStayTheSame) {
    ASSERT_EQ(decimalPoint(), ",");
    EXPECT_THROW(toInt("1.000"), bad_lexical_cast);
    EXPECT_EQ(toFloat("1,500"), 1.5);
    EXPECT_EQ(toDouble("1.5"), 1.5);
    EXPECT_EQ(parseDecimal("1,5"), 1.5);
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(formatNumber(1234.5, 2), "1234,50");
}

}  // namespace
}  // namespace dorv::util

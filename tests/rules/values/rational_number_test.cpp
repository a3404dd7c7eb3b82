#include "rules/values/rational_number.h"

#include <algorithm>
#include <climits>
#include <type_traits>

#include <gmock/gmock.h>

#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

static_assert(std::is_trivially_copyable_v<RationalNumber>);

constexpr std::int64_t MAX = INT64_MAX;
constexpr const char* INVALID = "Ungültiger Wert"_l9;

TEST(RationalNumber, ReadsDecimalTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"12,50", "25/2"},
        {"-0.5", "-1/2"},
        {"5-", "-5"},
        {"1.000,50", "2001/2000"},
        {"abc", "0"},
        {"0,00", "0/100"},
        {"-9223372036854775807", "-9223372036854775807"},
        {"-9223372036854775808", INVALID},
        {"92233720368547758,08", INVALID},
        {std::string(99'999, '9'), INVALID},
        {"0," + std::string(64, '0'), "0"},
        {"0," + std::string(64, '0') + "1", INVALID},
    };
    for (const auto& [text, fraction] : cases) {
        EXPECT_EQ(RationalNumber(text).toString(), fraction) << text.substr(0, 30);
    }
}

TEST(RationalNumber, KeepsLowestTermsAndThePositiveDenominator) {
    const std::pair<RationalNumber, std::string> cases[] = {
        {RationalNumber(6, -4), "-3/2"},
        {RationalNumber(INT_MIN, -1), "2147483648"},
        {RationalNumber(1, 4) + RationalNumber(1, 4), "1/2"},
        {RationalNumber(1, 6) - RationalNumber(3, 10), "-2/15"},
        {RationalNumber(2, 3) * RationalNumber(9, 4), "3/2"},
        {RationalNumber(2, 3) / -4, "-1/6"},
        {kehrwert(-2), "-1/2"},
        {abs(RationalNumber(-7, 2)), "7/2"},
    };
    for (const auto& [number, fraction] : cases) {
        EXPECT_EQ(number.toString(), fraction);
    }

    RationalNumber markedAsReduced(2, 4, true, false);
    markedAsReduced.kuerze(false);
    EXPECT_EQ(markedAsReduced.toString(), "2/4");
    markedAsReduced.kuerze(true);
    EXPECT_EQ(markedAsReduced.toString(), "1/2");
}

TEST(RationalNumber, NinetyNineLargeAmountsAddUpToTheCent) {
    RationalNumber sum;
    for (int cents = 1; cents <= 99; ++cents) {
        sum += RationalNumber((cents < 10 ? "999999999999,0" : "999999999999,") + std::to_string(cents));
    }
    EXPECT_EQ(sum.toString(2, RUNDE_KAUFMAENNISCH), "98999999999950,50");
}

TEST(RationalNumber, ReadsRoundsAndWritesDigitsOfEveryLengthWithoutOverflow) {
    const auto digits = [](const std::string& text) { return std::ranges::count_if(text, istZiffer); };
    for (const char digit : {'1', '9'}) {
        for (int whole = 0; whole <= 21; ++whole) {
            for (int places = 0; places <= 21; ++places) {
                for (const char* sign : {"", "-"}) {
                    const std::string text = sign + std::string(whole, digit) + ',' + std::string(places, digit);
                    SCOPED_TRACE(text);
                    // Nineteen ones still fit, nineteen nines do not; a denominator fits up to 10^18.
                    const bool fits = whole + places <= (digit == '1' ? 19 : 18) && places <= 18;
                    const RationalNumber number(text);
                    ASSERT_EQ(number.isWertUngueltig(), !fits);
                    if (!fits) {
                        continue;
                    }
                    ASSERT_GT(number.getNenner(), 0);
                    for (const RationalNumber& result :
                         {number + number, number - MAX, number * number, number / RationalNumber(-7, 3)}) {
                        EXPECT_TRUE(result.isWertUngueltig() || result.getNenner() > 0);
                    }
                    for (int rounded = 0; rounded <= 19; ++rounded) {
                        for (const int mode : {RUNDE_KAUFMAENNISCH, RUNDE_AUF, RUNDE_AB}) {
                            const std::string written = number.toString(rounded, mode);
                            const RationalNumber exact = number.runde(rounded, mode);
                            // What is written must read back as the rounded value, wherever that can be read.
                            if (written != INVALID && digits(written) <= 18) {
                                EXPECT_EQ(RationalNumber(written), exact) << written;
                            }
                            EXPECT_EQ(written == INVALID, rounded > 18);
                        }
                    }
                }
            }
        }
    }
}

TEST(RationalNumber, OnlyTheReducedResultMustFit64Bits) {
    EXPECT_EQ(RationalNumber(MAX, 2) + RationalNumber(MAX, 2), MAX);
    EXPECT_EQ(RationalNumber(-MAX, 3) * RationalNumber(6, MAX), -2);
    EXPECT_EQ((RationalNumber(0, MAX) * RationalNumber(1, MAX)).toString(), "0");
    EXPECT_LT(RationalNumber(MAX - 2, MAX - 1), RationalNumber(MAX - 1, MAX));

    for (const RationalNumber& number :
         {RationalNumber(MAX) + 1, RationalNumber(-MAX) - 1, RationalNumber(MAX) * 2, RationalNumber(1, MAX) / 2,
          -RationalNumber(INT64_MIN), RationalNumber(UINT64_MAX)}) {
        EXPECT_TRUE(number.isWertUngueltig());
    }
}

TEST(RationalNumber, TheInvalidValueSpreadsAndFailsEveryComparison) {
    const RationalNumber invalid = RationalNumber(1) / 0;
    const RationalNumber one = 1;
    for (const RationalNumber& x :
         {invalid, one + invalid, invalid - one, invalid * 0, one / invalid, kehrwert(0), invalid.runde(2, RUNDE_AB)}) {
        EXPECT_EQ(x.toString(2, RUNDE_AB), INVALID);
        EXPECT_FALSE(x == invalid || x != invalid || x != one || x < one || x <= one || x > one || x >= one);
    }
}

TEST(RationalNumber, RoundsInThreeModes) {
    const struct {
        const char* text;
        int places;
        std::string commercial, up, down;
    } cases[] = {
        {"2.345", 2, "2,35", "2,35", "2,34"},
        {"-2.345", 2, "-2,35", "-2,34", "-2,35"},
        {"2.3449", 2, "2,34", "2,35", "2,34"},
        {"-0.001", 2, "0,00", "0,00", "-0,01"},
        {"-2.5", 0, "-3", "-2", "-3"},
        {"7", 2, "7,00", "7,00", "7,00"},
        {"0.0000000015", 9, "0,000000002", "0,000000002", "0,000000001"},
    };
    for (const auto& c : cases) {
        for (const auto& [mode, expected] :
             {std::pair(RUNDE_KAUFMAENNISCH, c.commercial), {RUNDE_AUF, c.up}, {RUNDE_AB, c.down}}) {
            EXPECT_EQ(RationalNumber(c.text).toString(c.places, mode), expected) << c.text;
            EXPECT_EQ(RationalNumber(c.text).runde(c.places, mode), RationalNumber(expected)) << c.text;
        }
    }
}

TEST(RationalNumber, RoundsToAtMostEighteenPlaces) {
    EXPECT_EQ(RationalNumber(2'000, 3).toString(18, RUNDE_KAUFMAENNISCH), "666,666666666666666667");
    EXPECT_EQ(RationalNumber(MAX).runde(18, RUNDE_AUF), MAX);
    EXPECT_TRUE(RationalNumber(1).runde(19, RUNDE_AUF).isWertUngueltig());
    EXPECT_EQ(RationalNumber(1).toString(19, RUNDE_AUF), INVALID);
    EXPECT_THAT([] { RationalNumber().runde(-1, 0); }, ThrowsMessage<std::runtime_error>(HasSubstr("::runde darf")));
    EXPECT_THAT([] { RationalNumber().toString(-1, 0); }, ThrowsMessage<std::runtime_error>(HasSubstr("::toString ")));
}

TEST(RationalNumber, TheWholeNumberIsTruncatedTowardZero) {
    EXPECT_EQ(RationalNumber(-7, 2).getGanzzahl(), -3);
    EXPECT_THAT([] { RationalNumber(5, 0).getGanzzahl(); },
                ThrowsMessage<DivisionByZero>(
                    StrEq("In Class RationalNumber. [Zaehler=5, Nenner=0, Gekuerzt=1, WertUngueltig=1]")));
}

}  // namespace
}  // namespace mirdakrules_25_0

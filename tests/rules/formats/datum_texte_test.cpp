/*
 * Exercises the helpers that turn date texts into Boost dates, split ranges and complete short
 * years. Parsing reports a bad text by returning not-a-date instead of throwing, and it writes the
 * completed date back into the object that holds text and format. A separate check judges a text
 * by the positions of the format's parts alone, without looking at separators.
 */
#include "rules/formats/datum_texte.h"

#include <gmock/gmock.h>

namespace mirdakrules_25_0::test {
namespace {

using boost::gregorian::date;

TEST(DatumTexte, AnImpossibleDayIsNotADate) {
    EXPECT_TRUE(erzeugeDatum(29, 2, 2016) == date(2016, 2, 29));
    EXPECT_TRUE(erzeugeDatum(31, 4, 2015).is_not_a_date());
    // Boost's calendar begins with the year 1400.
    EXPECT_TRUE(erzeugeDatum(1, 1, 1399).is_not_a_date());
    // 65537 is 65536 + 1 and would turn into day 1 if it were cut to 16 bits before its range is
    // checked.
    EXPECT_TRUE(erzeugeDatum(65537, 1, 2015).is_not_a_date());
    for (const char* text : {"29.02.", "01-02-", "abc"}) {
        DatumMitFormat datum(text, "dd.MM.");
        EXPECT_TRUE(parseDatum(datum, 2015).is_not_a_date()) << text;
    }
    for (const char* text : {"13.2015", "12-2015", "abc"}) {
        DatumMitFormat monat(text, "MM.yyyy");
        EXPECT_TRUE(parseTeilbekanntesDatum(monat, BEREICH_ENDE, 2015).is_not_a_date()) << text;
    }
}

TEST(DatumTexte, ParsingCompletesTheDate) {
    DatumMitFormat tag("29.02.", "dd.MM.");
    EXPECT_TRUE(parseDatum(tag, 2016) == date(2016, 2, 29));
    // The year is added to the text in the object too, so later steps see a full date.
    EXPECT_EQ(tag.getWert(), "29.02.2016");
    DatumMitFormat monat("02.2016", "MM.yyyy");
    // The end of a range means the last day of the month, taken from the year in the text; the
    // 2015 passed in is not used.
    EXPECT_TRUE(parseTeilbekanntesDatum(monat, BEREICH_ENDE, 2015) == date(2016, 2, 29));
    DatumMitFormat jahr("2014", "yyyy");
    EXPECT_TRUE(parseTeilbekanntesDatum(jahr, BEREICH_ANFANG, 2015) == date(2014, 1, 1));
}

// The parts are appended, so earlier content stays. The split is at the first separator; an empty
// separator cuts in the middle, with 5 / 2 = 2 characters on the left; a text without the
// separator counts as both start and end.
TEST(DatumTexte, SplitsARange) {
    std::vector<std::string> teile;
    teileDatumBereich("a-b-c", "-", teile);
    teileDatumBereich("12345", "", teile);
    teileDatumBereich("x", "-", teile);
    EXPECT_THAT(teile, testing::ElementsAre("a", "b-c", "12", "345", "x", "x"));
}

TEST(DatumTexte, ATwoDigitYearIsNeverInTheFuture) {
    const int heute = getAktuellesJahr();
    EXPECT_EQ(ergaenzeJahrhundert(heute % 100), heute);
    // Next year's two digits must mean the past century: in 2025, 26 becomes 1926, which is 2025 -
    // 99.
    EXPECT_EQ(ergaenzeJahrhundert((heute + 1) % 100), heute - 99);
}

// Separators are not compared, so 28x02 passes. Without a year, February ends on the 28th, and a
// day without a month is refused. A year alone need not form a Boost date, so 0001 is fine.
TEST(DatumTexte, JudgesADateByFixedPositions) {
    const struct {
        const char* text;
        const char* format;
        bool gueltig;
    } faelle[] = {
        {"29.02.2016", "dd.MM.yyyy", true},
        {"29.02.1900", "dd.MM.yyyy", false},
        {"1.2.2015", "dd.MM.yyyy", false},
        {"ab.02.2015", "dd.MM.yyyy", false},
        {"00.02.2015", "dd.MM.yyyy", false},
        {"960229", "yyMMdd", true},
        {"970229", "yyMMdd", false},
        {"28x02", "dd.MM", true},
        {"29.02", "dd.MM", false},
        {"12", "MM", true},
        {"13", "MM", false},
        {"01", "dd", false},
        {"0001", "yyyy", true},
        {"1", "d", false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(istGueltigesDatum(fall.text, fall.format), fall.gueltig) << fall.text;
    }
    // A part must match in full: "d" is not found inside "dd".
    EXPECT_THROW(findeFormatteil("dd.MM.", "d"), std::invalid_argument);
}

}  // namespace
}  // namespace mirdakrules_25_0::test

/*
 * Exercises dates whose day, month or year may be unknown and therefore written as zeros. A
 * DatumMitFormat pairs the text with its pattern, and the functions of TeilbekanntesDatum judge,
 * read or rewrite single parts of it. Replacement keeps a list of the changed parts so that a
 * second call can undo it, whereas completion towards a range end returns no such list.
 */
#include "rules/formats/teilbekanntes_datum.h"

#include <gmock/gmock.h>

namespace mirdakrules_25_0::test {
namespace {

TEST(TeilbekanntesDatum, EachKindAdmitsItsUnknownParts) {
    // A 0 means admitted, other numbers are the expected faults. The kinds build on each other:
    // day, then day and month, then all three parts. A known day in an unknown month is refused
    // even by the widest kind, as 7.00.2015 shows. Only a double zero marks an unknown day, so
    // 0.5.2015 fails for all three optional kinds, while Bekannt reports nothing here.
    const struct {
        const char* text;
        int tagOptional;
        int monatOptional;
        int jahrOptional;
    } faelle[] = {
        {"7.5.2015", 0, 0, 0},     {"00.5.2015", 0, 0, 0},    {"00.00.2015", 53, 0, 0},  {"00.00.0000", 53, 55, 0},
        {"7.00.2015", 53, 56, 56}, {"7.00.0000", 53, 56, 58}, {"00.5.0000", 55, 55, 58}, {"0.5.2015", 60, 60, 60},
        {"0.00.2015", 60, 61, 61}, {"0.0.2015", 60, 60, 61},  {"7.0.2015", 54, 57, 57},  {"00.0.2015", 54, 59, 59},
        {"00.0.0000", 54, 59, 62},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        const DatumMitFormat datum(fall.text, "d.M.yyyy");
        EXPECT_EQ(TeilbekanntesDatum::pruefe(datum, TeilBekanntArt::Bekannt), 0);
        EXPECT_EQ(TeilbekanntesDatum::pruefe(datum, TeilBekanntArt::TagOptional), fall.tagOptional);
        EXPECT_EQ(TeilbekanntesDatum::pruefe(datum, TeilBekanntArt::MonatOptional), fall.monatOptional);
        EXPECT_EQ(TeilbekanntesDatum::pruefe(datum, TeilBekanntArt::JahrOptional), fall.jahrOptional);
    }
    EXPECT_THROW(TeilbekanntesDatum::pruefe({"2015", "yyyy"}, TeilBekanntArt{4}), std::runtime_error);
}

TEST(TeilbekanntesDatum, FillsUnknownPartsAndRestoresThem) {
    DatumMitFormat datum("00000200", "yyyyMMdd");
    std::vector<DatumPart> ersetzt;
    // Year 0000 becomes 2000 and day 00 becomes 01; the known month 02 stays. The list filled here
    // is what the restoring call needs.
    TeilbekanntesDatum::ersetzeUnbekannteTeile(datum, ersetzt);
    EXPECT_EQ(datum.getWert(), "20000201");
    TeilbekanntesDatum::setzeUnbekannteTeile(datum, ersetzt);
    EXPECT_EQ(datum.getWert(), "00000200");
}

TEST(TeilbekanntesDatum, CompletesTowardsEitherEnd) {
    const auto ergaenzt = [](const char* text, Bereichsgrenze grenze) {
        DatumMitFormat datum(text, "dd.MM.yyyy");
        TeilbekanntesDatum::ergaenzeFehlendeTeile(datum, grenze);
        return datum.getWert();
    };
    EXPECT_EQ(ergaenzt("00.00.2015", BEREICH_ANFANG), "01.01.2015");
    EXPECT_EQ(ergaenzt("00.00.2015", BEREICH_ENDE), "31.12.2015");
    // The last day depends on month and year, here a leap year, so an unknown month has to be
    // settled before the day.
    EXPECT_EQ(ergaenzt("00.02.2016", BEREICH_ENDE), "29.02.2016");
    EXPECT_EQ(ergaenzt("01.02.2016", BEREICH_ENDE), "01.02.2016");
}

TEST(TeilbekanntesDatum, LeavesATextThatEndsEarly) {
    // In the second text only two of the four year digits are present; such a part counts as
    // missing and cannot be set. A pattern without the part throws instead.
    for (DatumMitFormat datum : {DatumMitFormat("01.02", "dd.MM.yyyy"), DatumMitFormat("010220", "ddMMyyyy")}) {
        EXPECT_EQ(TeilbekanntesDatum::getTeil(datum, MONAT_TEIL), "02");
        EXPECT_EQ(TeilbekanntesDatum::getTeil(datum, JAHR_TEIL), "");
        EXPECT_FALSE(TeilbekanntesDatum::setzeTeil(datum, JAHR_TEIL, "2015"));
    }
    EXPECT_THROW(TeilbekanntesDatum::getFeldIndex("dd.MM.", '.', JAHR_TEIL), std::runtime_error);
}

}  // namespace
}  // namespace mirdakrules_25_0::test

#include "rules/values/qim_date.h"

#include <gmock/gmock.h>

namespace mirdakrules_25_0 {
namespace {

using boost::gregorian::date;
using testing::PrintToString;

QIMDate given(const date& day) {
    return {day, false, false};
}

TEST(QIMDate, DifferencesCountWholeUnits) {
    const struct {
        date from, to;
        int years, months, days;
    } cases[] = {
        {{2016, 1, 1}, {2016, 3, 1}, 0, 2, 60},
        {{2015, 1, 31}, {2015, 2, 27}, 0, 0, 27},
        {{2015, 1, 31}, {2015, 2, 28}, 0, 1, 28},
        {{2015, 1, 15}, {2015, 2, 14}, 0, 0, 30},
        {{2014, 3, 1}, {2015, 2, 28}, 0, 11, 364},
        {{2014, 3, 1}, {2015, 3, 1}, 1, 12, 365},
        {{2015, 2, 28}, {2016, 2, 28}, 0, 12, 365},
        {{2016, 2, 29}, {2017, 2, 28}, 1, 12, 365},
        {{1400, 1, 1}, {9999, 12, 31}, 8599, 103'199, 3'141'084},
    };
    for (const auto& c : cases) {
        for (const auto& [unit, expected] :
             {std::pair(DATUMSFELD_JAHR, c.years), {DATUMSFELD_MONAT, c.months}, {DATUMSFELD_TAG, c.days}}) {
            EXPECT_EQ(berechneDatumsDifferenz(given(c.from), given(c.to), unit).getWert(), expected) << &c - cases;
            EXPECT_EQ(berechneDatumsDifferenz(given(c.to), given(c.from), unit).getWert(), -expected) << &c - cases;
        }
    }
}

TEST(QIMDate, GivesItsParts) {
    for (const auto& [part, expected] : {std::pair(1, 2015), {2, 3}, {5, 7}, {99, 7}}) {
        EXPECT_EQ(getDatumsTeil(given({2015, 3, 7}), part).getWert(), expected);
    }
}

TEST(QIMDate, NotRelevantGoesBeforeNotGivenBeforeNotADate) {
    const QIMDate irrelevant(date(), false, true);
    const QIMDate absent(date(), true, false);
    const std::pair<QIMRationalNumber, QIMRationalNumber> cases[] = {
        {berechneDatumsDifferenz(absent, irrelevant, DATUMSFELD_TAG), ZAHL_NICHT_PRUEFUNGSRELEVANT},
        {berechneDatumsDifferenz(given(date()), absent, DATUMSFELD_TAG), ZAHL_LEER},
        {berechneDatumsDifferenz(given({2015, 1, 1}), given(date()), DATUMSFELD_JAHR), {}},
        {getDatumsTeil(absent, DATUMSFELD_JAHR), ZAHL_LEER},
        {getDatumsTeil(given(date()), DATUMSFELD_JAHR), {}},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(PrintToString(result), PrintToString(expected));
    }
}

TEST(VergleicheDaten, KnowsTheSixRelationsOfRealDates) {
    const date day(2015, 1, 1);
    EXPECT_TRUE(vergleicheDaten("", KLEINER, day, {2015, 1, 2}));
    EXPECT_FALSE(vergleicheDaten("", GROESSER, day, day));
    EXPECT_FALSE(vergleicheDaten("", UNGLEICH, day, date()));
    EXPECT_THAT(
        [&] { vergleicheDaten("R", ABSTAND_UEBER_10, day, day); },
        testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
            "Fehler in Regel <R>: Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n")));
}

TEST(DatumBereich, OverlapsOnOneSharedDay) {
    const DatumBereich secondHalf({2015, 6, 30}, {2015, 12, 31});
    const DatumBereich touching({2015, 1, 1}, {2015, 6, 30});
    const DatumBereich before({2015, 1, 1}, {2015, 6, 29});
    const DatumBereich reversed({2015, 9, 1}, {2015, 8, 1});
    EXPECT_TRUE(touching.ueberschneidet(secondHalf));
    EXPECT_TRUE(secondHalf.ueberschneidetEinen({before, touching}));
    EXPECT_FALSE(secondHalf.ueberschneidetEinen({before, reversed}));
    EXPECT_FALSE(reversed.ueberschneidet(secondHalf));
    EXPECT_THROW(DatumBereich({2015, 1, 1}, date()), std::runtime_error);
}

}  // namespace
}  // namespace mirdakrules_25_0

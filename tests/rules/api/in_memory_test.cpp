/*
 * Checks the in-memory side of the rules API: the store that finds and walks values by identifier,
 * the collector of findings, the typed value and the standard validation mode. Each test builds
 * its own objects. An identifier's last number appears behind an @ in the field name, unless it is
 * -2.
 */
#include <gmock/gmock.h>

#include "rules/api/daten_impl.h"
#include "rules/api/ergebnis_facade.h"
#include "rules/api/typisierter_wert.h"
#include "rules/api/validierungs_modus.h"
#include "tests/support/recording_sink.h"

namespace mirdakrules_25_0::test {
namespace {

// A second value for the same identifier is ignored, an unknown identifier gives an empty text,
// and A comes before B although B was set first.
TEST(DatenImpl, KeepsTheFirstValueAndWalksInIdentifierOrder) {
    DatenImpl daten;
    daten.setWert(IdentifierImpl("B", 1, 1, -2), "b");
    daten.setWert(IdentifierImpl("A", 1, 2, 3), "first");
    daten.setWert(IdentifierImpl("A", 1, 2, 3), "second");

    EXPECT_EQ(daten.getWert(IdentifierImpl("A", 1, 2, 3)), "first");
    EXPECT_EQ(daten.getWert(IdentifierImpl("A", 1, 2, 4)), "");
    std::vector<std::string> walked;
    for (const auto it = daten.getIterator(); it->hasNext(); it->next()) {
        walked.push_back(reference(it->getIdentifier()) + "=" + std::string(it->getWert()));
    }
    EXPECT_THAT(walked, testing::ElementsAre("A@3@1@2=first", "B@-2@1@1=b"));
}

TEST(DatenImpl, NamesAFieldByItsFirstAndLastIndex) {
    DatenImpl daten;
    EXPECT_EQ(daten.getFeldname(IdentifierImpl("F", 1, 3, 2)), "F/1.3@2");
    // Of {4, 5, 6} only 4 and 6 are named. A missing index counts as 1, so {4} gives 4.1 and an
    // empty list 1.1.
    EXPECT_EQ(daten.getFeldname(IdentifierImpl("F", {4, 5, 6}, -2)), "F/4.6");
    EXPECT_EQ(daten.getFeldname(IdentifierImpl("F", {4}, -2)), "F/4.1");
    EXPECT_EQ(daten.getFeldname(IdentifierImpl("F", {}, -2)), "F/1.1");
}

TEST(ErgebnisFacade, CollectsInOrderAndCountsHintsToo) {
    const IdentifierImpl first("A", 1, 1, -2);
    const IdentifierImpl second("B", 1, 2, 3);
    ErgebnisFacade ergebnis;
    ergebnis.fuegeFehlerEin("rule", "1", first.clone(), second.clone(), "error", WERT_FEHLER);
    ergebnis.fuegeHinweisEin("rule", "2", second.clone(), first.clone(), "hint", WERT_FEHLER);

    // The hint was filed under the same kind as the error, hence two.
    EXPECT_EQ(ergebnis.getAnzahl(WERT_FEHLER), 2);
    EXPECT_EQ(ergebnis.getAnzahl(AUSLASSUNGS_FEHLER), 0);
    EXPECT_THAT(ergebnis.getEintraege(),
                testing::ElementsAre(testing::FieldsAre("1", 0, "rule", "error", first, second, 1),
                                     testing::FieldsAre("2", 1, "rule", "hint", second, first, 1)));
}

TEST(TypisierterWert, ATextAloneAssignsAConstant) {
    const TypisierterWert wert("x");
    EXPECT_EQ(wert.getTyp(), 10);
    EXPECT_EQ(wert.getWert(), "x");
    EXPECT_FALSE(wert.getFlag());
}

TEST(ValidierungsModus, TheStandardModeTakesTheDayOfEachCall) {
    // These zones are more than a day apart.
    const auto dayIn = [](const char* zone) {
        // A changed TZ takes effect with tzset(), so the mode made in between sees that zone's
        // day.
        setenv("TZ", zone, 1);
        tzset();
        const ValidierungsModus modus = standardModus();
        unsetenv("TZ");
        tzset();
        return modus.aktuellesDatum;
    };
    // The signs in TZ are reversed: WEST+12 lies 12 hours behind UTC and EAST-14 14 hours ahead.
    // The 26 hours between them make the dates differ at any moment.
    EXPECT_TRUE(dayIn("WEST+12") < dayIn("EAST-14"));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

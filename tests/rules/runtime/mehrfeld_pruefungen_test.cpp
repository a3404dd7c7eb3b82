/*
 * Checks the runtime's tests that weigh several fields or rows at once: duplicates, gaps, two
 * lists against each other, equal rows and tax numbers. A TestLaufzeit is filled with texts that
 * name a field, its indices and its value, and a check then gets a position and a list of fields.
 * An e in the list takes its index from the position. Answers have three values, with UNSICHER
 * where an absent field leaves the result open.
 */
#include <gtest/gtest.h>

#include "tests/rules/runtime/test_laufzeit.h"
#include "tests/support/tax_offices.h"

namespace mirdakrules_25_0::test {
namespace {

TEST(MehrfeldPruefungen, FindDuplicatesAndGaps) {
    TestLaufzeit lauf({"Betrag@-2@1@1=1,0", "Betrag@-2@1@2=2", "Betrag@-2@1@4=1,00", "Text@-2@1@1=2", "Text@-2@1@3=!"});
    // 1,0 and 1,00 differ as texts but are one number. Once Text joins the list, its 2 meets the 2
    // of Betrag, which is equal as a text too.
    EXPECT_EQ(lauf->enthaeltDoppelteTexte(EINMAL, "Betrag@-2@1@1-99"), FALSCH);
    EXPECT_EQ(lauf->enthaeltDoppelteZahlen(EINMAL, "Betrag@-2@1@1-99"), WAHR);
    EXPECT_EQ(lauf->enthaeltDoppelteTexte(EINMAL, "Betrag@-2@1@1-99,Text@-2@1@1-99"), WAHR);
    // Up to row 3 the absent row is the last one, so it need not be a gap. With row 4 filled it
    // lies between values.
    EXPECT_EQ(lauf->sindZeilenLueckenlos(EINMAL, "Betrag@-2@1@1-3"), UNSICHER);
    EXPECT_EQ(lauf->sindZeilenLueckenlos(EINMAL, "Betrag@-2@1@1-4"), FALSCH);
    EXPECT_EQ(lauf->sindZeilenLueckenlos(EINMAL, "Text@-2@1@1-3"), FALSCH);
    for (const int zeile : {1, 2, 3, 4}) {
        EXPECT_EQ(lauf->zeilenNichtAufsteigend({-2, 1, zeile}, "Betrag@-2@1@e"), zeile == 4 ? UNSICHER : FALSCH);
    }
    // Betrag alone gave UNSICHER here because row 3 is absent. The invalid Text in row 3 removes
    // that doubt.
    EXPECT_EQ(lauf->zeilenNichtAufsteigend({-2, 1, 4}, "Betrag@-2@1@e,Text@-2@1@e"), FALSCH);
}

TEST(MehrfeldPruefungen, CompareTheValuesOfTwoLists) {
    TestLaufzeit lauf({"Betrag@-2@1@1=1,00", "Betrag@-2@1@2=2,00", "Text@-2@1@1=1", "Text@-2@1@2=7", "Name@-2@1@1=!"});
    struct Case {
        const char *a, *b;
        Wahrheitswert keinerEnthalten, einerNichtEnthalten;
    };
    // The first list sets the kind of comparison: 1,00 equals 1 when Betrag leads, but not when
    // Text leads.
    const Case cases[] = {
        {"Betrag@-2@1@1", "Text@-2@1@1-2", FALSCH, FALSCH},  // as numbers
        {"Text@-2@1@1", "Betrag@-2@1@1-2", WAHR, WAHR},      // as texts
        {"Betrag@-2@1@2-3", "Text@-2@1@1-2", UNSICHER, WAHR}, {"Betrag@-2@1@2", "Text@-2@1@1-3", UNSICHER, UNSICHER},
        {"Betrag@-2@1@2", "Name@-2@1@1", FALSCH, FALSCH},     {"", "Text@-2@1@1", WAHR, FALSCH},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lauf->istKeinWertEnthalten(EINMAL, c.a, c.b), c.keinerEnthalten) << c.a << " in " << c.b;
        EXPECT_EQ(lauf->istEinWertNichtEnthalten(EINMAL, c.a, c.b), c.einerNichtEnthalten) << c.a << " in " << c.b;
    }
}

TEST(MehrfeldPruefungen, FindEqualRowsAcrossParticipants) {
    TestLaufzeit lauf({"PName@1@1@1=A", "PBetrag@1@1@1=1,0", "PBetrag@1@1@2=5", "PName@2@1@1=A", "PBetrag@2@1@1=1,00",
                       "PBetrag@2@1@2=6", "PBetrag@2@1@3=5"});
    // The sets and the counter live outside the lambda, so the four calls share them.
    std::set<IndexVektor> gleich;
    std::set<IndexVektor> teilweise;
    unsigned merker = 0;
    const auto pruefe = [&](const Indizes& position) {
        return lauf->sindZeilenGleich(position, "PName@e@e@e,PBetrag@e@e@e", 0, gleich, teilweise, merker);
    };
    EXPECT_EQ(pruefe({1, 1, 1}), WAHR);
    // Both rows with a 5 lack a name, so their match is not certain.
    EXPECT_EQ(pruefe({2, 1, 3}), UNSICHER);
    EXPECT_EQ(pruefe({2, 1, 2}), FALSCH);
    EXPECT_EQ(pruefe({1, 1, 3}), FALSCH);
}

TEST(MehrfeldPruefungen, CompareATaxNumberWithItsOffice) {
    TestLaufzeit lauf({"Text@-2@1@1=990145", "Text@-2@1@2=9901", "Text@-2@1@3=XA"});
    // The first four characters of 990145 are held against the whole last field, 9901; the absent
    // Name adds nothing.
    EXPECT_EQ(lauf->ersteVierZeichenWeichenAb(EINMAL, "Text@-2@1@1,Name@-2@1@1,Text@-2@1@2"), FALSCH);
    EXPECT_EQ(lauf->ersteVierZeichenWeichenAb(EINMAL, "Text@-2@1@1,Text@-2@1@1"), WAHR);
    EXPECT_EQ(lauf->steuernummernTextWeichtAb(EINMAL, "Text@-2@1@1,Text@-2@1@2"), FALSCH);
    EXPECT_THROW(lauf->steuernummernTextWeichtAb(EINMAL, "Text@-2@1@3,Text@-2@1@1"), std::runtime_error);

    const TaxOffices finanzaemter;
    // The runtime points to this mode, so the table counts from the next call on and the pair that
    // agreed now differs.
    lauf.modus.defdatenSteuernummer = &finanzaemter;
    EXPECT_EQ(lauf->steuernummernTextWeichtAb(EINMAL, "Text@-2@1@1,Text@-2@1@2"), WAHR);
    EXPECT_EQ(lauf->steuernummernTextWeichtAb(EINMAL, "Text@-2@1@1,Text@-2@1@3"), FALSCH);
}

}  // namespace
}  // namespace mirdakrules_25_0::test

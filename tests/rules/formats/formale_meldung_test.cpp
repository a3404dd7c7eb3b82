/*
 * Tests the path from an error to the entry that a user sees: texts are looked up by number or by
 * key and id, prefilled data may swap in another wording, and the finished message goes to the
 * sink. Reporting also returns the outcome of the formal check, which callers get even when
 * nothing is entered.
 */
#include "rules/formats/formale_meldung.h"

#include <gmock/gmock.h>

#include "rules/formats/fehler_lookup.h"
#include "tests/rules/formats/pruefung.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// The numbers run from 1 to 69 without a gap. 0 gives an empty text, and the next number, 70,
// throws.
TEST(FehlerLookup, KnowsEveryNumberAndNoOther) {
    for (int nummer = 1; nummer <= 69; ++nummer) {
        EXPECT_NE(defaultFehlerLookup.getFehlertext(nummer), "") << nummer;
    }
    EXPECT_EQ(rondFehlerLookup.getFehlertext(0), "");
    EXPECT_THAT([] { rondFehlerLookup.getFehlertext(70); },
                ThrowsMessage<std::runtime_error>(StrEq("Unbekannte fehlerId '70'\n")));
}

TEST(FehlerLookup, FindsTextsByKeyAndId) {
    EXPECT_THAT(defaultFehlerLookup.getFehlertext("ungueltigeIBAN", 604), HasSubstr("abweichenden Prüfziffer"_l9));
    EXPECT_THAT(defaultFehlerLookup.getFehlertext("ungueltigesLänderkürzel"_l9, 7), HasSubstr("Das Länderkürzel"_l9));
    // An unknown key with id 0 gives an empty text, while a known key with an id that it lacks
    // throws.
    EXPECT_EQ(defaultFehlerLookup.getFehlertext("unbekannt", 0), "");
    EXPECT_THAT([] { defaultFehlerLookup.getFehlertext("ungueltigeIBAN", 605); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n")));
}

TEST(FormaleMeldung, PreFilledDataChangeSomeWordings) {
    Pruefung pruefung;
    EXPECT_THAT(getFehlertext(15, pruefung.kontext("")), HasSubstr("eingegebene Wert"));
    pruefung.rondModus = true;
    // The context is taken again after the flag has changed, so that it carries the new mode.
    const PruefKontext kontext = pruefung.kontext("");
    EXPECT_THAT(getFehlertext(15, kontext), HasSubstr("enthaltene Wert"));
    // Number 9 has no wording of its own for prefilled data and keeps the default one.
    EXPECT_EQ(getFehlertext(9, kontext), defaultFehlerLookup.getFehlertext(9));
    EXPECT_THAT(getFehlertext("ungueltigeBundessteuernummer", 0, kontext),
                HasSubstr("Die angegebene Bundessteuernummer"));
    EXPECT_THAT(getFehlertext("ungueltigeEmail", 501, kontext), HasSubstr("E-Mail-Adresse"));
}

// The placeholder is replaced wherever it occurs, not just once, and the field is entered as the
// second reference as well.
TEST(FormaleMeldung, EntersAValueErrorForTheField) {
    Pruefung pruefung;
    EXPECT_EQ(meldeFormalenFehler("feldLeer", "<fieldName> und <fieldName>", pruefung.kontext("")), FORMAL_UNGUELTIG);
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_THAT(pruefung.sink.summary(), testing::ElementsAre("feldLeer F@-2@1@1"));
    const RecordingSink::Finding& fehler = pruefung.sink.findings.front();
    EXPECT_EQ(fehler.rule, "formalePruefung");
    EXPECT_EQ(fehler.text, "F/1.1 und F/1.1");
    EXPECT_EQ(reference(fehler.field2), "F@-2@1@1");
    EXPECT_EQ(pruefung.sink.getAnzahl(WERT_FEHLER), 1);
}

// In a run for hints the caller still learns that the value failed. The key decides the outcome:
// testIDNummer yields the test value result, feldLeer the invalid one.
TEST(FormaleMeldung, ARunForHintsGetsTheResultButNoError) {
    Pruefung pruefung;
    pruefung.nurHinweise = true;
    EXPECT_EQ(meldeFormalenFehler("feldLeer", "", pruefung.kontext("")), FORMAL_UNGUELTIG);
    EXPECT_EQ(meldeFormalenFehler("testIDNummer", "", pruefung.kontext("")), FORMAL_TESTWERT);
    EXPECT_TRUE(pruefung.sink.findings.empty());
}

}  // namespace
}  // namespace mirdakrules_25_0::test

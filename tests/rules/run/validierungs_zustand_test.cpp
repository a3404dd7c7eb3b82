/*
 * These tests fill the state that the rules read from and look up values, bounds and participants
 * in it. An entry such as "PBetrag@7@1@5=5" gives field, participant, indices and value, and "=!"
 * marks a value that is not evaluable. Participants get running numbers in the order in which they
 * first appear with a valid value, unless index fields decide it. Lookups use the running number,
 * and getBerichtsIdentifier turns it back into the one from the data.
 */
#include "rules/run/validierungs_zustand.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "tests/support/recording_sink.h"
#include "tests/support/test_zustand.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::ElementsAre;

// This adds a second form, /Bilanz, and one index field on each of the two forms. The value of an
// index field tells which participant an entry belongs to, so different numbers on the two forms
// can mean the same one.
TestTabellen mitIndexFeldern() {
    TestTabellen tabellen;
    tabellen.container.push_back({.pfad = "/Bilanz", .maxIndex = 1, .maxUSB = 99999});
    tabellen.felder.push_back({.name = "PNr", .pfad = "/Partner/PNr", .format = &TestTabellen::TEXT});
    tabellen.felder.push_back({.name = "BNr", .pfad = "/Bilanz/BNr", .format = &TestTabellen::TEXT});
    tabellen.usbIndexFelderNamen = {"PNr", "BNr"};
    return tabellen;
}

TEST(ValidierungsZustand, FindsValuesWhateverTheirOrderAndKeepsTheLastOfTwo) {
    // Participant 7 comes first and gets number 1, participant 3 gets 2. The entry given by path
    // hits the same place as the first one, so 55 replaces 5.
    const TestZustand lauf({"PBetrag@7@1@5=5", "PBetrag@3@1@2=32", "PBetrag@7@1@1=1", "/Partner/PBetrag@7@1@5=55",
                            "Teilbetrag@-2@1@4@2=42", "Teilbetrag@-2@1@2@2=22"});
    const std::pair<const char*, const char*> cases[] = {
        {"PBetrag@1@1@1", "1"},
        {"PBetrag@1@1@5", "55"},
        {"PBetrag@2@1@2", "32"},
        {"PBetrag@1@1@2", ""},
        {"PBetrag@7@1@5", ""},
        {"PBetrag@1@1", ""},
        {"Teilbetrag@-2@1@4@2", "42"},
        {"Teilbetrag@-2@1@2@2", "22"},
        {"Teilbetrag@-2@1@3@2", ""},
        {"Unbekannt@-2@1@1", ""},
        {"PBetrag", ""},
    };
    // A lookup that finds nothing returns an empty text and does not throw. That covers a row of
    // the other participant, the number 7 from the data, too few indices and an unknown field.
    for (const auto& [referenz, wert] : cases) {
        EXPECT_EQ(lauf.zustand.getWert(id(referenz)), wert) << referenz;
    }
    EXPECT_EQ(lauf.zustand.getMaxZeilenIndex(), 5);
    EXPECT_EQ(lauf.zustand.getMaxIndex(0), 2);
    // Group indices are bounded apart from rows: Teilbetrag in group 4 gives 4 here, although
    // PBetrag reaches row 5.
    EXPECT_EQ(lauf.zustand.getMaxIndex(2), 4);
    EXPECT_EQ(lauf.zustand.getMaxIndex(5), 1);
    EXPECT_TRUE(lauf.zustand.getIndexGrenzen().enthaelt({-2, 1, 4, 2}));
    EXPECT_FALSE(lauf.zustand.getIndexGrenzen().enthaelt({-2, 1, 3}));
}

TEST(ValidierungsZustand, KeepsTheWrittenTextBesideTheConvertedOne) {
    const TestDatenart datenart;
    ValidierungsZustand zustand(&datenart.meta());
    zustand.setzeWert(datenart.feld("Summe"), id("Summe@-2@1@1"), "1.000,50", "1000,50");
    zustand.uebernehmeWerte();
    EXPECT_EQ(zustand.getAnzeigeWert(id("Summe@-2@1@1")), "1.000,50");
    EXPECT_EQ(zustand.getWert(id("Summe@-2@1@1")), "1000,50");
    // The column holds the number exactly, 1000,50 as 2001/2.
    EXPECT_EQ(zustand.getSpalte(datenart.feld("Summe"), {-2, 1, 1}).werte[0].getZahl(), RationalNumber(2001, 2));
}

TEST(ValidierungsZustand, InvalidValuesRaiseNoBoundAndAreNumberedLast) {
    // Participant 4 comes first but has only an invalid value, so participant 9 gets number 1 and
    // participant 4 follows as 2. Row 50 does not count for the bound, which stays at 1.
    const TestZustand lauf({"PBetrag@4@1@50=!", "Summe@-2@1@1=!", "PName@9@1@1=A"});
    const std::vector<const MetaContainer*>& formulare = lauf.datenart.modell().getFormulare();
    EXPECT_TRUE(lauf.zustand.istNichtAuswertbar(id("PBetrag@2@1@50")));
    EXPECT_FALSE(lauf.zustand.istNichtAuswertbar(id("PBetrag@1@1@50")));
    EXPECT_EQ(lauf.zustand.getMaxZeilenIndex(), 1);
    EXPECT_EQ(lauf.zustand.getAnzahlBeteiligte(), 1);
    EXPECT_FALSE(lauf.zustand.hatEintraege(*formulare[0]));
    EXPECT_THAT(lauf.zustand.getLaufendeNummern(*formulare[1], 1), ElementsAre(1));
    EXPECT_EQ(lauf.zustand.getIndexWert(*formulare[1], 2), 0);
}

TEST(UsbRegister, ReportsUnderThePathAndTheDeclaredNumber) {
    const TestZustand lauf({"PName@99999@1@1=A", "PName@3@1@1=B", "PSumme@99999@1@1=1"});
    const auto bericht = [&](const char* feld) { return reference(lauf.zustand.getBerichtsIdentifier(id(feld))); };
    EXPECT_EQ(bericht("PSumme@1@1@1"), "/Partner/PSumme@99999@1@1");
    EXPECT_EQ(bericht("PSumme@2@1@1"), "/Partner/PSumme@3@1@1");
    // There are two participants, so 3 belongs to none and comes out as 1. The numbers 0 and -2
    // pass through unchanged.
    EXPECT_EQ(bericht("PSumme@3@1@1"), "/Partner/PSumme@1@1@1");
    EXPECT_EQ(bericht("PSumme@0@1@1"), "/Partner/PSumme@0@1@1");
    EXPECT_EQ(bericht("Summe@-2@1@1"), "/Haupt/Summe@-2@1@1");
}

TEST(UsbRegister, AnIndexValueIsOneParticipantOnEveryForm) {
    // The index values decide the order: 70 becomes participant 1 and 80 participant 2, although
    // PName of the second stands first. BNr under 5 holds 80 as well and so belongs to participant
    // 2. Repeating PNr for the same place with the same value is no duplicate.
    const TestZustand lauf({"PName@2@1@1=B", "PNr@1@1@1=70", "PNr@2@1@1=80", "/Partner/PNr@2@1@1=80", "BNr@5@1@1=80"},
                           mitIndexFeldern());
    EXPECT_FALSE(lauf.zustand.hatUngueltigeUsbIndexFelder());
    EXPECT_EQ(lauf.zustand.getAnzahlBeteiligte(), 2);
    EXPECT_EQ(lauf.zustand.getWert(id("PName@2@1@1")), "B");
    EXPECT_EQ(lauf.zustand.getWert(id("BNr@2@1@1")), "80");
    // The report uses the number valid on the field's own form, which is 5 on /Bilanz and not 2.
    EXPECT_EQ(lauf.zustand.getBerichtsIdentifier(id("BNr@2@1@1")).getInstanznummer(), 5);
}

TEST(UsbRegister, AMissingOrRepeatedIndexValueMakesItInvalid) {
    const TestZustand ohneIndex({"PNr@1@1@1=70", "PName@2@1@1=B"}, mitIndexFeldern());
    EXPECT_TRUE(ohneIndex.zustand.hatUngueltigeUsbIndexFelder());
    EXPECT_EQ(ohneIndex.zustand.getAnzahlBeteiligte(), 1);
    // The participant without an index value is not counted above, yet the index bound still
    // reaches it.
    EXPECT_EQ(ohneIndex.zustand.getMaxIndex(0), 2);

    EXPECT_TRUE(TestZustand({"PNr@1@1@1=70", "PNr@2@1@1=70"}, mitIndexFeldern()).zustand.hatUngueltigeUsbIndexFelder());
    // An index value has to be a number; any other text throws while the state is being built.
    EXPECT_THROW(TestZustand({"PNr@1@1@1=x"}, mitIndexFeldern()), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace mirdakrules_25_0::test

/*
 * Checks how the runtime judges whether fields, rows and forms are present, in a full and in a
 * partial check. Each test loads a few values, asks by field list or form name and compares
 * three-valued answers. An absent field tends to give UNSICHER rather than WAHR, and an invalid
 * one counts neither as present nor as absent. The last test covers application conditions, which
 * are looked up by name and called with the resolved field.
 */
#include <gmock/gmock.h>

#include "rules/api/exceptions.h"
#include "tests/rules/runtime/test_laufzeit.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

TEST(Vorhandensein, EachTestWeighsPresentAbsentAndInvalidFields) {
    // An exclamation mark stands for an invalid value. Participant 7 is the only one, so index 1
    // of the participants leads to it.
    TestLaufzeit lauf({"Betrag@-2@1@1=1", "Betrag@-2@1@2=2", "Betrag@-2@1@4=4", "Text@-2@1@2=!", "Text@-2@1@3=a",
                       "PBetrag@7@1@9=!", "PName@7@1@1=A"});
    struct Case {
        const char* liste;
        Wahrheitswert alle, einer, keiner, teilweise, einerNicht, mehrere, nichtGenauEiner;
    };
    // A WAHR rests on values that are there: two filled rows prove more than one, and no later
    // input takes that back. Whatever rests on an absence gets no more than UNSICHER, as in the
    // columns keiner, teilweise and einerNicht. The empty list counts as completely present, and a
    // lone invalid field answers FALSCH throughout.
    const Case cases[] = {
        {"", WAHR, FALSCH, UNSICHER, FALSCH, FALSCH, FALSCH, UNSICHER},
        {"Betrag@-2@1@e", WAHR, WAHR, FALSCH, FALSCH, FALSCH, FALSCH, FALSCH},
        {"Betrag@-2@1@3", FALSCH, FALSCH, UNSICHER, FALSCH, UNSICHER, FALSCH, UNSICHER},
        {"Betrag@-2@1@1-2", WAHR, WAHR, FALSCH, FALSCH, FALSCH, WAHR, WAHR},
        {"Betrag@-2@1@2-3", FALSCH, WAHR, FALSCH, UNSICHER, UNSICHER, FALSCH, FALSCH},
        {"Betrag@-2@1@4-99", FALSCH, WAHR, FALSCH, UNSICHER, UNSICHER, FALSCH, FALSCH},
        {"Text@-2@1@2", FALSCH, FALSCH, FALSCH, FALSCH, FALSCH, FALSCH, FALSCH},
        {"Text@-2@1@2-3", FALSCH, WAHR, FALSCH, FALSCH, FALSCH, FALSCH, FALSCH},
        {"Text@-2@1@2,Summe@-2@1@1", FALSCH, FALSCH, FALSCH, FALSCH, UNSICHER, FALSCH, FALSCH},
        // The invalid value lies beyond the largest accepted row, where a range ends.
        {"PBetrag@1@1@1-99", FALSCH, FALSCH, UNSICHER, FALSCH, UNSICHER, FALSCH, UNSICHER},
        {"PName@1-99999@1@1", FALSCH, WAHR, FALSCH, UNSICHER, UNSICHER, FALSCH, FALSCH},
    };
    for (const Case& c : cases) {
        // Names the list in a failure, since seven expectations share each case.
        SCOPED_TRACE(c.liste);
        EXPECT_EQ(lauf->sindAlleVorhanden(EINMAL, c.liste), c.alle);
        EXPECT_EQ(lauf->istEinerVorhanden(EINMAL, c.liste), c.einer);
        EXPECT_EQ(lauf->istKeinerVorhanden(EINMAL, c.liste), c.keiner);
        EXPECT_EQ(lauf->sindTeilweiseVorhanden(EINMAL, c.liste), c.teilweise);
        EXPECT_EQ(lauf->istEinerNichtVorhanden(EINMAL, c.liste), c.einerNicht);
        EXPECT_EQ(lauf->istMehrAlsEinerVorhanden(EINMAL, c.liste), c.mehrere);
        EXPECT_EQ(lauf->istNichtGenauEinerVorhanden(EINMAL, c.liste), c.nichtGenauEiner);
    }
    // The search starts after the given row and takes a hit in either field: after row 2, Betrag
    // is absent in row 3 but Text is filled. 0 means that no filled row follows.
    EXPECT_EQ(lauf->getNaechsteBelegteZeile({-2, 1, 2}, "Betrag@-2@1@e,Text@-2@1@e"), 3);
    EXPECT_EQ(lauf->getNaechsteBelegteZeile({-2, 1, 4}, "Betrag@-2@1@e,Text@-2@1@e"), 0);
}

TEST(Vorhandensein, APartialCheckSeesOnlyItsOwnFieldsAndRows) {
    TestLaufzeit lauf({"Betrag@-2@1@1=1", "Summe@-2@1@1=1"});
    lauf.pruefeNur({"Betrag@-2@1@1", "Text@-2@1@1"});
    EXPECT_EQ(lauf->istEinerVorhanden(EINMAL, "Betrag@-2@1@1-99"), WAHR);
    // Summe has a value, but the partial check does not cover it, so it is not seen.
    EXPECT_EQ(lauf->istEinerVorhanden(EINMAL, "Summe@-2@1@1"), FALSCH);
    EXPECT_EQ(lauf->istKeinerVorhanden(EINMAL, "Text@-2@1@1"), UNSICHER);
    // The check pins the row, so the range is not cut at the data and reaches rows that it does not cover.
    EXPECT_EQ(lauf->istKeinerVorhanden(EINMAL, "Text@-2@1@1-99"), FALSCH);
    // Forms and the number of participants lie outside the covered fields too, so the check claims
    // nothing about them.
    EXPECT_EQ(lauf->istFormularNichtVorhanden("Partner", 0, 0), FALSCH);
    EXPECT_EQ(kurz(lauf->getAnzahlBeteiligte()), "?");

    // Patterns without indices, or with more than their field has, pin nothing.
    lauf.pruefeNur({"Text@-2@1@0", "Betrag", "Betrag@-2@1@2@3"});
    EXPECT_EQ(lauf->istKeinerVorhanden(EINMAL, "Text@-2@1@1-99"), UNSICHER);
}

TEST(Vorhandensein, FormsAreFoundByRunningNumberAndSubArea) {
    TestTabellen tabellen;
    // Lets the last container repeat up to three times, which the running number 3 below needs.
    tabellen.container.back().maxIndex = 3;
    TestLaufzeit lauf({"PName@7@1@1=A", "PName@3@1@1=B", "PName@3@3@1=C"}, tabellen);
    EXPECT_EQ(lauf->istFormularVorhanden("Partner", 0, 0), WAHR);
    // The first number is the running number and the second the participant, with 0 for no
    // restriction. Running number 3 exists, but not for participant 1, and there is no third
    // participant.
    EXPECT_EQ(lauf->istFormularVorhanden("Partner", 3, 0), WAHR);
    EXPECT_EQ(lauf->istFormularVorhanden("Partner", 3, 1), FALSCH);
    EXPECT_EQ(lauf->istFormularVorhanden("Partner", 0, 3), FALSCH);
    EXPECT_EQ(lauf->istFormularNichtVorhanden("Haupt", 0, -2), UNSICHER);
    EXPECT_EQ(lauf->hatLueckeInLaufendenNummern("Partner", 0, 1), FALSCH);
    // Participant 2 is the one stored as 3, since 7 came first in the data. It has the running
    // numbers 1 and 3, so 2 is missing.
    EXPECT_EQ(lauf->hatLueckeInLaufendenNummern("Partner", 0, 2), UNSICHER);
    EXPECT_EQ(kurz(lauf->getIndexWert("Partner", 2)), "2+");
    EXPECT_EQ(kurz(lauf->getLaufendeNummer(id("PName@2@3@1"))), "3");
}

TEST(Vorhandensein, AnApplicationConditionLearnsTheDeclaredFieldAndTheInvalidValues) {
    struct Bedingung : IApplikationsBed {
        bool evaluate(IDaten*, const IIdentifier& feld, const IdentifierMenge&, const IdentifierMenge& ungueltige,
                      ILogger*) override {
            // The field was asked for as PName@1@1@1 but must arrive with its path and the real
            // participant 7. Reading the first invalid value needs a set that is not empty, which
            // the invalid PSumme provides.
            return reference(feld) == "/Partner/PName@7@1@1" && reference(**ungueltige.begin()) == "PSumme@7@1@1";
        }
    } bedingung;
    TestLaufzeit lauf({"PName@7@1@1=A", "PSumme@7@1@1=!"});
    // Only the address of the condition is registered, so it is declared before the runtime and
    // outlives it.
    lauf.zustand.setApplikationsBedingungen({{"Neu", &bedingung}});
    lauf->setAktuelleRegel("/Partner/R1", 0, true);
    EXPECT_EQ(lauf->pruefeApplikationsbedingung("Neu", id("PName@1@1@1")), WAHR);
    // A name that is not registered throws and is not treated as an unmet condition. The message
    // must name the condition and the current rule.
    EXPECT_THAT([&] { lauf->pruefeApplikationsbedingung("Alt", id("PName@1@1@1")); },
                testing::ThrowsMessage<ValidatorException>(
                    testing::StrEq("Fehler für Applikation <test> Datenart <99> VeranlagungsJahr <2015>: "
                                   "Applikationsbedingung 'Alt' für Regel '/Partner/R1' fehlt"_l9)));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

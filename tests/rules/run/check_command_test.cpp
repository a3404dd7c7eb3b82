/*
 * These tests run whole checks and compare what comes out: the findings in the sink, the log lines
 * and the state that is handed to the rules. Values go in first through set, then checkAll tests
 * all the data, while check is given a list of fields. The formal pass comes first, and a check
 * that ends there leaves state null. Findings name the participant number used in the data,
 * whereas state and rules work with running numbers that start at 1. Expected texts have the form
 * key, field path, then participant and indices, each after an @.
 */
#include "tests/support/run_harness.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Validation = RunFixture;

TEST(CheckKind, DecidesWhetherTheRulesRunInAFullAndAPartialCheck) {
    using namespace pruefungsart;
    // The flaws are separate bits, so one case can combine them with |. HINTS_ONLY spoils no
    // value; it switches regelart, which keeps the bad value from being reported and so from
    // stopping the check.
    enum Flaw { NONE = 0, BAD_VALUE = 1, TEST_NUMBER = 2, EARLIER_ERROR = 4, HINTS_ONLY = 8 };
    const char* const onlyFormal = "info: Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
    const char* const aborted = "info: Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"_l9;
    // stop is the last log line expected when the rules are not reached, and nullptr when they
    // are. findings counts everything in the sink, including the entry that EARLIER_ERROR puts
    // there before the run. TEST_NUMBER alone gives one finding and the rules still run; with
    // BAD_VALUE added there are two and the run stops.
    const struct {
        int kind;
        int flaws;
        const char* stop;
        std::size_t findings;
    } cases[] = {
        {NUR_FORMAL, BAD_VALUE, onlyFormal, 1},
        {GESAMT_MIT_ABBRUCH, NONE, nullptr, 0},
        {GESAMT_MIT_ABBRUCH, BAD_VALUE, aborted, 1},
        {GESAMT_MIT_ABBRUCH, TEST_NUMBER, nullptr, 1},
        {GESAMT_MIT_ABBRUCH, TEST_NUMBER | BAD_VALUE, aborted, 2},
        {GESAMT_MIT_ABBRUCH, EARLIER_ERROR, aborted, 1},
        {GESAMT_MIT_ABBRUCH, BAD_VALUE | HINTS_ONLY, nullptr, 0},
        {GESAMT, BAD_VALUE, nullptr, 1},
        {5, BAD_VALUE, nullptr, 1},
    };
    const IdentifierImpl summe("Summe", 1, 1, -2);
    const IdentifierImpl idNr("IdNr", 1, 1, -2);
    // A participant's value and one in a group: the rules see them, under the participant's running number.
    const IdentifierImpl partner("PSumme", 1, 1, 7);
    const IdentifierImpl posten("Teilbetrag", {1, 2, 3}, -2);
    for (const auto& c : cases) {
        for (const bool partial : {false, true}) {
            SCOPED_TRACE(testing::Message() << "case " << &c - cases << ", partial " << partial);
            RunHarness run;
            run.modus.pruefungsart = c.kind;
            run.modus.regelart = (c.flaws & HINTS_ONLY) != 0 ? regelart::HINWEIS : regelart::FEHLER;
            run.set("Summe", (c.flaws & BAD_VALUE) != 0 ? "x" : "1,00");
            run.set("PSumme", "2,00", partner.getIndizes(), partner.getInstanznummer());
            run.set("Teilbetrag", "3,00", posten.getIndizes());
            if ((c.flaws & TEST_NUMBER) != 0) {
                run.set("IdNr", TEST_ID_NUMBER);
            }
            // This goes straight into the sink before the check starts. With GESAMT_MIT_ABBRUCH an
            // error that is already there stops the run just as one found by the formal pass does.
            if ((c.flaws & EARLIER_ERROR) != 0) {
                run.sink.fuegeFehlerEin("", "", summe.clone(), summe.clone(), "", WERT_FEHLER);
            }
            // The list names each field that can be set above, so both ways of checking must give
            // the same findings and the same end.
            partial ? run.check({summe, idNr, partner, posten}) : run.checkAll();

            EXPECT_EQ(run.sink.findings.size(), c.findings);
            // This has to be an ASSERT, because the else branch below dereferences state.
            ASSERT_EQ(run.state == nullptr, c.stop != nullptr);
            if (c.stop != nullptr) {
                EXPECT_EQ(run.logger.lines.back(), c.stop);
            } else {
                EXPECT_EQ(run.state->istVorhanden(idNr), (c.flaws & TEST_NUMBER) != 0);
                // The value was set for participant 7. As the only participant it has running
                // number 1 here.
                EXPECT_EQ(run.state->getWert(IdentifierImpl("PSumme", 1, 1, 1)), "2,00");
                EXPECT_EQ(run.state->getWert(posten), "3,00");
            }
        }
    }
}

TEST(Participant, OneWithAHighNumberGetsTheErrorsOfTheFirst) {
    for (const int number : {1, 99999}) {
        RunHarness run;
        run.set("PSumme", "1,00", {1, 1}, number);
        run.rules = [](BedingungsOperatorHelper& laufzeit) {
            laufzeit.setAktuelleRegel("/Partner/R", 0, true);
            // The rule sees one participant under running number 1, whichever number the data
            // used. The single finding expected below, with 99999 in it, shows that the number is
            // turned back for the report.
            for (int usb = 1; usb <= laufzeit.getAnzahlUntersachbereiche(); ++usb) {
                laufzeit.fuegeFehlerEin("PName", {usb, 1, 1}, "R", "fehlt");
            }
        };
        run.checkAll();
        EXPECT_THAT(run.sink.summary(), ElementsAre("R /Partner/PName@" + std::to_string(number) + "@1@1"));
    }
}

TEST_F(Validation, TheLogFollowsThePhasesAndHoldsNoValue) {
    logger = RecordingLogger();
    set("Name", "secret");
    checkAll();
    // ElementsAre fixes the number and the order of the lines. The line for the tested field is
    // compared in full, so it can hold the path and the place 1.1 but not the value.
    EXPECT_THAT(
        logger.lines,
        ElementsAre("debug: Starte die formale Pruefung", StartsWith("trace: Neuer FeldWerteIteratorWrapper"),
                    StartsWith("trace: Aktuelles Element"), "debug:  Formatpruefung fuer Feld /Haupt/Angaben/Name/1.1",
                    testing::EndsWith(" wird weitergeschaltet."),
                    StartsWith("trace: Die formale Prüfung benötigt : "_l9), "info: Starte alleRegeln",
                    StartsWith("trace: Die Validierung der neuen Schnittstelle benötigt : "_l9)));
}

TEST_F(Validation, FaultySettingsKeepItFromStarting) {
    modus.darstellungsInformation.setWert("Farbe", "rot");
    // No value is set in this test, so the presentation setting alone has to raise the exception.
    EXPECT_THROW(checkAll(), UngueltigeDarstellungsInformationException);
}

TEST_F(Validation, APartialCheckTestsItsOwnValuesAndEveryPlace) {
    set("Betrag", "x", {1, 1});
    set("Betrag", "x", {1, 2});
    set("Betrag", "3,00", {1, 3});
    set("Text", "far", {1, 100});
    set("Summe", "1,00");
    set("PBetrag", "x", {1, 4}, 7);
    // Betrag is asked for in rows 2 and 3 only, so the bad value in row 1 gives no finding. The
    // zeros for PBetrag stand for any row and any participant and therefore reach row 4 of
    // participant 7. Text in row 100 is reported although nobody asked for it, because places are
    // tested for values outside the list too.
    check({{"/Haupt/Betrag", 1, 2, -2}, {"Betrag", 1, 3, -2}, {"PBetrag", 1, 0, 0}});

    EXPECT_THAT(sink.summary(),
                ElementsAre("zahlHatUngueltigeZeichen /Haupt/Betrag@-2@1@2", "zuGrosseZeile /Haupt/Text@-2@1@100",
                            "zahlHatUngueltigeZeichen /Partner/PBetrag@7@1@4"));
    // Rows 2 and 3 of Betrag, one given by path and one by name, fold into a single pattern with
    // row 0. The state still keeps both places, filed under the short name.
    EXPECT_THAT(patterns, ElementsAre("Betrag@-2@1@0", "PBetrag@0@1@0"));
    EXPECT_TRUE(state->istVorhanden(IdentifierImpl("Betrag", 1, 3, -2)));
    EXPECT_FALSE(state->istVorhanden(IdentifierImpl("Summe", 1, 1, -2)));
    EXPECT_EQ(state->getRelevanteJeFeld().at("Betrag").size(), 2U);
    EXPECT_FALSE(state->istTeilpruefung()) << "a 0 covers all sub-areas";
    EXPECT_THAT(logger.lines,
                Contains("info: Ende der formalen Überprüfung für relevante Felder - 3 Fehler gefunden."_l9));
}

TEST_F(Validation, APartialCheckHandsTheRulesRunningNumbers) {
    set("PSumme", "1,00", {1, 1}, 7);
    set("PSumme", "2,00", {1, 1}, 8);
    check({{"PSumme", 1, 1, 8}});

    // Participant 7 has data as well but is not asked for, so participant 8 takes running number 1
    // and its "2,00" is found there.
    EXPECT_THAT(state->getRelevanteIdentifier(), ElementsAre(IdentifierImpl("PSumme", 1, 1, 1)));
    EXPECT_EQ(state->getWert(IdentifierImpl("PSumme", 1, 1, 1)), "2,00");
    EXPECT_TRUE(state->istTeilpruefung());
}

TEST(ThreeLevels, AFieldInAGroupIsCheckedAtEachPlaceAndReportedThere) {
    const IdentifierImpl bad("Teilbetrag", {1, 2, 3}, -2);
    const IdentifierImpl good("/Haupt/Posten/Teilbetrag", {1, 4, 3}, -2);
    const IdentifierImpl elsewhere("Teilbetrag", {1, 2, 5}, -2);
    for (const bool partial : {false, true}) {
        SCOPED_TRACE(partial);
        RunHarness run;
        run.set("Teilbetrag", "x", bad.getIndizes());
        run.set("Teilbetrag", "1,00", good.getIndizes());
        run.set("Teilbetrag", "y", elsewhere.getIndizes());
        run.rules = [](BedingungsOperatorHelper& laufzeit) {
            laufzeit.setAktuelleRegel("/Haupt/R", 0, false);
            // The first number of the place is the participant, -2 for a field without one; the
            // indices 1, 4, 3 follow. Four numbers here thus match the three indices of good.
            laufzeit.fuegeFehlerEin("Teilbetrag", {-2, 1, 4, 3}, "R", "zu hoch");
        };
        partial ? run.check({bad, good}) : run.checkAll();

        // The formal findings come before those of the rules. The value at elsewhere is reported
        // in the full check only, since the partial one does not list it.
        std::vector<std::string> expected{"zahlHatUngueltigeZeichen /Haupt/Posten/Teilbetrag@-2@1@2@3"};
        if (!partial) {
            expected.emplace_back("zahlHatUngueltigeZeichen /Haupt/Posten/Teilbetrag@-2@1@2@5");
        }
        expected.emplace_back("R /Haupt/Posten/Teilbetrag@-2@1@4@3");
        EXPECT_EQ(run.sink.summary(), expected);
        // bad and good differ only in the middle index, 2 and 4, so one pattern with 0 there
        // covers both. A full check passes on no pattern, hence the count of 0.
        EXPECT_EQ(run.patterns, std::vector<std::string>(partial ? 1 : 0, "Teilbetrag@-2@1@0@3"));
        EXPECT_EQ(run.state->getWert(IdentifierImpl("Teilbetrag", {1, 4, 3}, -2)), "1,00");
        EXPECT_TRUE(run.state->istNichtAuswertbar(bad));
        // In the partial check the value at elsewhere is not tested, so it is not marked as not
        // evaluable either.
        EXPECT_EQ(run.state->istNichtAuswertbar(elsewhere), !partial);
        EXPECT_EQ(run.state->getMaxIndexEbene(1), 4);
    }
}

TEST_F(Validation, WithoutSubAreasInTheDataNoneIsLeftOut) {
    set("Summe", "1,00");
    check({{"Summe", 1, 1, -2}});
    // A partial check leaves sub-areas out only if the data have some. Here there are none, so the
    // flag stays false even though the list is short.
    EXPECT_FALSE(state->istTeilpruefung());
}

TEST_F(Validation, WithoutAUsableFieldEveryValueIsTestedAndNoRuleIsNamed) {
    set("Name", "");
    check({{"999", 1, 1, -2}});
    // 999 is no known field, so nothing usable is left in the list. The check then falls back to
    // all values and finds the empty Name, which was not asked for.
    EXPECT_THAT(sink.ids(), ElementsAre("feldLeer", "feldUnbekannt"));
    EXPECT_THAT(patterns, IsEmpty());
}

TEST_F(Validation, AFieldOfTheCallersWithTheWrongIndexCountIsLeftOut) {
    check({{"PBetrag", Indizes{}, 3}, {"PBetrag", {1, 2, 3}, 3}, {"PBetrag", 1, 2, 3}});
    EXPECT_THAT(sink.ids(), ElementsAre("falscheAnzahlIndices", "falscheAnzahlIndices"));
    // PBetrag takes two indices, so the entries with none and with three are reported and dropped.
    // The third yields the pattern, with participant 3 turned into running number 1.
    EXPECT_THAT(patterns, ElementsAre("PBetrag@1@1@2"));

    CheckCommand second(this, &modus, &datenart.meta(), &logger);
    // A null entry in the list throws, unlike a wrong index count, which becomes a finding.
    EXPECT_THROW(second.check(&daten, {nullptr}, {}, &sink), std::invalid_argument);
}

}  // namespace
}  // namespace mirdakrules_25_0::test

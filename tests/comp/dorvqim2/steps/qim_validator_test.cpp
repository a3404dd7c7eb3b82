/*
 * Runs QimValidator against a scripted engine, which notes the arguments it is called with and
 * then reports the findings a test asks for. The step turns the flags into a validation mode,
 * calls either the full or the partial check, collects the findings as result entries and derives
 * its return code from them. Tests set the flags, the declaration and the script before each run.
 * The result and the log keep growing over several runs in one test, so later expectations include
 * earlier findings.
 */
#include "comp/dorvqim2/steps/qim_validator.h"

#include <functional>

#include "host/plugin2/standin/factories.h"
#include "rules/api/exceptions.h"
#include "rules/api/validierungs_modus.h"
#include "rules/log/aufzeichnung.h"
#include "tests/support/recording_sink.h"
#include "tests/support/step_fixture.h"
#include "tests/support/test_datenart.h"

namespace dorv::qim2::test {
namespace {

using namespace mirdakrules_25_0;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Notes how it is called, and then does what the test says.
struct ScriptedValidator : IMRValidator {
    void checkAll(IDaten* calledDaten, const ApplikationsBedingungen& calledBedingungen, IErgebnis* ergebnis,
                  const ValidierungsModus* calledModus, ILogger*) override {
        daten = calledDaten;
        bedingungen = calledBedingungen;
        modus = *calledModus;
        // Runs after the arguments were noted, so a script can use the data and the conditions of
        // the current call.
        script(*ergebnis);
    }

    void check(IDaten*, const IdentifierMenge& felder, const ApplikationsBedingungen&, IErgebnis*,
               const ValidierungsModus*, ILogger*) override {
        // Creates the set even when no field is passed, so an empty optional means that the
        // partial check was not called at all.
        partialFields.emplace();
        for (const IIdentifier* feld : felder) {
            // The reference joins path, sub-area and both indexes with '@', as in
            // /Haupt/Text@-2@1@1.
            partialFields->insert(mirdakrules_25_0::test::reference(*feld));
        }
    }

    const IMetaDatenartVZApp* getMeta() override { return meta; }
    boost::any getInfo(const std::string&) override { return {}; }

    std::function<void(IErgebnis&)> script = [](IErgebnis&) {};
    const IMetaDatenartVZApp* meta = nullptr;
    IDaten* daten = nullptr;
    ApplikationsBedingungen bedingungen;
    ValidierungsModus modus;
    std::optional<std::set<std::string>> partialFields;
};

const IdentifierImpl SOME_FIELD("/A/B", 1, 1, OHNE_UNTERSACHBEREICH);

// The same field is handed over twice, each time as a clone of its own. The category decides
// whether the finding counts as an error.
void error(IErgebnis& sink, const char* id, int category, const IIdentifier& field = SOME_FIELD) {
    sink.fuegeFehlerEin("rule", id, field.clone(), field.clone(), "text", category);
}

void hint(IErgebnis& sink) {
    sink.fuegeHinweisEin("rule", "h", SOME_FIELD.clone(), SOME_FIELD.clone(), "text", WERT_FEHLER);
}

bool evaluate(IApplikationsBed& condition, IDaten* daten) {
    return condition.evaluate(daten, SOME_FIELD, {}, {}, nullptr);
}

struct Validator : StepFixture {
    // Declared before the step, which is given its address on construction.
    ScriptedValidator validator;
    QimValidator step{&log, &validator};
};

TEST_F(Validator, TheHostsWishesChooseTheRuleKind) {
    const auto kindFor = [&](bool errors, bool hints) {
        data.flags.fehler = errors;
        data.flags.hinweise = hints;
        run(step);
        return validator.modus.regelart;
    };
    // No Factories exists yet, so the wish for hints has no effect and only errors are checked.
    EXPECT_EQ(kindFor(true, true), regelart::FEHLER) << "the host offers no check options";

    const standin::Factories factories;
    EXPECT_EQ(kindFor(true, true), regelart::ALLE);
    EXPECT_EQ(kindFor(false, true), regelart::HINWEIS);
    // With neither wish the step still checks for errors; there is no mode that checks nothing.
    EXPECT_EQ(kindFor(false, false), regelart::FEHLER);
    EXPECT_EQ(validator.modus.pruefungsart, pruefungsart::GESAMT);
    EXPECT_NE(validator.modus.defdatenSteuernummer, nullptr);
}

TEST_F(Validator, TheCodeTellsOfEachBlocksOwnFindings) {
    validator.script = [](IErgebnis& sink) {
        error(sink, "1", WERT_FEHLER);
        error(sink, "2", AUSLASSUNGS_FEHLER);
        hint(sink);
    };
    EXPECT_EQ(run(step), code::ERRORS_FOUND);
    // Only a hint this time. The errors of the first run are still in the result, yet the code is
    // HINTS_FOUND, so it depends on the findings of the current run alone.
    validator.script = hint;
    EXPECT_EQ(run(step), code::HINTS_FOUND);
    // Category 5 is neither of the two counted kinds. The finding is stored as an entry, but the
    // code stays OK and the log speaks of no errors.
    validator.script = [](IErgebnis& sink) { error(sink, "uncounted", 5); };
    EXPECT_EQ(run(step), code::OK);

    EXPECT_THAT(errorIds(), ElementsAre("1", "2", "uncounted"));
    EXPECT_EQ(result.getHints().size(), 2U);
    // The first run found a hint as well, but with errors present only their number is logged.
    EXPECT_THAT(log.lines,
                ElementsAre("2 Es wurden 2 Plausibilisierungsfehler gefunden", "2 Es wurden 1 Hinweise gefunden",
                            "1 Beende Validierung: Keine Fehler gefunden"));
}

TEST_F(Validator, OnlyATestCaseMayUseATestIdentificationNumber) {
    // The id itself is the trigger: in a test case the finding is dropped and does not even become
    // an entry, otherwise it counts like any other error.
    validator.script = [](IErgebnis& sink) { error(sink, "testIDNummer", WERT_FEHLER); };
    data.flags.testfall = true;
    EXPECT_EQ(run(step), code::OK);
    EXPECT_THAT(errorIds(), IsEmpty());
    data.flags.testfall = false;
    EXPECT_EQ(run(step), code::ERRORS_FOUND);
}

TEST_F(Validator, AnEntryLocatesItsField) {
    // The first index, 2, is the form number and the second, 3, the line. An entry names the line
    // first, so they appear as "3", "2".
    const QIMIdentifier aliased("/A/B/C", {2, 3}, 7);
    erkl->addPrivateKennnummer(aliased, "mine");
    validator.script = [&](IErgebnis& sink) {
        error(sink, "1", WERT_FEHLER, aliased);
        // An identifier without a path keeps its text as the name, takes 1 for both indexes and
        // leaves the sub-area empty. The explicit value in the next line is written out as "-2"
        // instead.
        error(sink, "2", WERT_FEHLER, QIMIdentifier("999"));
        error(sink, "3", WERT_FEHLER, QIMIdentifier("/A/C", {1, 1}, USB_MINUS_ZWEI));
    };
    run(step);
    EXPECT_THAT(result.getErrors(), ElementsAre(ResultEntry{"T1", "C", "3", "2", "7", "mine", "rule", "1", "text"},
                                                ResultEntry{"T1", "999", "1", "1", "", "", "rule", "2", "text"},
                                                ResultEntry{"T1", "C", "1", "1", "-2", "", "rule", "3", "text"}));
}

TEST_F(Validator, OnlyTheEnginesOwnFailureBecomesACode) {
    validator.script = [](IErgebnis& sink) {
        error(sink, "1", WERT_FEHLER);
        // Thrown after one finding was reported. That entry is kept, although the code is now
        // INTERNAL_ERROR and not ERRORS_FOUND.
        throw ValidatorException("a", "2015", "77", "kaputt");
    };
    EXPECT_EQ(run(step), code::INTERNAL_ERROR);
    EXPECT_THAT(errorIds(), ElementsAre("1"));
    EXPECT_THAT(log.lines, ElementsAre("4 Aufruf des Validators scheiterte: kaputt"));

    // Any exception of another type leaves the step, so the caller has to deal with it.
    validator.script = [](IErgebnis&) { throw std::runtime_error("other"); };
    EXPECT_THROW(run(step), std::runtime_error);
}

TEST_F(Validator, TheFirstPageIsAPartialCheckOfItsPresentFields) {
    mirdakrules_25_0::test::TestTabellen tabellen;
    for (FeldBeschreibung& feld : tabellen.felder) {
        // Marks two fields for the first page. Summe gets no value below and Betrag has one but no
        // mark, so both must be missing from the check; Text is present on two lines and appears
        // twice.
        feld.ersteSeiteFeld = feld.name == "Text" || feld.name == "Summe";
    }
    const mirdakrules_25_0::test::TestDatenart datenart(tabellen);
    // Only a pointer is kept, so datenart has to live until the run is over.
    validator.meta = &datenart.modell();
    erkl->setWert(QIMIdentifier("/Haupt/Text", {1, 1}), "a");
    erkl->setWert(QIMIdentifier("/Haupt/Text", {1, 2}), "b");
    erkl->setWert(QIMIdentifier("/Haupt/Betrag", {1, 1}), "1,00");
    data.flags.ersteSeiteDruck = true;

    EXPECT_EQ(run(step), code::OK);
    EXPECT_THAT(validator.partialFields, testing::Optional(ElementsAre("/Haupt/Text@-2@1@1", "/Haupt/Text@-2@1@2")));
}

TEST_F(Validator, ConditionsSeeTheDeclarationBehindTheEnginesWrapper) {
    step.addApplikationsbedingung("bescheid", CheckIstNeuaufnahme::create(&log));
    // Replaces the condition registered under the same name. Had the first one stayed, the first
    // answer would be true.
    step.addApplikationsbedingung("bescheid", CheckBescheid::create(&log));
    step.addApplikationsbedingung("neu", CheckIstNeuaufnahme::create(&log));
    std::vector<bool> answers;
    validator.script = [&](IErgebnis&) {
        // Wraps the data once more, as the engine does, so the conditions cannot simply cast their
        // argument to the declaration.
        DatenWrapper wrapper(validator.daten);
        answers.push_back(evaluate(*validator.bedingungen.at("bescheid"), &wrapper));
        answers.push_back(evaluate(*validator.bedingungen.at("neu"), &wrapper));
    };
    run(step);
    erkl->setBescheid(" ja");
    erkl->setOrdNrArt("o");
    run(step);
    // Two answers per run, "bescheid" before "neu". The changes between the runs flip both.
    EXPECT_THAT(answers, ElementsAre(false, true, true, false));
}

TEST_F(Validator, ConditionsWithoutAContextReadTheirArgument) {
    CheckBescheid bescheid(&log);
    CheckIstNeuaufnahme neuaufnahme(&log);
    EXPECT_TRUE(evaluate(neuaufnahme, erkl.get()));
    erkl->setBescheid("JA");
    // Case matters: " ja" was accepted above, but "JA" is not.
    EXPECT_FALSE(evaluate(bescheid, erkl.get()));

    // A plain block carries no declaration header. Both conditions then answer false and do not
    // throw.
    QIMDaten plain("");
    EXPECT_FALSE(evaluate(bescheid, &plain));
    EXPECT_FALSE(evaluate(neuaufnahme, &plain));
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("4 Attribut bescheid im Vorsatz-Element"),
                                       "4 Nutzdaten liegen nicht im erwarteten Format vor"));
}

}  // namespace
}  // namespace dorv::qim2::test

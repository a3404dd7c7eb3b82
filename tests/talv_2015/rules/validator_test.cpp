/*
 * The tests drive the validator through its full and partial runs and, one level lower, run or
 * build single rules by hand. Check bundles the data, host conditions, sink, mode and logger of a
 * run, and findings collect in the sink until a test reads them. Where a failure is wanted, a
 * throwing sink is passed instead of the recording one. BareRun supplies just the runtime that a
 * rule or field checker needs. Addresses such as 6607011@6#5 give a field with its indices, and a
 * 0 in a partial check leaves that index open.
 */
#include "talv_2015/validator.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "rules/runtime/bedingungs_operator_helper.h"
#include "talv_2015/meta/meta.h"
#include "talv_2015/rules/catalogue.h"
#include "talv_2015/rules/language/section.h"
#include "talv_2015/rules/partial_check.h"
#include "talv_2015/rules/rules_object.h"
#include "tests/support/test_datenart.h"
#include "tests/talv_2015/rules/check.h"
#include "util/latin9.h"

namespace dorv_77_2015::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// Compared as Latin-9 bytes, because the umlaut in it would differ from a UTF-8 literal. The
// message of the caught exception follows the prefix.
constexpr auto EVALUATION_FAILED = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: "_l9;

/// Throws when it is given a finding on a certain field.
template <typename Exception>
struct FailingSink : RecordingSink {
    // Exception is deduced from the argument, so an int is thrown as an int and a
    // std::runtime_error keeps its type.
    FailingSink(std::string field, Exception exception) : field(std::move(field)), exception(std::move(exception)) {}

    void fuegeFehlerEin(const std::string& rule, const std::string& id, std::unique_ptr<IIdentifier> first,
                        std::unique_ptr<IIdentifier> second, const std::string& text, int category) override {
        // The address has to be read before first is moved on to the base class. Throwing here
        // also keeps the refused finding out of the record, while earlier ones stay.
        if (address(*first) == field) {
            throw exception;
        }
        RecordingSink::fuegeFehlerEin(rule, id, std::move(first), std::move(second), text, category);
    }

    std::string field;
    Exception exception;
};

/// A runtime over no values, without the validation run around it.
struct BareRun {
    // Members are initialised in the order of their declaration, so check, logger and state must
    // stay above runtime, which is given pointers to all three.
    explicit BareRun(const IMetaDataValidierung& meta)
        : state(&meta), runtime(&check.sink, &state, &logger, &check.mode, &meta) {
        state.setDaten(&check.data);
    }

    Check check{Declaration()};
    ValidationLogger logger{&check.logger};
    ValidierungsZustand state;
    BedingungsOperatorHelper runtime;
};

TEST(Validator, AnswersFromTheDataTypesModelAndDescriptor) {
    MRValidator_dorv_77_2015 validator;
    EXPECT_EQ(boost::any_cast<std::string>(validator.getInfo("Version")), "1.8.6.8.9");
    EXPECT_THROW(validator.getInfo("unbekannt"), std::runtime_error);
    EXPECT_EQ(validator.getMeta(), getMetaInstanz());
}

// Full and partial checks throw the same text, but each logs it under its own method name.
TEST(Validator, LogsAndThrowsOnAnUnknownRuleKind) {
    Check check({});
    check.mode.regelart = -1;
    const std::string text = "Regelart -1 wird nicht unterstuetzt.";
    EXPECT_THAT([&] { check.all(); }, ThrowsMessage<std::runtime_error>(StrEq(text)));
    EXPECT_THAT([&] { check.only("AbsName"); }, ThrowsMessage<std::runtime_error>(StrEq(text)));
    EXPECT_THAT(check.logger.lines,
                Contains("error: Unerwarteter Fehler in Validator_dorv_77_2015::checkAll(): " + text));
    EXPECT_THAT(check.logger.lines, Contains("error: Unerwarteter Fehler in Validator_dorv_77_2015::check(): " + text));

    // The old lines are cleared too, or the errors logged above would still be counted. Without an
    // enabled level the exception must still reach the caller.
    check.logger.enabled = {};
    check.logger.lines = {};
    EXPECT_THROW(check.all(), std::runtime_error);
    EXPECT_THAT(check.logger.lines, Contains(StartsWith("error")).Times(0));
}

// An int carries no message, so the log line is the generic one and the int itself passes through
// to the caller. The three findings made before AbsName remain in the sink, and the test case is
// still written once.
TEST(Validator, AForeignExceptionEndsTheRunAndStillLeavesItsTestCase) {
    Check check({});
    check.logger.enabled = {"debug", "error"};
    FailingSink sink("AbsName", 42);
    EXPECT_THROW(check.validator.checkAll(&check.data, check.conditions, &sink, &check.mode, &check.logger), int);
    EXPECT_THAT(sink.ids(), ElementsAre("10425", "10428", "10429"));
    EXPECT_THAT(check.logger.lines, Contains("error: Unbekannte exception in Validator_dorv_77_2015::checkAll()."));
    EXPECT_THAT(check.logger.lines, Contains(HasSubstr("<Testfall")).Times(1));
}

// The debug level turns the recording on. Each of the two runs, all() and only(), writes one test
// case, hence two in the log.
TEST(Validator, RecordingATestCaseLeavesTheFindingsAsTheyAre) {
    const Declaration declaration = values("6607014@3#2=1,00 6000024=x");
    Check recorded(declaration);
    recorded.logger.enabled = {"debug"};
    Check plain(declaration);
    EXPECT_EQ(recorded.all().only("AbsName").findings(), plain.all().only("AbsName").findings());
    EXPECT_THAT(recorded.logger.lines, Contains(HasSubstr("<Testfall")).Times(2));
    EXPECT_THAT(plain.logger.lines, Contains(HasSubstr("<Testfall")).Times(0));
}

// The failing rule yields one finding whose text starts with the evaluation error, instead of
// ending the run: 600035 still reports its own finding.
TEST(RuleFrame, AMissingHostConditionIsAnErrorOfItsRule) {
    Check check({});
    check.conditions.erase("SteuerfallIstNeuaufnahme");
    EXPECT_THAT(check.all().of("600011"), ElementsAre("6000023"));
    const auto finding = std::ranges::find(check.sink.findings, "600011", &RecordingSink::Finding::id);
    EXPECT_THAT(finding->text, StartsWith(EVALUATION_FAILED));
    EXPECT_THAT(check.of("600035"), ElementsAre("6000016"));
}

// Rule 666500 reports @4#2, then the sink throws at @6#5. The rule stops there, so @6#6 is never
// reported, and the error is filed at 6607011@4. That address differs from the one that throws, so
// the report itself gets through. Rule 669001 is unaffected.
TEST(RuleFrame, AFailureEndsItsRuleAndIsReportedAtTheFirstPosition) {
    Check check(values("6607012@4#2=1,00 6607012@6#5=1,00 6607012@6#6=1,00 6607012@8=1,00"));
    FailingSink sink("6607011@6#5", std::runtime_error("voll"));
    check.validator.checkAll(&check.data, check.conditions, &sink, &check.mode, &check.logger);
    // check.of() looks in the sink of the Check, whereas this run wrote to the local one.
    check.sink.findings = sink.findings;
    EXPECT_THAT(check.of("666500"), ElementsAre("6607011@4#2", "6607011@4"));
    EXPECT_THAT(sink.findings,
                Contains(testing::Field(&RecordingSink::Finding::text, EVALUATION_FAILED + std::string("voll"))));
    EXPECT_THAT(check.of("669001"), ElementsAre("6607013@4", "6607013@6", "6607013@8"));
}

// With @0#5 the rows @3#5 and @7#5 match but @7#2 does not; with @7#0 both rows under 7 match.
// Naming 6607011 without 6607012 gives no finding, and neither does a pair of fields whose first
// index differs, here 2 and 1.
TEST(RuleFrame, APartialCheckNarrowsAPerRowRuleToTheRowsOfItsField) {
    const Declaration rows = values("6607012@7#2=1,00 6607012@7#5=1,00 6607012@3#5=1,00");
    EXPECT_THAT(Check(rows).only("6607011@0#5 6607012@0#0").findings(),
                ElementsAre("666500 6607011@3#5", "666500 6607011@7#5"));
    EXPECT_THAT(Check(rows).only("6607011@7#0 6607012@0#0").findings(),
                ElementsAre("666500 6607011@7#2", "666500 6607011@7#5"));
    EXPECT_THAT(Check(rows).only("6607011@0#0").findings(), IsEmpty());
    EXPECT_THAT(Check(rows).only({{"6607011", 2, 5, 0}, {"6607012", 1, 0, 0}}).findings(), IsEmpty());
}

// The empty index argument must not keep the field's rules from running. The trace shows the rule
// being entered even though there are no values and so perhaps no finding.
TEST(RuleFrame, AFieldWithoutIndicesRunsItsRules) {
    const IMetaDataValidierung& meta = *getMetaInstanz()->getMetaDataValidierung();
    BareRun run(meta);
    run.check.tracing();
    const R_dorv_77_2015 rules(getMetaInstanz());
    TVCheckAlle_dorv_77_2015 checker;
    checker.setR(&rules);
    checker.check(run.runtime, meta.getInterneNummer("6007360"), {});
    EXPECT_THAT(run.check.tracedRules(), ElementsAre("Talv_600083(0)"));
}

// This data type has no index fields, so it takes another to make them invalid.
TEST(RuleFrame, InvalidIndexFieldsStopOnlyTheRulesThatNeedThem) {
    mirdakrules_25_0::test::TestTabellen tables;
    tables.usbIndexFelderNamen = {"PSumme"};
    const mirdakrules_25_0::test::TestDatenart dataType(tables);
    BareRun run(dataType.meta());
    run.state.getUsbRegister().ermittleLaufendeUsb(IdentifierImpl("PName", 1, 1, 3));

    Rules rules;
    const Section rule(rules, "/TALV/Test");
    // Both rules have the same condition, which holds for the year 2015 passed to run(). Only
    // their marks differ, so a missing finding for rule 1 can come from nothing but the check of
    // the index fields.
    rule(1).acrossParticipantForms().on("Name").when(assessmentYear() == 2015).says("guarded");
    rule(2).global().on("Name").when(assessmentYear() == 2015).says("unguarded");
    for (const Rule& each : rules) {
        each.run(run.runtime, {}, 2015);
    }
    EXPECT_THAT(run.check.sink.ids(), ElementsAre("2"));
}

// The exception comes from when(), while the rule is being defined, so such a rule never gets as
// far as a run.
TEST(RuleFrame, RefusesAPerRowRuleWhoseRowsItCouldNotFind) {
    Rules rules;
    const Section rule(rules, "/ER/Test");
    EXPECT_THROW(rule(1).when(any(row(6607012)) || none(row(6607011))), std::logic_error);
}

// The list is built once, on the first call, and lives until the program ends. That keeps the Rule
// pointers collected from it valid.
const Rules& formRulesThenAGlobalOne() {
    static const Rules rules = [] {
        Rules added;
        const Section rule(added, "/TALV/Test");
        rule(1).on("Name").when(assessmentYear() == 2015).says("form");
        rule(2).global().on("Name").when(assessmentYear() == 2015).says("global");
        return added;
    }();
    return rules;
}

// The numbers continue those of the other list, so an id alone tells which rule was picked.
const Rules& participantRules() {
    static const Rules rules = [] {
        Rules added;
        const Section rule(added, "/ER/Test");
        rule(3).acrossParticipantForms().on("Name").when(assessmentYear() == 2015).says("across");
        rule(4).on("Name").when(assessmentYear() == 2015).says("form");
        rule(5).global().on("Name").when(assessmentYear() == 2015).says("global");
        return added;
    }();
    return rules;
}

// What runs first in a full check follows from the marks on the rules alone, in whichever chapter they stand.
TEST(Catalogue, TheGlobalRulesAreThoseMarkedSoInEveryChapter) {
    const Chapter chapters[] = {{TALV, formRulesThenAGlobalOne}, {ER, participantRules}};
    Texts ids;
    for (const Rule* rule : globalRulesOf(chapters)) {
        ids.push_back(rule->id);
    }
    // Rules 2 and 5 are marked global and rule 3 runs across participant forms, which counts as
    // well. Rules 1 and 4 carry no mark. The order is that of the chapters, then of the rules
    // within them.
    EXPECT_THAT(ids, ElementsAre("2", "3", "5"));
}

TEST(Catalogue, EveryRuleLiesInAChapterOfItsForm) {
    int guarded = 0;
    for (const Chapter& chapter : catalogue()) {
        for (const Rule& rule : chapter.rules()) {
            // Forms are compared by address, so an equal copy of the form would not do.
            EXPECT_EQ(rule.form, &chapter.form) << rule.path;
            guarded += rule.needsValidIndexFields;
        }
    }
    // The flag counts as 0 or 1, so this total has to change whenever a rule that needs valid
    // index fields is added or removed.
    EXPECT_EQ(guarded, 18);
    EXPECT_THAT(rulesOfField(-2), IsEmpty());
    EXPECT_THAT(rulesOfField(813), IsEmpty());
}

}  // namespace
}  // namespace dorv_77_2015::test

/*
 * Runs the header check and the check of the return transmission on declarations filled field by
 * field, and compares the return code, the ids of the recorded errors and the log. Most tests are
 * tables in which each case builds its own StepHarness, so that entries and log lines of one case
 * cannot reach the next. The expected return code is derived from the expected ids: OK for an
 * empty list, ERRORS_FOUND otherwise. The TEST_F tests use the fixture's declaration, log and
 * result instead, and some of them run several steps on that shared state.
 */
#include "comp/dorvqim2/checks/check_vorsatz.h"

#include "comp/dorvqim2/checks/check_rueckuebermittlung.h"
#include "comp/dorvqim2/checks/text_checks.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/step_fixture.h"
#include "util/latin9.h"

namespace dorv::qim2::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Vorsatz = StepFixture;
using Ids = std::vector<std::string>;

// Each case changes one header field of a fresh declaration. The cases without messages return OK,
// so the harness has to start with a header that is valid in all other fields.
TEST(CheckVorsatz, ReportsEachFaultOfTheHeader) {
    using E = QIMErklDaten;
    const struct {
        // Being a pointer to a member, the setter lets one loop fill a different field in each
        // case.
        void (E::*set)(const std::string&);
        std::string text;
        Ids messages;
        // Has to be among the logged lines; further lines before or after it are allowed.
        std::string logged;
    } cases[] = {
        {&E::setZeitraum, " 2015 ", {}, "1 Beende Verarbeitung von Allgemeiner Vorsatz-Check"},
        {&E::setVersion, " ", {"10421", "10432"}, "4 \"VersionsnummerDatensatz\" ist leer"},
        {&E::setVersion, "3", {"10432"}, "4 \"VersionsnummerDatensatz\" ist nicht 2"},
        {&E::setCopyright, "", {"6"}, "4 \"Copyright\" ist leer"},
        {&E::setCopyright, "ü"_l9 + std::string(49, 'c'), {}, "1 Beginne Verarbeitung von Allgemeiner Vorsatz-Check"},
        {&E::setCopyright,
         " " + std::string(50, 'c'),
         {"10411"},
         "4 Die Laenge von \"Copyright\" ist nicht kleiner als oder gleich50"},
        {&E::setCopyright, "a\tb", {"ZeichenNichtImZeichensatz"}, "4 \"Copyright\" enthaelt ungueltige Zeichen"},
        {&E::setBescheid,
         "",
         {"10151", "10152"},
         "4 Das Attribut bescheid des Elements <Rueckuebermittlung> weder \"ja\" noch \"nein\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        StepHarness h;
        ((*h.erkl).*c.set)(c.text);
        EXPECT_EQ(h.run(CheckVorsatz(&h.log, h.meta)), c.messages.empty() ? code::OK : code::ERRORS_FOUND);
        EXPECT_EQ(h.errorIds(), c.messages);
        EXPECT_THAT(h.log.lines, Contains(c.logged));
    }
}

// Both steps write to the same result, which must hold exactly one entry at the end.
TEST_F(Vorsatz, AControlCharacterIsEnteredLikeAFormalError) {
    erkl->setAdresseRueckuebermittlung("a\nb");
    // This step returns OK although the address holds a line break, so the ERRORS_FOUND below has
    // to come from CheckVorsatz.
    EXPECT_EQ(run(CheckSteuerungszeichen(&log, &QIMErklDaten::getAdresseRueckuebermittlung, "A", true)), code::OK);
    EXPECT_EQ(run(CheckVorsatz(&log, meta)), code::ERRORS_FOUND);
    EXPECT_THAT(result.getErrors(),
                ElementsAre(ResultEntry{
                    "T1", "AdresseRueckuebermittlung", "", "", "", "", "formalePruefung", "ZeichenNichtImZeichensatz",
                    "Das Feld '$AdresseRueckuebermittlung$' enthält ein oder mehrere ungültige Zeichen."_l9}));
}

// Runs eight texts with three forbidden values each, and then with one value made only of
// permitted characters.
TEST(CheckVorsatz, FindsAControlCharacterThatThePayloadCannotCarryInEachOfItsTexts) {
    using E = QIMErklDaten;
    const struct {
        void (E::*set)(const std::string&);
        std::string name;
    } texts[] = {
        {&E::setNutzdatenHeaderVersion, "NutzdatenHeaderVersion"},
        {&E::setNutzdatenTicket, "NutzdatenTicket"},
        {&E::setEmpfaengerId, "EmpfaengerId"},
        {&E::setEmpfaenger, "Empfaenger"},
        {&E::setProduktName, "ProduktName"},
        {&E::setProduktVersion, "ProduktVersion"},
        {&E::setDatenLieferant, "DatenLieferant"},
        {&E::setSchluesselRueckuebermittlung, "SchluesselRueckuebermittlung"},
    };
    // Returns the findings as "id field" together with the logged lines. The pair holds copies,
    // because the harness and its log end with the call.
    const auto check = [](const auto& text, const std::string& value) {
        StepHarness h;
        // A notice is wanted, so that the key may be given.
        h.erkl->setBescheid("ja");
        h.erkl->setArtRueckuebermittlung("INTERNET");
        ((*h.erkl).*text.set)(value);
        const int returnCode = h.run(CheckVorsatz(&h.log, h.meta));
        std::vector<std::string> findings;
        for (const ResultEntry& entry : h.result.getErrors()) {
            findings.push_back(entry.fachlicheId + " " + entry.feldidentifikator);
        }
        EXPECT_EQ(returnCode, findings.empty() ? code::OK : code::ERRORS_FOUND);
        return std::pair(findings, h.log.lines);
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.name);
        // XML 1.1 can carry these, and XML 1.0 cannot. The log names the text, but never shows it: the key is secret.
        for (const char* value : {"geheim\x01", "\x1B", "\x1F geheim"}) {
            const auto [findings, logged] = check(text, value);
            // Exactly one finding is allowed, so a control character in one text must not cause a
            // second error elsewhere in the header.
            EXPECT_THAT(findings, ElementsAre("ZeichenNichtImZeichensatz " + text.name));
            EXPECT_THAT(logged,
                        Contains("4 \"" + text.name + "\" enthaelt ein Steuerzeichen, das XML 1.0 nicht erlaubt"));
            // Two of the three values contain this word, at the end and at the start, so a log
            // line that quoted either value would be caught.
            EXPECT_THAT(logged, testing::Each(testing::Not(testing::HasSubstr("geheim"))));
        }
        // XML 1.0 can carry all of these.
        EXPECT_THAT(check(text, " \t\r\n\x7F\xA0\xFF").first, IsEmpty());
    }
}

// The order of the checks matters: the period is tested first, and a wrong one stops the rest.
TEST_F(Vorsatz, AnotherPeriodEndsTheCheckWithoutAnEntry) {
    erkl->setZeitraum("2014");
    erkl->setCopyright("");
    EXPECT_EQ(run(CheckVorsatz(&log, meta)), code::WRONG_PERIOD);
    EXPECT_THAT(errorIds(), IsEmpty());
    EXPECT_THAT(log.lines, Contains("4 \"Zeitraum\" ist nicht 2015"));
}

// On a block that is not a declaration the step ends before it logs even its opening line.
TEST_F(Vorsatz, NeedsADeclaration) {
    EXPECT_EQ(runOnPlainBlock(CheckVorsatz(&log, meta)), code::INTERNAL_ERROR);
    EXPECT_THAT(log.lines, IsEmpty());
}

// The count covers the step itself and the steps nested in it, by full type name. Nothing is run,
// so the log may be null.
TEST_F(Vorsatz, CountsItselfAndItsChecks) {
    const CheckVorsatz check(nullptr, meta);
    EXPECT_EQ(check.countStepsOfType("dorv::qim2::CheckVorsatz"), 1);
    EXPECT_EQ(check.countStepsOfType("dorv::qim2::CheckNotEmpty"), 2);
}

// Comma, colon and semicolon each end a permitted value. With this list, which ends in a
// separator, the empty text passes too.
TEST_F(Vorsatz, PermittedValuesHaveThreeSeparators) {
    CheckErklContent check(nullptr, "V", &QIMErklDaten::getVersion, "1,2:3;", Sanction::message(1));
    for (const char* version : {"1", "2", "3", ""}) {
        erkl->setVersion(version);
        EXPECT_EQ(run(check), code::OK) << version;
    }
    // The list is compared value by value: "1,2" occurs in it as a piece of text but is not one of
    // its values.
    erkl->setVersion("1,2");
    EXPECT_EQ(run(check), code::ERRORS_FOUND);
}

TEST_F(Vorsatz, PutsThePermittedValuesTogetherOnlyForALoggedLine) {
    // Joined, they are too long for a text's own buffer; the version and a hard failure take no memory.
    CheckErklContent check(&log, "V", &QIMErklDaten::getVersion, "1,2,3,4,5,6", Sanction::abort(code::WRONG_PERIOD));
    erkl->setVersion("7");
    // Raises the threshold above the level of errors, so that the line about the wrong value is
    // not wanted.
    log.lowestLevel = LEVEL_ERROR + 1;
    // Created after the step and the version are set up, so that only the run itself is measured.
    const mirdakrules_25_0::test::AllocationCounter allocations;
    const int returnCode = run(check);
    // Read before the expectations, whose own work might allocate memory and spoil the count.
    const long allocated = allocations.count();
    EXPECT_EQ(returnCode, code::WRONG_PERIOD);
    EXPECT_EQ(allocated, 0);

    log.lowestLevel = LEVEL_ERROR;
    EXPECT_EQ(run(check), code::WRONG_PERIOD);
    // Exactly one line for two runs: the first stayed silent, and the second joined the values
    // with commas and a final "oder".
    EXPECT_THAT(log.lines, ElementsAre("4 \"V\" ist nicht 1, 2, 3, 4, 5 oder 6"));
}

// The text has three characters and is held against the limits 2, 3 and 4. For Kleiner, 3 < 2 and
// 3 < 3 fail and 3 < 4 holds, which gives "nny".
TEST_F(Vorsatz, ASizeIsComparedByEachRelation) {
    erkl->setCopyright("abc");
    const auto holdsForLimits2To4 = [&](Relation relation) {
        std::string holds;
        for (const std::size_t limit : {2, 3, 4}) {
            holds += run(CheckSize(nullptr, "C", &QIMErklDaten::getCopyright, relation, limit, 1)) == 0 ? "y" : "n";
        }
        return holds;
    };
    EXPECT_EQ(holdsForLimits2To4(Relation::Kleiner), "nny");
    EXPECT_EQ(holdsForLimits2To4(Relation::KleinerGleich), "nyy");
    EXPECT_EQ(holdsForLimits2To4(Relation::Gleich), "nyn");
    EXPECT_EQ(holdsForLimits2To4(Relation::GroesserGleich), "yyn");
    EXPECT_EQ(holdsForLimits2To4(Relation::Groesser), "ynn");
    EXPECT_EQ(holdsForLimits2To4(Relation::Ungleich), "yny");
    // A value for which there is no comparison must throw, and must not pass as a limit that is
    // kept or broken.
    EXPECT_THROW(holdsForLimits2To4(static_cast<Relation>(6)), std::runtime_error);
}

TEST(CheckRueckuebermittlung, ReportsEveryRuleThatIsBrokenAndNeverTheKey) {
    // The length has to be at least 6, the size of "secret"; a smaller one would wrap around in
    // the unsigned subtraction. key(6) is the bare word.
    const auto key = [](std::size_t length) { return "secret" + std::string(length - 6, 'k'); };
    // The ids come first so that short rows can leave out the rest. A key of 2997 and an address
    // of 290 characters pass, 2998 and 291 give 10413 and 10414. "JA" gives 10152 for version 2
    // and nothing for version 1. A blank key is accepted with "ja" and "INTERNET", but gives 10153
    // once the vorgang is "send-NoSig".
    const struct {
        Ids messages;
        std::string bescheid;
        std::string art;
        std::string schluessel;
        std::size_t adresseLength = 0;
        std::string version = "2";
        std::string kennung;
        std::string vorgang;
    } cases[] = {
        {{}, " ja ", " INTERNET", key(2997), 290},
        {{}, "nein", " ", " "},
        {{"10150"}, "ja", ""},
        {{"10150"}, "nein", "INTERNET"},
        {{"10152"}, "JA"},
        {.messages = {}, .bescheid = "JA", .version = "1"},
        {.messages = {"10150"}, .bescheid = "ja", .art = "PK", .kennung = "x200"},
        {.messages = {}, .bescheid = "nein", .art = "PK", .kennung = "200"},
        {{"10412", "10150"}, "ja", "INTERNET   "},
        {{"10413", "10414"}, "ja", "INTERNET", key(2998), 291},
        {{"10155"}, "nein", "", key(6)},
        {{"10413", "10155"}, "nein", "", std::string(2998, ' ')},
        {{}, "ja", "INTERNET", " "},
        {.messages = {"10153"}, .bescheid = "ja", .art = "INTERNET", .schluessel = " ", .vorgang = "send-NoSig"},
    };
    for (const auto& c : cases) {
        // Gives the row's index. This works only because c is a reference into the array and not a
        // copy.
        SCOPED_TRACE(&c - cases);
        StepHarness h;
        h.erkl->setVersion(c.version);
        h.erkl->setBescheid(c.bescheid);
        h.erkl->setArtRueckuebermittlung(c.art);
        h.erkl->setSchluesselRueckuebermittlung(c.schluessel);
        h.erkl->setAdresseRueckuebermittlung(std::string(c.adresseLength, 'a'));
        h.data.flags.kennung = c.kennung;
        h.data.flags.vorgang = c.vorgang;

        EXPECT_EQ(h.run(CheckRueckuebermittlung(&h.log)), c.messages.empty() ? code::OK : code::ERRORS_FOUND);
        EXPECT_EQ(h.errorIds(), c.messages);
        // One line for each message, so a row without errors must leave the log empty.
        EXPECT_EQ(h.log.lines.size(), c.messages.size());
        EXPECT_THAT(h.log.lines, testing::Each(testing::Not(testing::HasSubstr("secret"))));
    }
}

TEST(CheckRueckuebermittlung, EachLimitHoldsToTheCharacter) {
    // Within its limit a text counts trimmed, beyond it as given: blanks fill some texts up to their length.
    const auto padded = [](std::string text, std::size_t length, char filler = ' ') {
        // The length must not be below the size of the text, or the unsigned difference wraps
        // around. The text is a copy, so the caller's string stays as it is.
        return text.append(length - text.size(), filler);
    };
    // The rows stand in groups of one below, at and one above a limit: 10 for the art, 2997 for
    // the key, 290 for the address. "INTERNET" with two blanks is still recognised, while with
    // three it is too long and also no longer recognised, hence 10412 and 10150.
    const struct {
        std::string bescheid;
        std::string art;
        std::string schluessel;
        std::size_t adresseLength;
        Ids messages;
    } cases[] = {
        {"ja", padded("INTERNET", 9), "", 0, {}},
        {"ja", padded("INTERNET", 10), "", 0, {}},
        {"ja", padded("INTERNET", 11), "", 0, {"10412", "10150"}},
        {"ja", padded("", 9, 'x'), "", 0, {"10150"}},
        {"ja", padded("", 10, 'x'), "", 0, {"10150"}},
        {"ja", padded("", 11, 'x'), "", 0, {"10412", "10150"}},
        {"nein", padded("", 9), "", 0, {}},
        {"nein", padded("", 10), "", 0, {}},
        {"nein", padded("", 11), "", 0, {"10412", "10150"}},
        {"ja", "INTERNET", padded("secret", 2996, 'k'), 0, {}},
        {"ja", "INTERNET", padded("secret", 2997, 'k'), 0, {}},
        {"ja", "INTERNET", padded("secret", 2998, 'k'), 0, {"10413"}},
        {"nein", "", padded("", 2996), 0, {}},
        {"nein", "", padded("", 2997), 0, {}},
        {"nein", "", padded("", 2998), 0, {"10413", "10155"}},
        {"nein", "", "", 289, {}},
        {"nein", "", "", 290, {}},
        {"nein", "", "", 291, {"10414"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        StepHarness h;
        h.erkl->setBescheid(c.bescheid);
        h.erkl->setArtRueckuebermittlung(c.art);
        h.erkl->setSchluesselRueckuebermittlung(c.schluessel);
        // The address consists of blanks only, so 10414 at 291 shows that its length is taken
        // untrimmed.
        h.erkl->setAdresseRueckuebermittlung(std::string(c.adresseLength, ' '));
        EXPECT_EQ(h.run(CheckRueckuebermittlung(&h.log)), c.messages.empty() ? code::OK : code::ERRORS_FOUND);
        EXPECT_EQ(h.errorIds(), c.messages);
    }
}

}  // namespace
}  // namespace dorv::qim2::test

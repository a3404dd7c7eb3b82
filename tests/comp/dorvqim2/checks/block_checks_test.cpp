#include "comp/dorvqim2/checks/block_checks.h"

#include "comp/dorvqim2/checks/nutzdaten_checks.h"
#include "tests/support/step_fixture.h"
#include "util/latin9.h"

namespace dorv::qim2::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Checks = StepFixture;
using Ids = std::vector<std::string>;

TEST(ListChecks, WantOneBlockAndDistinctTickets) {
    const struct {
        Ids tickets;
        int single;
        int distinct;
    } cases[] = {
        {{}, code::INTERNAL_ERROR, code::INTERNAL_ERROR},
        {{"a"}, code::OK, code::OK},
        {{"a", "A", " a"}, code::SEVERAL_BLOCKS, code::OK},
        {{"", "b", ""}, code::SEVERAL_BLOCKS, code::DUPLICATE_TICKET},
    };
    for (const auto& c : cases) {
        std::vector<boost::shared_ptr<QIMDaten>> blocks;
        for (const std::string& ticket : c.tickets) {
            blocks.emplace_back(boost::make_shared<QIMDaten>(""))->setNutzdatenTicket(ticket);
        }
        StepHarness h;
        h.setBlocks(blocks);
        EXPECT_EQ(h.run(NoSammeldatenAllowed(&h.log)), c.single);
        EXPECT_EQ(h.run(CheckNutzdatenTickets(&h.log)), c.distinct);
        EXPECT_THAT(h.errorIds(), IsEmpty());
    }
}

TEST_F(Checks, TheListChecksRefuseAMissingList) {
    data.setNutzdaten(nullptr);
    EXPECT_EQ(run(NoSammeldatenAllowed(nullptr)), code::INCONSISTENT_STATE);
    EXPECT_EQ(run(CheckNutzdatenTickets(nullptr)), code::INCONSISTENT_STATE);
}

TEST(CheckAuthentification, WantsTheFieldExactlyWhenAuthenticated) {
    const struct {
        bool authenticated;
        const char* value;
        Ids messages;
    } cases[] = {{true, "X", {}}, {true, " \t", {"10442"}}, {false, "X", {"10441"}}, {false, " ", {}}};
    for (const auto& c : cases) {
        StepHarness h;
        h.data.flags.authentifiziert = c.authenticated;
        h.erkl->setWert(h.field("6000021"), c.value);
        EXPECT_EQ(h.run(CheckAuthentification(&h.log, h.field("6000021"))),
                  c.messages.empty() ? code::OK : code::ERRORS_FOUND);
        EXPECT_EQ(h.errorIds(), c.messages);
    }
}

TEST(CheckErklEmpfaenger, WantsTheKnownOfficeOfTheTaxNumber) {
    const struct {
        const char* kind;
        const char* recipient;
        const char* ordNrArt;
        int returnCode;
        Ids messages;
    } cases[] = {
        {" F", " 9901 ", "S", code::OK, {}},
        {"F", "9802", "S", code::ERRORS_FOUND, {"10010"}},
        {"F", "9802", "O", code::OK, {}},
        {"F", "1234", "O", code::INVALID_RECIPIENT, {}},
        {"F", "990x", "S", code::INVALID_RECIPIENT, {"10010"}},
        {"F", "09901", "S", code::INVALID_RECIPIENT, {"10010"}},
        {"F", "+9901", "O", code::INVALID_RECIPIENT, {}},
        {"F", "009901", "O", code::INVALID_RECIPIENT, {}},
        {"F", "99 01", "O", code::INVALID_RECIPIENT, {}},
        {"F", "", "O", code::INVALID_RECIPIENT, {"10422"}},
        {"L", "XA", "S", code::ERRORS_FOUND, {"10422"}},
        {"", "anyone", "S", code::OK, {}},
        // A new case's order key begins with the recipient, whatever its kind; only a tax office is looked up.
        {"L", "99", "O", code::INVALID_RECIPIENT, {"10422"}},
        {"L", "", "O", code::INVALID_RECIPIENT, {"10422"}},
        {"", "", "O", code::INVALID_RECIPIENT, {"10422"}},
        {"X", "99012", "O", code::INVALID_RECIPIENT, {}},
        {"X", "ABCD", "O", code::INVALID_RECIPIENT, {}},
        {"X", "\t1234 ", "O", code::OK, {}},
        {"L", "9901", "O", code::ERRORS_FOUND, {"10422"}},
        {"L", "99", "S", code::ERRORS_FOUND, {"10422"}},
        {"X", "ABCD", " O", code::OK, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipient);
        StepHarness h;
        h.erkl->setEmpfaengerId(c.kind);
        h.erkl->setEmpfaenger(c.recipient);
        h.erkl->setOrdNrArt(c.ordNrArt);
        h.erkl->setStNr(" 9901012345671");
        EXPECT_EQ(h.run(CheckErklEmpfaenger(&h.log)), c.returnCode);
        EXPECT_EQ(h.errorIds(), c.messages);
        const Ids refused{"4 Ungueltiger Eintrag im Empfaenger im NutzdatenHeader"};
        EXPECT_EQ(h.log.lines, c.returnCode == code::INVALID_RECIPIENT ? refused : Ids{});
    }
}

TEST_F(Checks, AnUnknownFieldIsAWarningOnOneLinePerValue) {
    erkl->setWert(QIMIdentifier("a\nb", {1, 1}), "x");
    erkl->setWert(QIMIdentifier("a\nb", {1, 2}), "x");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(&log, meta)), code::OK);
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("3 Unbekanntes Feld \"a b\" - Meta"), log.lines.at(0)));
}

TEST_F(Checks, EveryInsertedFieldIsLoggedAndEndsTheRun) {
    erkl->setWert(field("0100070"), "ABC");
    erkl->setWert(field("6000027"), "901/123/45671");
    erkl->setWert(field("6000016"), "Erika Muster");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(&log, meta)), code::INSERTED_FIELD);
    EXPECT_THAT(log.lines, ElementsAre("4 Nutzdaten enthalten das Feld \"" + field("0100070").getName() +
                                           R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")",
                                       testing::HasSubstr("6000027")));
}

TEST_F(Checks, AFailureOfTheMetaModelIsAHardCode) {
    using namespace mirdakrules_25_0;
    struct : IMetaDatenartVZApp {
        const MetaFeld* findeFeld(std::string_view) const override { throw std::runtime_error("kaputt"); }
        const std::set<std::string>* getSchluessel() const override { std::abort(); }
        const std::string& getName() const override { std::abort(); }
        boost::any getWert(std::string_view) const override { std::abort(); }
        boost::any getWertParams(std::string_view, const std::vector<boost::any>&) const override { std::abort(); }
        const std::vector<const MetaContainer*>& getFormulare() const override { std::abort(); }
    } broken;
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(&log, &broken)), code::INTERNAL_ERROR);
    EXPECT_THAT(log.lines,
                ElementsAre(testing::MatchesRegex("4 Unerwarteter Fehler .* zu \"/Vorsatzdat/.*\" : kaputt")));
}

TEST_F(Checks, EachUnreadableSubAreaIsAFormalError) {
    EXPECT_EQ(run(CheckNotParsableUntersachbereiche(&log)), code::OK);
    EXPECT_EQ(runOnPlainBlock(CheckNotParsableUntersachbereiche(&log)), code::INTERNAL_ERROR);

    const QIMIdentifier id("/A/B/C", {2, 5});
    erkl->addPrivateKennnummer(id, "mine");
    erkl->addNichtParsbarenUntersachbereich(id, "x");
    erkl->addNichtParsbarenUntersachbereich(id, "y");
    EXPECT_EQ(run(CheckNotParsableUntersachbereiche(&log)), code::ERRORS_FOUND);
    EXPECT_THAT(result.getErrors(),
                ElementsAre(ResultEntry{"T1", "C", "5", "2", "x", "mine", "formalePruefung", "keinUsbAngegeben",
                                        "Für das Feld '$C/2.5@x$' wurde kein oder ein ungültiger USB angegeben."_l9},
                            testing::Field(&ResultEntry::untersachbereich, "y")));
}

TEST(CheckNotParsableUntersachbereiche, AFindingShowsTheStartOfALongUnreadableSubArea) {
    // Every field that the sub-area numbers gets a finding with it, so that a long one would be repeated many times.
    const struct {
        std::size_t laenge;
        std::size_t gezeigt;
    } faelle[] = {{1000, 1000}, {1001, 1000}, {100'000, 1000}};
    for (const auto& [laenge, gezeigt] : faelle) {
        StepHarness h;
        const std::string usb = std::string(laenge - 1, '0') + "x";
        h.erkl->addNichtParsbarenUntersachbereich(QIMIdentifier("/A/B/C", {1, 1}), usb);
        EXPECT_EQ(h.run(CheckNotParsableUntersachbereiche(&h.log)), code::ERRORS_FOUND);
        ASSERT_EQ(h.result.getErrors().size(), 1);
        const ResultEntry& entry = h.result.getErrors().front();
        EXPECT_EQ(entry.untersachbereich, usb.substr(0, gezeigt)) << laenge;
        EXPECT_EQ(entry.text, "Für das Feld '$C/1.1@"_l9 + usb.substr(0, gezeigt) +
                                  "$' wurde kein oder ein ungültiger USB angegeben."_l9);
    }
}

}  // namespace
}  // namespace dorv::qim2::test

/*
 * Runs the steps that add derived data to a declaration: tele number, print form of the tax
 * number, case key, return transmission fields and recipient. Each test fills the declaration,
 * runs one step through the harness and looks at what was stored in the declaration, the result or
 * the flags. Where the host takes part, an own standin::Environment is put into the context before
 * the run. Some failures end in an error code, others just in a log line.
 */
#include "comp/dorvqim2/steps/anreicherungen.h"

#include <map>

#include "tests/support/step_fixture.h"

namespace dorv::qim2::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Anreichern = StepFixture;
using Fields = std::map<std::string, std::string>;

TEST_F(Anreichern, TheTeleNumberAvoidsWhatTheHostExcludes) {
    struct : standin::Environment {
        std::set<std::string> getTeleNummerAusschluesse() override { return {"1", "2", "3", "4", "5", "6", "7", "8"}; }
    } choosy;
    ctx = {&choosy, &messages};
    // A single draw could miss an excluded character by chance, so the step runs many times.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(run(AnreichernTeleNummer(nullptr)), code::OK);
        // With 1 to 8 excluded, 9 is the one digit left, because 0 does not occur either; nor does
        // the letter O.
        EXPECT_THAT(erkl->getTeleNummer(), testing::MatchesRegex("[9A-NP-Z]{3}"));
        EXPECT_EQ(result.getTeleNummer(), erkl->getTeleNummer());
    }
}

TEST_F(Anreichern, ThePrintFormIsStoredOnlyWhenTheHostCanMakeIt) {
    // The first field is the source and the second receives the print form. While the source is
    // missing the step succeeds, stores nothing and logs nothing.
    AnreichernDrucksteuernummer step(&log, field("6000026"), field("6000027"));
    EXPECT_EQ(run(step), code::OK);
    EXPECT_FALSE(erkl->hasWert(field("6000027")));
    EXPECT_THAT(log.lines, IsEmpty());

    // The second value cannot be converted. The step then only warns and still returns OK, and the
    // form made from the first value stays in place.
    for (const char* steuernummer : {"9901012345671", "no number"}) {
        erkl->setWert(field("6000026"), steuernummer);
        EXPECT_EQ(run(step), code::OK);
        EXPECT_EQ(erkl->getWert(field("6000027")), "901/123/45671");
    }
    EXPECT_THAT(log.lines, ElementsAre("3 Erzeugung der landesspezifischen Drucksteuernummer fehlgeschlagen."));
}

// Returns a given key whatever the declaration holds, so the tests cover how the step treats a key
// and not how one is built.
struct FixedKey : IOrdnungsbegriff {
    explicit FixedKey(std::string text) : key(std::move(text)) {}
    std::string bildeOrdnungsbegriff(IFlagSource&, QIMErklDaten&, const ProcessingContext&) override { return key; }
    std::string key;
};

TEST(AnreichernOrdnungsbegriff, GivesANewCaseAKeyOfThirteenCharacters) {
    // Kind "O" takes a key of exactly 13 characters: one with 12 or 14 gives INTERNAL_ERROR and
    // nothing is stored. Kind "S" succeeds without storing the key, even though its length would
    // fit.
    const struct {
        const char* ordNrArt;
        const char* key;
        int returnCode;
        const char* stored;
    } cases[] = {
        {"O", "9901BRTN15ABC", code::OK, "9901BRTN15ABC"},
        {"O", "9901BRTN15AB", code::INTERNAL_ERROR, ""},
        {"O", "9901BRTN15ABCD", code::INTERNAL_ERROR, ""},
        {"S", "9901BRTN15ABC", code::OK, ""},
    };
    for (const auto& c : cases) {
        // A new harness for each row, so a key stored by one row cannot satisfy the next.
        StepHarness h;
        h.erkl->setOrdNrArt(c.ordNrArt);
        EXPECT_EQ(h.run(AnreichernOrdnungsbegriff(&h.log, boost::make_shared<FixedKey>(c.key))), c.returnCode) << c.key;
        EXPECT_EQ(h.erkl->getStNr(), c.stored);
        EXPECT_EQ(h.result.getOrdnungsbegriff(), c.stored);
    }
}

// An aggregate, so that a test can name just the members it needs and leave the others empty.
struct Rueckuebermittlung {
    std::string version;
    std::string bescheid;
    std::string art;
    std::string schluessel;
    std::string adresse;
};

/// The fields that are added beside the tele number.
Fields enrich(const Rueckuebermittlung& given) {
    StepHarness h;
    // Starts from an empty declaration, so the fields found afterwards are those the step added.
    h.erkl = boost::make_shared<QIMErklDaten>();
    h.erkl->setTeleNummer("ABC");
    h.erkl->setVersion(given.version);
    h.erkl->setBescheid(given.bescheid);
    h.erkl->setArtRueckuebermittlung(given.art);
    h.erkl->setSchluesselRueckuebermittlung(given.schluessel);
    h.erkl->setAdresseRueckuebermittlung(given.adresse);
    EXPECT_EQ(h.run(AnreichernESt1A(&h.log, h.meta)), code::OK);

    Fields fields;
    for (const auto it = h.erkl->getIterator(); it->hasNext(); it->next()) {
        // The path and the indexes are dropped from the key, which keeps the expected maps short.
        fields[getFeldnameOhnePfad(it->getIdentifier())] = it->getWert();
    }
    // The tele number is expected in each case, so it is checked once here and then removed; the
    // callers need not list it.
    EXPECT_EQ(h.erkl->getWert(h.field("0100070")), "ABC");
    fields.erase("0100070");
    return fields;
}

TEST(AnreichernESt1A, CopiesTheReturnTransmission) {
    // The answer "ja" is stored as "1", and "nein" in the next test as "2".
    EXPECT_EQ(enrich({"2", "ja", "INTERNET", "key", "here"}),
              (Fields{{"0100071", "INTERNET"}, {"0100072", "here"}, {"0100073", "key"}, {"0100076", "1"}}));
    // Empty header values create no fields. With version "1" even a given "ja" is not copied.
    EXPECT_EQ(enrich({"2", ""}), Fields{});
    EXPECT_EQ(enrich({"1", "ja"}), Fields{});
}

TEST(AnreichernESt1A, ReadsTheHeaderAsTheChecksDo) {
    EXPECT_EQ(enrich({" 2", " ja\n"}), (Fields{{"0100076", "1"}}));
    // The kind and the key consist of blanks only, so they count as empty once trimmed.
    EXPECT_EQ(enrich({"2", "nein", " ", "\t "}), (Fields{{"0100076", "2"}}));
    // The checks take the address as given, blanks and all.
    EXPECT_EQ(enrich({.adresse = " "}), (Fields{{"0100072", " "}}));
}

TEST(AnreichernESt1A, SpreadsTheKeyOverThreeFields) {
    const std::string a(999, 'a');
    const std::string b(999, 'b');
    // Longer than 999 on purpose: the third field takes all that is left and is not cut again.
    const std::string rest(1500, 'c');
    EXPECT_EQ(enrich({.schluessel = a}), (Fields{{"0100073", a}}));
    EXPECT_EQ(enrich({.schluessel = a + "b"}), (Fields{{"0100073", a}, {"0100074", "b"}}));
    EXPECT_EQ(enrich({.schluessel = a + b + rest}), (Fields{{"0100073", a}, {"0100074", b}, {"0100075", rest}}));
}

TEST(AnreichernESt1A, CutsTheKeyAfterEach999Characters) {
    // Each piece has its own letter, so a cut that is off by one shows up as a foreign character.
    const std::string whole = std::string(999, 'a') + std::string(999, 'b') + std::string(2, 'c');
    const struct {
        std::size_t length;
        std::vector<std::size_t> pieces;
    } cases[] = {{998, {998}},       {999, {999}},       {1000, {999, 1}},
                 {1997, {999, 998}}, {1998, {999, 999}}, {1999, {999, 999, 1}}};
    for (const auto& [length, pieces] : cases) {
        Fields expected;
        std::size_t begin = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Piece 0 goes to 0100073, piece 1 to 0100074 and piece 2 to 0100075. A key of 1999
            // characters gives 999, 999 and 1; one of 1998 leaves the third field out.
            expected["010007" + std::to_string(3 + i)] = whole.substr(begin, pieces[i]);
            begin += pieces[i];
        }
        EXPECT_EQ(enrich({.schluessel = whole.substr(0, length)}), expected) << length;
    }
}

TEST_F(Anreichern, TheRecipientOfATaxOfficeIsItsState) {
    struct : standin::Environment {
        std::string getLandesEmpfaenger(int bundesland) override { return "state " + std::to_string(bundesland); }
    } echo;
    ctx = {&echo, &messages};
    // For kind "F" the first two of exactly four digits name the state: "9201" gives 92, also with
    // blanks around it. A letter, a sign or a fifth digit gives state 0, for which the host is
    // still asked. Another kind keeps its recipient as it is, blanks included.
    const std::array<const char*, 3> cases[] = {{"F", "9201", "state 92"}, {" F", "\n 9901 ", "state 99"},
                                                {"F", "x901", "state 0"},  {"F", "09201", "state 0"},
                                                {"F", "+9201", "state 0"}, {"X", " BY", " BY"}};
    for (const auto& [kind, recipient, expected] : cases) {
        erkl->setEmpfaengerId(kind);
        erkl->setEmpfaenger(recipient);
        EXPECT_EQ(run(AnreichernEmpfaenger(&log)), code::OK);
        EXPECT_EQ(data.flags.empfaenger, expected);
        EXPECT_EQ(data.flags.empfaengerId, "L");
        // The derived recipient goes into the flags only; the declaration keeps the text it was
        // given.
        EXPECT_EQ(erkl->getEmpfaenger(), recipient);
    }
}

TEST_F(Anreichern, ThereIsNoRecipientWithoutABlock) {
    setBlocks({});
    EXPECT_EQ(run(AnreichernEmpfaenger(&log)), code::INTERNAL_ERROR);
    // The step fails before it touches the flags.
    EXPECT_EQ(data.flags.empfaengerId, "");
    EXPECT_THAT(log.lines, Contains("4 Es liegen keine Nutzdaten vor"));
}

}  // namespace
}  // namespace dorv::qim2::test

/*
 * These tests follow single values through the formal pass: first whether their place is allowed,
 * then whether their text is well formed, and what the rules may read afterwards. A rejected value
 * leaves a finding in the sink and raises no index bound; an accepted one can be read from state
 * under its running number. The last test uses the iterator wrapper directly and reads past its
 * end.
 */
#include "rules/run/feld_werte_iterator_wrapper.h"
#include "tests/support/run_harness.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using FormalPass = RunFixture;

// The greatest int makes it plain if a rejected index still reaches a bound, and it leaves no room
// for adding one.
constexpr int HUGE_INDEX = std::numeric_limits<int>::max();

TEST(Structure, AValueAtAWrongPlaceIsReportedAndRaisesNoBound) {
    // A value that is wrong in several ways gets one finding. {2, -1} is reported for its row,
    // although {2, 100} shows that a first index of 2 is too large, and that second value is not
    // reported for its row or its participant. says defaults to "", which HasSubstr finds in every
    // text.
    const struct {
        const char* field;
        Indizes indices;
        int usb;
        const char* key;
        bool logged;
        const char* says = "";
    } cases[] = {
        {"Betrag",
         {1, 1, 1},
         -2,
         "falscheAnzahlIndices",
         true,
         "'/Haupt/Betrag' wurden 3 Indices spezifiziert, aber 2"},
        {"Betrag", {}, -2, "falscheAnzahlIndices", true},
        {"Betrag", {0, 1}, -2, "zuKleineLfdNummer", false},
        {"Betrag", {2, -1}, -2, "zuKleineZeile", false},
        {"Betrag", {2, 100}, 1, "zuGrosseLfdNummer", true},
        {"Betrag", {1, 100}, -2, "zuGrosseZeile", true, "'$/Haupt/Betrag/1.100$'"},
        {"PBetrag", {1, HUGE_INDEX}, 1, "zuGrosseZeile", true},
        {"Teilbetrag", {1, 0, 0}, -2, "zuKleineKontextnummer", false, "'/Haupt/Posten' wurde mit 0 spezifiziert"},
        {"Teilbetrag", {1, 6, 1}, -2, "zuGrosseKontextnummer", true, "mit 6 spezifiziert, es sind aber maximal 5 "},
        {"Betrag", {1, 1}, 1, "usbAngegebenBeiMaxUsbNull", true},
        {"PBetrag", {1, 1}, -2, "keinUsbAngegeben", true},
        {"PBetrag", {1, 1}, 0, "zuKleinerUsb", false},
        {"PBetrag", {1, 1}, 100000, "zuGrosserUsb", true},
        {"999", {1, HUGE_INDEX}, HUGE_INDEX, "feldUnbekannt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        RunHarness run;
        run.set(c.field, "1,00", c.indices, c.usb);
        run.checkAll();

        // ASSERT is needed because findings[0] is read right after it.
        ASSERT_THAT(run.sink.ids(), ElementsAre(c.key));
        EXPECT_THAT(run.sink.findings[0], testing::FieldsAre(true, "formalePruefung", c.key, testing::_,
                                                             run.sink.findings[0].field, HasSubstr(c.says), 1));
        EXPECT_EQ(run.logger.lines.front().starts_with("info: Feld <"), c.logged);
        // The bounds must stay at 0 even for HUGE_INDEX, since the rejected value is the only one
        // in the run.
        EXPECT_EQ(run.state->getMaxZeilenIndex(), 0);
        EXPECT_EQ(run.state->getMaxIndex(0), 0);
        EXPECT_THAT(run.state->getIdentifierListe(), IsEmpty());
    }
}

TEST_F(FormalPass, ValuesAtTheBoundsReachTheRules) {
    set("Betrag", "1,00", {1, 99});
    set("Teilbetrag", "2,00", {1, 5, 9});
    set("PName", "Jürgen"_l9, {1, 1}, 99999);
    // Row 99, group 5 and participant 99999 are the highest places allowed; 100, 6 and 100000 are
    // rejected in the table above.
    checkAll();

    EXPECT_THAT(sink.ids(), IsEmpty());
    EXPECT_EQ(state->getWert(IdentifierImpl("Betrag", 1, 99, -2)), "1,00");
    EXPECT_EQ(state->getWert(IdentifierImpl("Teilbetrag", {1, 5, 9}, -2)), "2,00");
    EXPECT_EQ(state->getWert(IdentifierImpl("PName", 1, 1, 1)), "Jürgen"_l9);
}

TEST(Value, ABadlyFormedOneIsReportedOnceAndNotEvaluable) {
    // Each value gets the key of the first test it fails. " \x01" also starts with a blank but is
    // reported for its character, and " a " is reported for the leading blank, not the trailing
    // one. The last value has 100000 characters as written and 99999 once its line end is folded,
    // yet its key differs from that of 99999 plain letters.
    const std::pair<std::string, const char*> cases[] = {
        {"", "feldLeer"},
        {" \x01", "ZeichenNichtImZeichensatz"},
        {" a ", "fuehrendesBlank"},
        {"a ", "nachfolgendesBlank"},
        {std::string(99999, 'a'), "stringZuLang"},
        {std::string(99998, 'a') + "\r\n", "wertZuLang"},
    };
    const IdentifierImpl notiz("Notiz", 1, 1, -2);
    for (const auto& [value, key] : cases) {
        for (const int kind : {regelart::ALLE, regelart::HINWEIS}) {
            SCOPED_TRACE(key);
            RunHarness run;
            run.modus.regelart = kind;
            run.set("Notiz", value);
            run.checkAll();

            // With HINWEIS no error is reported, so the expected list has length 0. The value is
            // still kept from the rules, as the next two lines show.
            EXPECT_EQ(run.sink.ids(), std::vector<std::string>(kind == regelart::ALLE ? 1 : 0, key));
            EXPECT_TRUE(run.state->istNichtAuswertbar(notiz));
            EXPECT_FALSE(run.state->istVorhanden(notiz));
        }
    }
}

TEST_F(FormalPass, LineEndsAreFoldedAndThePresentationIsConverted) {
    modus.darstellungsInformation.setWert("DezimalTrenner", ".");
    set("Notiz", "a\r\nb\rc");
    set("Summe", "1.50");
    checkAll();

    // Only the pair \r\n becomes \n; a lone \r stays.
    EXPECT_EQ(state->getAnzeigeWert(IdentifierImpl("Notiz", 1, 1, -2)), "a\nb\rc");
    EXPECT_EQ(state->getAnzeigeWert(IdentifierImpl("Summe", 1, 1, -2)), "1.50");
    // The rules read the number with a comma, while the display value above keeps the point in
    // which it was written.
    EXPECT_EQ(state->getWert(IdentifierImpl("Summe", 1, 1, -2)), "1,50");
}

TEST_F(FormalPass, TheLaterOfTwoNamesForOnePlaceWins) {
    set("Name", "by path");
    // This second entry is written into daten under the short name, beside the one made by set.
    // Both mean the same place, and the later one counts.
    daten.setWert(IdentifierImpl("Name", 1, 1, -2), "by name");
    checkAll();
    EXPECT_EQ(state->getWert(IdentifierImpl("Name", 1, 1, -2)), "by name");
}

TEST_F(FormalPass, AnUnknownNameIsReportedOnceAndLast) {
    set("!b", "x", {1, 2, 3}, 4);
    set("!b", "x", {1, 1}, 5);
    set("!a", "x");
    set("Name", "");
    checkAll();
    // Name was set last but is reported first, and the unknown names follow in sorted order. !b
    // occurs at two places and gives one finding, with its indices and participant set to 0.
    EXPECT_THAT(sink.summary(), ElementsAre("feldLeer /Haupt/Angaben/Name@-2@1@1", "feldUnbekannt !a@-2@0@0",
                                            "feldUnbekannt !b@0@0@0@0"));
}

TEST_F(FormalPass, AnUnknownNameCannotBreakALogLine) {
    set("a\r\nb", "x");
    checkAll();
    // In the log \r and \n each turn into a blank, so the entry stays on one line. The finding's
    // own text, checked below, keeps the name as it was given.
    EXPECT_THAT(logger.lines, Contains(StartsWith("info: Feld <a  b/0.0> hat formalen Fehler feldUnbekannt: Das Feld "
                                                  "'$<fieldName>$' wird")));
    EXPECT_THAT(sink.findings.at(0).text, StartsWith("Das Feld '$a\r\nb/0.0$' wird"));
}

TEST(FeldWerteIteratorWrapper, RefusesToReadPastTheEnd) {
    DatenImpl daten;
    RecordingLogger logger{"error"};
    // Without a logger the read still throws; there is just no line written. The single line
    // expected below therefore comes from the second wrapper.
    EXPECT_THROW(FeldWerteIteratorWrapper(nullptr, daten.getIterator()).aktuellesElement(), std::runtime_error);
    EXPECT_THROW(FeldWerteIteratorWrapper(&logger, daten.getIterator()).aktuellesElement(), std::runtime_error);
    EXPECT_THAT(logger.lines, ElementsAre(testing::MatchesRegex(
                                  "error: Es wird versucht .* @[0-9a-f]+ abzufragen, .* ist nicht gueltig\\.")));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

/*
 * Checks the debug output that writes a validation run as an XML test case. Two wrappers sit
 * between the rules and the real data and sink: they forward calls and record the field names and
 * findings. A Testfall bundles pointers to these wrappers and to the conditions, mode and logger.
 * TestfallAusgabe writes it when it goes out of scope, so everything reported up to then is
 * included. The output contains field names but not the values, and its own failures must not
 * disturb the run.
 */
#include "rules/log/testfall_ausgabe.h"

#include <gmock/gmock.h>

#include "rules/api/daten_impl.h"
#include "rules/api/validierungs_modus.h"
#include "rules/log/testfall_text.h"
#include "tests/support/recording_logger.h"
#include "tests/support/recording_sink.h"
#include "tests/support/test_datenart.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string KOPF = "debug: Validierungsergebnis (test_99_2015 1.0): ";

TEST(FormatiereIdentifier, PutsEachIndexBehindItsStep) {
    // The leading brackets hold the sub-area and stay empty for -2. With fewer indices than steps
    // the last of two goes to the last step, so {1, 5} gives A[1]/B[]/C[5], while a lone index
    // goes to the first. Surplus indices get brackets of their own.
    const std::pair<IdentifierImpl, const char*> cases[] = {
        {{"/A/B/C", {1, 2, 3}, -2}, "/[]/A[1]/B[2]/C[3]"}, {{"/A/B/C", {1, 5}, -2}, "/[]/A[1]/B[]/C[5]"},
        {{"/A/B/C", {4}, -2}, "/[]/A[4]/B[]/C[]"},         {{"/A/B/C/D", {1, 2, 3}, 0}, "/[0]/A[1]/B[2]/C[3]/D[]"},
        {{"/X/Y", {1, 1}, 2}, "/[2]/X[1]/Y[1]"},           {{"/X", {1, 2}, -2}, "/[]/X[1]/[2]"},
        {{"999", {1, 1}, -2}, "/[]/999[1]/[1]"},           {{"", {1, 1}, -2}, "/[]/[1]/[1]"},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(formatiereIdentifier(id), text);
    }
}

TEST(MaskiereXml, LeavesNoMarkupLineBreakTabOrControlCharacter) {
    // A parser would read a tab in an attribute as a blank.
    EXPECT_EQ(maskiereXml("a&\"'<>\r\n\x01\t\xfc"), "a&amp;&quot;&apos;&lt;&gt;&#13;&#10;?&#9;\xfc");
}

struct Ausgabe : testing::Test {
    // Without felder the run counts as checkAll, with it as check. The result points into the
    // fixture, so later changes to its members show up in the output.
    Testfall testfall(const IdentifierMenge* felder = nullptr) {
        return {&datenWrapper, &ergebnisWrapper, felder, &bedingungen, &modus, &logger, &datenart.meta()};
    }

    TestDatenart datenart;
    DatenImpl daten;
    RecordingSink sink;
    DatenWrapper datenWrapper{&daten};
    ErgebnisWrapper ergebnisWrapper{&sink};
    ApplikationsBedingungen bedingungen;
    ValidierungsModus modus{.aktuellesDatum = boost::gregorian::date(2016, 3, 15)};
    RecordingLogger logger;
};

TEST_F(Ausgabe, OnlyRecordedNamesBetweenDollarSignsAreReplaced) {
    // Both have the same display name.
    datenWrapper.getFeldname(IdentifierImpl("/<", {1, 2, 3}, -2));
    // The first recording wins: the result contains the middle index 2, not 9.
    datenWrapper.getFeldname(IdentifierImpl("/<", {1, 9, 3}, -2));
    EXPECT_EQ(ersetzeFeldnamen(datenWrapper, "/</1.3$/</1.3$ $other$ $$"), "/</1.3$/[]/&lt;[1]/[2]/[3]$ $other$ $$");
}

TEST_F(Ausgabe, TheWrappersForwardAllButNewValues) {
    const IdentifierImpl id("F", 1, 1, -2);
    // A value set through the wrapper does not reach daten, whereas the findings below do reach
    // the sink.
    datenWrapper.setWert(id, "lost");
    daten.setWert(id, "kept");
    EXPECT_EQ(datenWrapper.getWert(id), "kept");

    ergebnisWrapper.fuegeFehlerEin("R", "1", id.clone(), id.clone(), "", WERT_FEHLER);
    ergebnisWrapper.fuegeHinweisEin("R", "2", id.clone(), id.clone(), "", WERT_FEHLER);
    EXPECT_THAT(sink.ids(), ElementsAre("1", "2"));
    EXPECT_EQ(ergebnisWrapper.getAnzahl(WERT_FEHLER), 1);
}

TEST_F(Ausgabe, AFullCheckIsWrittenEvenWhenItThrows) {
    const IdentifierImpl id("/A/B", 1, 2, 3);
    daten.setWert(id, "secret");
    try {
        // Must be created before the findings are reported and inside the try block: its
        // destructor writes during unwinding, when all of them are recorded.
        const TestfallAusgabe ausgabe(testfall());
        // Asking for the name also records it, which is what allows the text between the dollar
        // signs to be replaced later.
        const std::string text = "'$" + datenWrapper.getFeldname(id) + "$' < 0";
        ergebnisWrapper.fuegeFehlerEin("R", "1", id.clone(), id.clone(), text, WERT_FEHLER);
        ergebnisWrapper.fuegeHinweisEin("S", "2", id.clone(), id.clone(), "", 5);
        throw std::runtime_error("in a rule");
    } catch (const std::runtime_error&) {
    }
    // The whole output is one log line. The value secret does not appear in it, only its field,
    // and category 5 is written as AUSLASSUNGS_FEHLER.
    EXPECT_THAT(
        logger.lines,
        ElementsAre(KOPF +
                    R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="checkAll">)"
                    R"(<Modus pruefungsart="gesamtPruefung" regelart="ALLE" aktuellesDatumFuerTest="15.03.2016"/>)"
                    R"(<Daten><Feld name="/[3]/A[1]/B[2]"/></Daten><Ergebnis>)"
                    R"(<Fehler name="/[3]/A[1]/B[2]" meldungsart="Fehler" id="1" regel="R")"
                    R"( kategory="WERT_FEHLER" fehlerText="&apos;$/[3]/A[1]/B[2]$&apos; &lt; 0"/>)"
                    R"(<Fehler name="/[3]/A[1]/B[2]" meldungsart="Hinweis" id="2" regel="S")"
                    R"( kategory="AUSLASSUNGS_FEHLER" fehlerText=""/></Ergebnis></Testfall>)"));
}

TEST_F(Ausgabe, APartialCheckListsItsFieldsConditionsAndSettings) {
    const IdentifierImpl id("/A/B", 1, 0, -2);
    const IdentifierMenge felder{&id};
    bedingungen["a&b"] = nullptr;
    modus.darstellungsInformation.setWert("DezimalTrenner", ".");
    // The output shows the third argument, escaped as &quot;, instead of F, and a warning is
    // logged.
    modus.darstellungsInformation.setWert("WertWahr", "F", "\"");
    // A number without a known name leaves the attribute empty.
    modus.pruefungsart = 3;
    modus.regelart = regelart::FEHLER;

    EXPECT_THAT(erzeugeTestfallXml(testfall(&felder)),
                HasSubstr(R"( methodName="check"><Feld name="/[]/A[1]/B[0]"/><ApplBed appl="a&amp;b"/>)"
                          R"(<DarstellungsInfo DezimalTrenner="." WertWahr="&quot;" />)"
                          R"(<Modus pruefungsart="" regelart="FEHLER" )"));
    EXPECT_THAT(logger.lines, ElementsAre(testing::StartsWith("warn: Die DarstellungsInformation 'WertWahr' wurde")));

    logger.lines.clear();
    // With the warn level off, the same setting must produce no line.
    logger.enabled.erase("warn");
    erzeugeTestfallXml(testfall(&felder));
    EXPECT_THAT(logger.lines, IsEmpty());
}

TEST_F(Ausgabe, NothingIsWrittenWithoutTheDebugLevel) {
    logger.enabled.erase("debug");
    schreibeTestfall(testfall());
    EXPECT_THAT(logger.lines, IsEmpty());
}

TEST_F(Ausgabe, AFailureOfTheOutputNeverLeavesIt) {
    // Fails while the data are being listed, in the middle of building the XML. The line logged
    // instead does not contain the text of the exception.
    struct : DatenImpl {
        std::unique_ptr<IDatenIterator> getIterator() override { throw std::logic_error("data"); }
    } brokenData;
    datenWrapper = DatenWrapper(&brokenData);
    schreibeTestfall(testfall());
    EXPECT_THAT(logger.lines, ElementsAre(KOPF + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: "));

    // Here even writing the line fails. An exception leaving a destructor would normally end the
    // program, so it has to be swallowed inside.
    struct : RecordingLogger {
        void debug(const std::string&) override { throw std::logic_error("logger"); }
    } brokenLogger;
    Testfall fall = testfall();
    fall.logger = &brokenLogger;
    EXPECT_NO_THROW(TestfallAusgabe{fall});
}

}  // namespace
}  // namespace mirdakrules_25_0::test

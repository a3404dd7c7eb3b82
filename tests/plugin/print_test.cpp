// Printing through the built library and the stand-in engine.

#include <gmock/gmock.h>

#include "host/print2/format_state.h"
#include "host/print2/print_engine.h"
#include "talv_2015/meta/meta.h"
#include "tests/plugin/loaded_plugin.h"
#include "tests/support/declaration_xml.h"
#include "util/latin9.h"
#include "util/strings.h"

namespace dorv::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A declaration that has been processed, whatever the findings.
struct PrintCase : Case {
    // The flags are set before run(), so reading and processing already work on them. The code
    // that run() returns is dropped: a refused declaration can still be printed, which the
    // short-year test relies on.
    PrintCase(const standin::Plugin& plugin, std::string xml, const standin::Flags& flags = {})
        : Case(plugin, std::move(xml)) {
        data.flags = flags;
        run();
    }

    /// The text, or the code of the failure.
    std::string print(print2::PrintOptions options = {}) {
        // A new engine per call means that a success leaves exactly one printout, and clearing the
        // log leaves only the lines of this print. A failure comes back as text too, so callers
        // compare one string either way.
        print2::PrintEngine engine(std::move(options));
        log.lines.clear();
        const int resultCode = service->print(data, &environment, &engine);
        EXPECT_EQ(engine.getPrintouts().size(), resultCode == code::OK ? 1 : 0);
        if (resultCode != code::OK) {
            return std::to_string(resultCode);
        }
        fileName = engine.getPrintouts().at(0).fileName;
        return engine.getPrintouts().at(0).text;
    }

    std::string fileName;
};

// The value goes unescaped between single quotes, so the caller writes special characters as
// references. The row comes before the form number: a fourth argument is needed only for a second
// form.
std::string fieldXml(const std::string& number, const std::string& value, int row = 1, int formNumber = 1) {
    return "<Feld nr='" + number + "' lfdNr='" + std::to_string(formNumber) + "' index='" + std::to_string(row) +
           "' wert='" + value + "'/>";
}

std::string traderWith(const std::string& fields) {
    return edited(example("sole_trader"), "</Jahressteuererklaerung>", fields + "</Jahressteuererklaerung>");
}

using Printing = LoadedPlugin;

TEST_F(Printing, GivesTheHeadAndThenEachValueWithLineAndLabel) {
    PrintCase c(plugin, traderWith(fieldXml("6000028", "Berater") + fieldXml("6000033", "0891")));
    const std::string text = c.print();
    const std::string inOrder[] = {
        "Finanzamt Musterstadt | Steuernummer 901/123/45671\n",
        "Telenummer: " + c.success("Telenummer") + "\n",
        "2015 Seite 1 von 1\nVersicherung\nMit meiner Unterschrift",
        "hat mitgewirkt:\nBerater | Telefon: 0891\nEin Ausdruck ist für das Finanzamt bestimmt!\nJürgen Müller\n\n"_l9,
        "Anlage TALV",
        "\nZeile 6 | Rechtsform des Betriebs | Sonstige(r) Einzelgewerbetreibende(r)",
        "\nZeile 14 | Umsatzsteuerpflichtige Betriebseinnahmen | 148200,00 | Kz 112: 148200,00 | Sachbereich (Kz 99): 20\n",
        "Zeile 19 | Private Kfz-Nutzung | 1800,00 | Kz 106: 1800,00\n",
        "Anlage AVTALV",
        "\nZeile 12 | Eintrag 1 | AfA | 2000,00\n",
        "\n\nZeile 12 | Eintrag 2 | Bezeichnung | Kantenanleimmaschine\n",
        "\nZeile 12 | Summe AfA | 2900,00",
        "Ende des Ausdrucks",
    };
    std::size_t position = 0;
    for (const std::string& piece : inOrder) {
        // The search resumes at the start of the previous match, not behind it, so a piece that
        // ends in a line break can share it with the next one.
        position = text.find(piece, position);
        ASSERT_NE(position, std::string::npos) << piece << "\nin\n" << text;
    }
    // With default flags none of the marks for draft, test case, hash or time may show;
    // FollowsTheRequestAndTheEnginesMode expects them once the flags are set.
    EXPECT_THAT(text, Not(testing::ContainsRegex("Anlage (SZE|SE|Vorsatzdat)|Testfall|Entwurf|Hashcode|Uhr|nicht f")));
    // The year 2015 followed by the number 9901012345671, which the head shows as 901/123/45671.
    EXPECT_EQ(c.fileName, "20159901012345671.pdf");
    // The absent setting is logged but does not stop the print, and nothing else reaches the
    // warning level.
    EXPECT_THAT(c.log.lines, ElementsAre("4 Die Einstellung \"test.druckvorlage\" konnte nicht ausgelesen werden"));
    EXPECT_EQ(c.print(), text);
}

// Each field used here gets a unique value "#n#", where n is its position both in the declaration
// and in the expected list. The print is then read back and sorted by n, so a missing or repeated
// value, or a wrong line, row or participant, shows up as a difference.
TEST_F(Printing, ShowsEveryValueOnceAndWithItsParticipant) {
    using namespace dorv_77_2015::test;
    Declaration declaration;
    std::vector<std::string> expected;
    for (const auto& feld : dorv_77_2015::getMetaInstanz()->getFelder()) {
        if (feld.getVordruckZeilennummer() == "0") {
            continue;
        }
        // Participant 10 is given before 9, so the headings checked at the end show an order by
        // number: neither the given order nor a text comparison would put 9 first.
        for (const int participant : feld.hatUSB() ? std::vector{10, 9} : std::vector{NO_PARTICIPANT}) {
            // First and last row only; for a field with a single row the set folds both into one.
            for (const int row : std::set{1, feld.getMaxZeile()}) {
                const std::string value = "#" + std::to_string(declaration.size()) + "#";
                declaration.push_back({feld.getName(), value, participant, row});
                expected.push_back("Zeile " + std::string(feld.getVordruckZeilennummer()) +
                                   (feld.hatUSB() ? " | Beteiligter " + std::to_string(participant) : "") +
                                   (feld.getMaxZeile() > 1 ? " | Eintrag " + std::to_string(row) : ""));
            }
        }
    }
    // Added after the loop so that it does not shift the numbers; its value lacks the # that the
    // reading below looks for.
    declaration.push_back({.field = "Zeitraum", .value = "2015", .form = "Vorsatzdat"});

    std::vector<std::string> printed(expected.size());
    std::string headings;
    for (const std::string& line : util::split(PrintCase(plugin, flatXml(declaration)).print(), "\n")) {
        const std::size_t value = line.find(" | #");
        if (line.starts_with("Zeile") && value != std::string::npos) {
            // For "Zeile 12 | Eintrag 1 | AfA | #7#" stoul stops at the second # and gives 7. The
            // search for the previous separator starts before the value's own, which cuts off the
            // label and leaves "Zeile 12 | Eintrag 1". Appending instead of assigning makes a
            // value that is printed twice differ from the expected text.
            printed.at(std::stoul(line.substr(value + 4))) += line.substr(0, line.rfind(" | ", value - 1));
        } else if (line.starts_with("=")) {
            headings += util::trim(line, "= ") + ",";
        }
    }
    EXPECT_EQ(printed, expected);
    // Each participant heading precedes its form, and one form goes through both participants
    // before the next form begins.
    EXPECT_EQ(util::replaceAll(util::replaceAll(headings, "Anlage ", ""), "Beteiligter ", ""),
              "TALV,AVTALV,SZE,9,SE,10,SE,9,AVSE,10,AVSE,9,ER,10,ER,");
}

TEST_F(Printing, ShowsValuesAsTheyStandAndWhereverTheyStand) {
    const std::string longText(401, 'x');
    // A placeholder in a value must come out literally. A line break and character 155 each turn
    // into a blank, so the text cannot start a line of its own. The other fields stand in unusual
    // places: a second row, a second form, 6300001 outside a Usb element and 6000025 inside one.
    const std::string xml =
        traderWith(fieldXml("6000011", "${export.meta.telenummer}") + fieldXml("6000022", "a&#10;Zeile 1&#155;b") +
                   fieldXml("6003121", longText) + fieldXml("6000017", "second row", 2) +
                   fieldXml("6000017", "second form", 1, 2) + fieldXml("6300001", "no participant") + "<Usb nr='3'>" +
                   fieldXml("6000025", "stray participant") + "</Usb>");
    const std::string text = PrintCase(plugin, edited(xml, "(C) 2016", "${k_11}")).print();
    EXPECT_THAT(text, AllOf(HasSubstr("Vorname | ${export.meta.telenummer}\n"),
                            HasSubstr("ller ${export.meta.telenummer}\n"), HasSubstr("${k_11} Beispielbuchhaltung"),
                            HasSubstr("| a Zeile 1 b\n"), HasSubstr("\n" + longText + "\n")));
    // A value in an odd place must not get lost, and a missing participant must not appear as the
    // number -2.
    EXPECT_THAT(text, AllOf(HasSubstr("second row"), HasSubstr("second form"), HasSubstr("no participant"),
                            HasSubstr("Beteiligter 3 | Ort | stray participant"), Not(HasSubstr("Beteiligter -2"))));
}

TEST_F(Printing, NeverShowsTheKeyForSendingTheNoticeBack) {
    PrintCase c(plugin,
                edited(example("sole_trader"), "<Rueckuebermittlung bescheid=\"nein\"/>",
                       "<Rueckuebermittlung bescheid='ja'><ArtRueckuebermittlung>INTERNET</ArtRueckuebermittlung>"
                       "<SchluesselRueckuebermittlung>GEHEIM</SchluesselRueckuebermittlung></Rueckuebermittlung>"));
    // The key has to be in the data, or its absence from the print would prove nothing.
    ASSERT_THAT(c.written(), HasSubstr("wert=\"GEHEIM\""));
    // Tracing is switched on for the print, and the entry line expected below shows that it took
    // place, so an empty log cannot satisfy the check for the key.
    c.log.lowestLevel = LEVEL_TRACE;
    EXPECT_THAT(c.print(), AllOf(HasSubstr("Schreinerei"), Not(HasSubstr("GEHEIM"))));
    EXPECT_THAT(c.log.lines, Contains(HasSubstr("Einstieg >>dorv::talv::TALVVorbereitung::evaluate")));
    EXPECT_THAT(c.log.lines, Not(Contains(HasSubstr("GEHEIM"))));
}

TEST_F(Printing, FollowsTheRequestAndTheEnginesMode) {
    standin::Flags flags;
    flags.authentifiziert = flags.testfall = flags.vorschau = true;
    flags.uebermittlungszeitpunkt = "20160216134501";
    flags.hashcode = "c0ffee";
    PrintCase c(plugin, example("partnership"), flags);
    EXPECT_THAT(c.print(), AllOf(HasSubstr("Ordnungsbegriff " + c.success("Ordnungsbegriff")),
                                 HasSubstr("nicht für das Finanzamt"_l9), HasSubstr("\n16.02.2016 13:45:01 Uhr\n"),
                                 HasSubstr("*** Entwurf ***"), HasSubstr("*** Testfall ***"), HasSubstr("c0ffee"),
                                 HasSubstr("Hinweis bei Authentifizierung\nDie Gewinnermittlung wird")));
    // Same data and flags, other engine options: both wordings that mention "das Finanzamt"
    // disappear, and a variable handed in through the options reaches the text.
    EXPECT_THAT(c.print({.client = "server",
                         .printMode = print2::PRINT_MODE_DEBUG,
                         .debugVariables = {{"export.meta.fusstext", "from outside"}}}),
                AllOf(Not(HasSubstr("das Finanzamt")), HasSubstr("*** Debugversion ***"), HasSubstr("from outside")));
}

// Printing does not depend on processing, which would have refused all but "2015" and " 2015 ".
TEST_F(Printing, ShowsAsMuchOfTheShortYearAsThePeriodHolds) {
    // Once blanks at the ends are dropped, the short year is what follows the first two
    // characters: "201" leaves "1", " 2015 " leaves "15", and two characters or fewer leave
    // nothing, yet the print succeeds.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"1", ""}, {" 1", ""}, {"15", ""}, {"201", "1"}, {"2015", "15"}, {" 2015 ", "15"},
    };
    for (const auto& [period, shortYear] : cases) {
        PrintCase c(plugin, edited(example("sole_trader"), ">2015<", std::string(">") + period + "<"));
        EXPECT_THAT(c.print(), HasSubstr(std::string("| Jahr ") + shortYear + " | Vorgang 01 |"))
            << '"' << period << '"';
    }
}

TEST_F(Printing, LogsToItsOwnServiceAfterANewerOneIsGone) {
    PrintCase c(plugin, example("sole_trader"));
    // Creates a second service with its own log and destroys both at once. If the library kept
    // only the newest log for all services, the line expected below would not reach c.log.
    std::make_unique<Case>(plugin, "").reset();
    c.log.lowestLevel = LEVEL_DEBUG;
    c.print();
    EXPECT_THAT(c.log.lines, Contains("1 Ausdruck gilt als nicht signiert"));
}

// A working page description with one template for four fields. Its alternatives differ in their
// condition, and each value of a field prints one line from one of them.
constexpr char SMALL_TEMPLATE[] = R"(<?xml version="1.0"?>
<dorvprint>
  <konfiguration name="swhersteller">
    <komponente name="FormatTemplateRenderer"><variable varname="benutzeKomponenten" varstringwert="A"/></komponente>
    <komponente name="A" klassenname="ErklIteratorAttendant"/>
  </konfiguration>
  <fixierungen/>
  <laufdaten>
    <feld vorlageRef="v" id="/TALV/AnlTALV801/6000017"/>
    <feld vorlageRef="v" id="/TALV/AnlTALV801/6000603"/>
    <feld vorlageRef="v" id="/AVTALV/AnlTALVAnlV811/6007351"/>
    <feld vorlageRef="v" id="/SE/SE_Beteiligter/6300001"/>
  </laufdaten>
  <formatvorlagen><bedingtevorlage name="v"><alternativen>
    <alternative><bedingung auswerten="Bedingung_hatUSB_hatKennzahl"/>
      <vorlage><HaruDruckText inhalt="participant ${feld.kz}"/></vorlage></alternative>
    <alternative><bedingung auswerten="Bedingung_hatKennzahl_istSachbereichswechsel"/>
      <vorlage><HaruDruckText inhalt="new area ${feld.kz}"/></vorlage></alternative>
    <alternative><bedingung auswerten="Bedingung_hatKennzahl_keinSachbereichswechsel"/>
      <vorlage><HaruDruckText inhalt="same area ${feld.kz}"/></vorlage></alternative>
    <alternative><bedingung auswerten="Bedingung_hatMZI_1"/>
      <vorlage><HaruDruckText inhalt="first row ${unset}${open"/></vorlage></alternative>
    <alternative><bedingung auswerten="Bedingung_variablenWert" varname="feld.wert" varstringwert="Musterstadt" negiert="ja"/>
      <vorlage><HaruDruckText inhalt="feld.wert"/></vorlage></alternative>
  </alternativen></bedingtevorlage></formatvorlagen>
</dorvprint>)";

/// The text or the failure code, and the last line of the log.
std::pair<std::string, std::string> printWith(const std::string& pageDescription) {
    // As in LoadedPlugin the factories come before the library, but here they carry a setting that
    // replaces the embedded page description, so the fixture cannot be used.
    const standin::Factories factories(standin::SettingsMap{{"test.druckvorlage", pageDescription}});
    standin::Plugin plugin(TALV_PLUGIN);
    plugin.initialize();
    PrintCase c(plugin, traderWith("<Usb nr='1'>" + fieldXml("6300001", "Partner") + "</Usb>"));
    const std::string text = c.print();
    return {text, c.log.lines.empty() ? "" : c.log.lines.back()};
}

// The first two fields print the area lines with 100 and 103. Field 6007351 has two rows: the
// first meets Bedingung_hatMZI_1, where the undefined ${unset} becomes empty and the unclosed
// ${open stays as text. The second falls to the negated comparison, which holds because its value
// is not "Musterstadt", and the bare feld.wert prints the value itself.
TEST(ExternalTemplate, RunsTheConditionsThatTheEmbeddedOneOnlyCreates) {
    EXPECT_THAT(
        printWith(SMALL_TEMPLATE),
        testing::Pair("new area 100\nsame area 103\nfirst row ${open\nKantenanleimmaschine\nparticipant 010\n", ""));
}

// Each row changes SMALL_TEMPLATE in one respect. The two codes do not simply separate structure
// from names: Bedingung_arithmetisch counts as an invalid template, Bedingung_hatMZI_2 as an
// unknown class. TALVVorbereitung occurs in the library, as its trace line shows, yet is unknown
// in the place of ErklIteratorAttendant.
TEST(ExternalTemplate, FailsWithACodeAndALogLineWhenItIsBroken) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"<?xml", "/no/such/file", print2::INVALID_TEMPLATE},
        {"</dorvprint>", "", print2::INVALID_TEMPLATE},
        {"<dorvprint>", "<!DOCTYPE dorvprint SYSTEM '/etc/passwd'><dorvprint>", print2::INVALID_TEMPLATE},
        {"\"1.0\"", "'1.0' encoding='none'", print2::INVALID_TEMPLATE},
        {"swhersteller", "other", print2::INVALID_TEMPLATE},
        {"vorlageRef=\"v\"", "vorlageRef='w'", print2::INVALID_TEMPLATE},
        {" id=", " path=", print2::INVALID_TEMPLATE},
        {"<feld ", "<field ", print2::INVALID_TEMPLATE},
        {"Bedingung_variablenWert", "Bedingung_arithmetisch", print2::INVALID_TEMPLATE},
        {"Bedingung_hatMZI_1", "Bedingung_hatMZI_2", print2::UNKNOWN_CLASS},
        {"ErklIteratorAttendant", "TALVVorbereitung", print2::UNKNOWN_CLASS},
    };
    for (const auto& [from, to, expected] : cases) {
        // A failed print returns its code as the text, and the last log line carries the same code
        // in brackets.
        const std::string number = std::to_string(expected);
        EXPECT_THAT(printWith(edited(SMALL_TEMPLATE, from, to)), testing::Pair(number, HasSubstr("[" + number + "]")))
            << from;
    }
    // An output has no current field, so this condition throws across the library's boundary and back.
    EXPECT_THAT(
        printWith(edited(SMALL_TEMPLATE, "<fixierungen/>", "<fixierungen><ausgabe vorlageRef='v'/></fixierungen>")),
        testing::Pair(std::to_string(code::GENERAL_FAILURE), AllOf(HasSubstr("4 Es wurde eine Ausnahme beim Druck"),
                                                                   HasSubstr("nicht vom Typ DataItemDataField"))));
}

}  // namespace
}  // namespace dorv::test

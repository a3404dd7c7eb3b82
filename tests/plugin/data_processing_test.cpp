// Declarations through the built library: reading, the whole pipeline, the result document and writing.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "tests/plugin/loaded_plugin.h"
#include "util/latin9.h"

namespace dorv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using DataProcessing = LoadedPlugin;

// Puts the header's closing tag back as part of the replacement, so the new field lands directly
// behind an intact header. The attributes are in single quotes and nothing is escaped, so a value
// must hold neither an apostrophe nor markup.
std::string withField(const std::string& number, const std::string& value) {
    return edited(example("sole_trader"), "</Vorsatz>",
                  "</Vorsatz><Feld nr='" + number + "' lfdNr='1' index='1' wert='" + value + "'/>");
}

TEST_F(DataProcessing, ACleanDeclarationIsEnrichedAndWritten) {
    Case trader(plugin, example("sole_trader"));
    ASSERT_EQ(trader.run(), code::OK) << trader.resultXml;
    EXPECT_THAT(trader.log.lines, IsEmpty());
    // The number differs from run to run. The test checks its form here and then looks for this
    // same value in the written text.
    const std::string teleNummer = trader.success("Telenummer");
    EXPECT_THAT(teleNummer, testing::MatchesRegex("[1-9A-Z]{3}"));
    // This declaration is a known case rather than a new one, so no order key is built and the
    // success part has none to report.
    EXPECT_EQ(trader.success("Ordnungsbegriff"), "");
    EXPECT_EQ(trader.data.flags.empfaenger, "XA");
    EXPECT_EQ(trader.data.flags.empfaengerId, "L");

    const std::string& xml = trader.written();
    EXPECT_THAT(xml, HasSubstr("<TeleNummer>" + teleNummer + "<"));
    EXPECT_THAT(xml, testing::ContainsRegex("nr=\"6000027\"[^>]*wert=\"901/123/45671\""));
    EXPECT_THAT(xml, testing::ContainsRegex("nr=\"0100070\"[^>]*wert=\"" + teleNummer));
    EXPECT_THAT(xml, HasSubstr("Formatkreissäge"_l9));
    EXPECT_THAT(xml, Not(HasSubstr("Vorsatzdat")));
    EXPECT_THAT(xml, Not(HasSubstr("nr=\"AbsName\"")));
}

TEST_F(DataProcessing, ANewCaseGetsAnOrderKey) {
    Case partners(plugin, example("partnership"));
    ASSERT_EQ(partners.run(), code::OK) << partners.resultXml;
    EXPECT_THAT(partners.log.lines, IsEmpty());
    // The key is joined from the office 9802, four letters of the kind of business, two digits of
    // the year and the drawn number. "Architekturbüro" without its vowels begins RCHT, and 2015
    // gives 15.
    const std::string key = "9802RCHT15" + partners.success("Telenummer");
    EXPECT_EQ(partners.success("Ordnungsbegriff"), key);
    EXPECT_THAT(partners.written(), HasSubstr("<StNr>" + key + "<"));
    EXPECT_EQ(partners.data.flags.empfaenger, "XB");
}

TEST_F(DataProcessing, ErrorsDoNotStopTheEnrichment) {
    Case faulty(plugin, edited(example("partnership"), "Architekturbüro"_l9, ""));
    EXPECT_EQ(faulty.run(), code::ERRORS_FOUND);
    EXPECT_THAT(faulty.resultXml, Not(HasSubstr("Erfolg")));
    EXPECT_THAT(faulty.log.lines, testing::Contains("4 Ordnungsmerkmal: Art des Betriebs nicht angegeben"));
    // With the kind of business emptied, XXXX takes the place of RCHT. The year keeps its
    // position, and the declaration is still written although the result has no success part.
    EXPECT_THAT(faulty.written(), HasSubstr("<StNr>9802XXXX15"));
}

TEST_F(DataProcessing, EveryCheckReportsInItsTurn) {
    std::string xml = withField("6000021", "X");
    xml = edited(xml, "(C) 2016 Beispielbuchhaltung", "");
    // 9802 is another office that the run accepts, so this stays a finding among others. An
    // unknown office such as 1234 would end the run with INVALID_RECIPIENT before any list of
    // errors.
    xml = edited(xml, "\"F\">9901", "\"F\">9802");
    xml = edited(xml, "bescheid=\"nein\"", "bescheid=\"ja\"");
    xml = edited(xml, "</Vorsatz>", "</Vorsatz><Usb nr='x'><Feld nr='6300001' lfdNr='1' index='1' wert='A'/></Usb>");
    Case faulty(plugin, xml);
    EXPECT_EQ(faulty.run(), code::ERRORS_FOUND);
    // The order is part of the expectation: findings appear in the order in which the checks run,
    // whatever the order of the edits above.
    EXPECT_THAT(faulty.errorIds(), ElementsAre("10441", "6", "10150", "keinUsbAngegeben", "10010", "600044"));
}

TEST_F(DataProcessing, AHardFailureLeavesTheResultTextAlone) {
    const std::string clean = example("sole_trader");
    const std::pair<std::string, int> cases[] = {
        {edited(clean, ">2015<", ">2014<"), code::WRONG_PERIOD},
        {edited(clean, "\"F\">9901", "\"F\">1234"), code::INVALID_RECIPIENT},
        {withField("0100070", "ABC"), code::INSERTED_FIELD},
        {edited(clean, "</DatenTeil>", "<Nutzdatenblock/></DatenTeil>"), code::SEVERAL_BLOCKS},
    };
    for (const auto& [xml, expected] : cases) {
        Case failing(plugin, xml);
        // A recognisable text is set beforehand, so that even a rewrite to an empty result would
        // show in the comparison after the run.
        failing.resultXml = "<DorvBearbeiteVorgang/>";
        EXPECT_EQ(failing.run(), expected);
        EXPECT_EQ(failing.resultXml, "<DorvBearbeiteVorgang/>");
        EXPECT_EQ(failing.data.flags.empfaenger, "");
    }

    // Here process is called with no read before it, so there is no declaration to work on and the
    // call reports the state instead of findings.
    Case unread(plugin, clean);
    EXPECT_EQ(unread.service->process(unread.data, &unread.environment, &unread.messages, unread.resultXml),
              code::INCONSISTENT_STATE);
}

TEST_F(DataProcessing, EarlierErrorsComeFirstAndDoNotCountForTheCode) {
    Case first(plugin, withField("6000021", "X"));
    ASSERT_EQ(first.run(), code::ERRORS_FOUND);

    Case second(plugin, example("sole_trader"));
    // The flag is what gives this otherwise clean declaration an error of its own, 10442. The
    // 10441 in front of it comes from the first run's result.
    second.data.flags.authentifiziert = true;
    second.resultXml = first.resultXml;
    EXPECT_EQ(second.run(), code::ERRORS_FOUND);
    EXPECT_THAT(second.errorIds(), ElementsAre("10441", "10442"));

    Case clean(plugin, example("sole_trader"));
    // Without new errors the code is OK, although the text passed in lists one. The text also
    // comes back unchanged, with no success part added to a result that already holds errors.
    clean.resultXml = first.resultXml;
    EXPECT_EQ(clean.run(), code::OK);
    EXPECT_EQ(clean.resultXml, first.resultXml);

    Case unreadable(plugin, example("sole_trader"));
    // An earlier result that cannot be parsed raises an exception. It is not silently replaced,
    // which would lose the errors it might have listed.
    unreadable.resultXml = "<";
    EXPECT_THROW(unreadable.run(), qim2::XmlError);
}

TEST_F(DataProcessing, ErrorsThatAreNotListedTakeNoCopyOfTheTicket) {
    constexpr std::size_t MEGABYTE = 1 << 20;
    std::string faults;
    // Each round adds the wrong field once for the declaration and once inside a Usb, 2000 in all.
    // If each finding kept the ticket of half a megabyte, that alone would take about 1000 MB, far
    // above the limit of 300.
    for (int i = 0; i < 1000; ++i) {
        const std::string field = "<Feld nr='6000011' lfdNr='" + std::to_string(i + 2) + "' index='1' wert='a'/>";
        faults += field + "<Usb nr='x'>" + field + "</Usb>";
    }
    const std::string xml = edited(example("sole_trader"), "2015-0001", std::string(MEGABYTE / 2, 't'));
    // On Linux ru_maxrss is the highest resident size so far, in kilobytes. It never falls, so the
    // unsigned subtraction below cannot wrap around.
    const auto peakMemory = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    };

    const std::size_t before = peakMemory();
    Case faulty(plugin, edited(xml, "</Vorsatz>", "</Vorsatz>" + faults));
    EXPECT_EQ(faulty.run(), code::ERRORS_FOUND);
    EXPECT_LT(peakMemory() - before, 300 * MEGABYTE);
    EXPECT_EQ(faulty.errorIds().size(), 20U);
}

TEST_F(DataProcessing, TheDebugLogShowsTheGroupsOfSteps) {
    Case trader(plugin, example("sole_trader"));
    // The level must be lowered before the run, because the group lines are debug output and would
    // otherwise not be recorded.
    trader.log.lowestLevel = LEVEL_TRACE;
    ASSERT_EQ(trader.run(), code::OK);
    std::vector<std::string> groups;
    for (const std::string& line : trader.log.lines) {
        // Recorded lines start with their level and a blank, hence the 1 in the prefix. What
        // follows the prefix is the name of the group.
        if (constexpr std::string_view start = "1 Beginne Verarbeitung von "; line.starts_with(start)) {
            groups.push_back(line.substr(start.size()));
        }
    }
    EXPECT_THAT(groups, ElementsAre("TALV-Verarbeitung", "Allgemeiner Vorsatz-Check",
                                    "Spezielle Vorsatz-Checks für die TALV"_l9, "Anreicherungen für die TALV"_l9));
    // The first group encloses the other three: it is the first to begin and the last to end.
    EXPECT_EQ(trader.log.lines.back(), "1 Beende Verarbeitung von TALV-Verarbeitung");
}

}  // namespace
}  // namespace dorv::test

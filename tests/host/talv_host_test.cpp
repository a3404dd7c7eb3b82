// The built program on the examples.

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/plugin2/standin/read_file.h"
#include "util/latin9.h"
#include "util/xml/reader.h"

namespace dorv::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// This goes to standard error. Tests that compare the whole stream with it also rule out findings,
// notes and log lines.
constexpr char SUCCESS[] = "result: 0 (success)\n";
// Findings or notes may come before this line, so it is mostly matched as the end of standard
// error.
constexpr char ERRORS[] = "result: 610001002 (the declaration has errors)\n";

// The exit status is 0 for success, 1 when the declaration has errors, and 2 when an option is
// refused or there is no result. On 2 the tests expect nothing on standard output.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

/// Runs in examples/, through the shell. `input` is a command whose output the program reads.
Outcome talvHost(const std::string& arguments, const std::string& input = "true") {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // files. Calls within one process reuse the names, which works because they run one after
    // another.
    const std::string base = testing::TempDir() + "talv-host-" + std::to_string(getpid());
    // The arguments reach the shell unquoted, so one string can hold several options or quotes of
    // its own. They come after the redirections, so a redirection among them, such as >/dev/full,
    // replaces the one to the .out file. The cd holds for both sides of the pipe, which lets the
    // input command name the example files too.
    const std::string command = "cd '" TALV_SOURCE_DIR "/examples' && " + input + " | '" TALV_HOST "' >'" + base +
                                ".out' 2>'" + base + ".err' " + arguments;
    // A pipeline has the status of its last command, here the program. A failing input command
    // does not show in it, only in what the program makes of the input.
    const int status = std::system(command.c_str());
    // Both files must be read before they are removed below.
    Outcome outcome{WEXITSTATUS(status), standin::readFile(base + ".out"), standin::readFile(base + ".err")};
    std::filesystem::remove(base + ".out");
    std::filesystem::remove(base + ".err");
    return outcome;
}

// Counts line ends, so an empty text has 0 lines and a last line without a line end is not
// counted.
std::ptrdiff_t countLines(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

TEST(TalvHost, ChecksTheCleanExamples) {
    const Outcome trader = talvHost("check sole_trader.xml");
    EXPECT_EQ(trader.status, 0);
    // The expression must match the whole output, and each dot stands for one character, so the
    // number is checked for its length of three and not for its value.
    EXPECT_THAT(trader.out, MatchesRegex("success, tele number ...\n"));
    EXPECT_EQ(trader.err, SUCCESS);

    // The padding is more than the first buffer for a pipe.
    const Outcome partners = talvHost("check --dialect form -", "(cat partnership.xml; printf '%200000s')");
    EXPECT_EQ(partners.status, 0);
    EXPECT_THAT(partners.out, MatchesRegex("success, tele number ..., order key 9802RCHT15...\n"));
    EXPECT_EQ(partners.err, SUCCESS);
}

TEST(TalvHost, ListsOneFindingALineInUtf8) {
    const Outcome outcome = talvHost("check mistakes.xml");
    EXPECT_EQ(outcome.status, 1);
    // One line end for each of the five findings, so no message may contain a line break.
    EXPECT_EQ(countLines(outcome.out), 5);
    EXPECT_THAT(outcome.out,
                HasSubstr("error 600013, field 6000023, row 1: Die Adressangaben zum Betrieb sind unvollständig"));
    EXPECT_THAT(outcome.out, HasSubstr("error 631010, field 6300001, row 1, participant 1: "));
    // Five errors are below the default cap of 20, so no note about left-out findings may appear.
    EXPECT_THAT(outcome.err, AllOf(EndsWith(ERRORS), Not(HasSubstr("note:"))));

    // The XML form keeps the ISO-8859-15 bytes, hence the _l9 literal. The plain UTF-8 literal
    // used for the list above would not match here.
    const Outcome xml = talvHost("check mistakes.xml --xml");
    EXPECT_EQ(xml.status, 1);
    EXPECT_THAT(xml.out,
                AllOf(StartsWith("<?xml"), HasSubstr("unvollständig"_l9), EndsWith("</DorvBearbeiteVorgang>\r\n")));
}

TEST(TalvHost, ShowsNoControlCharacterOfTheDeclaration) {
    // The backslash stops sed from replacing & with the matched text, so the field number becomes
    // a&#10;b&#155;c, with a line feed and the control character 0x9B. Each must come out as a
    // space, both in the message and in the field column.
    const Outcome outcome = talvHost("write -", R"(sed 's/6000017/a\&#10;b\&#155;c/' sole_trader.xml)");
    EXPECT_THAT(outcome.err, AllOf(HasSubstr("Feld a b c unbekannt"), HasSubstr("error feldUnbekannt, field a b c,")));
}

TEST(TalvHost, NamesTheSettingWhenTheCapIsReached) {
    // Both caps are below the five errors of the example. With 0 nothing is listed, yet the status
    // and the result line still report the errors.
    for (const int cap : {0, 2}) {
        // The value a=b shows that only the first equals sign separates key and value, and the
        // second --set must take effect beside the first.
        const Outcome outcome = talvHost(
            "check --set test.druckvorlage=a=b --set validieren.fehler_max=" + std::to_string(cap) + " mistakes.xml");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(countLines(outcome.out), cap);
        EXPECT_THAT(outcome.err, AllOf(HasSubstr("--set validieren.fehler_max=N"), EndsWith(ERRORS)));
    }
}

// A setting that the plug-in cannot read would leave its default in force without a word, so the host refuses it.
TEST(TalvHost, TakesItsOwnOptionsOnlyAsThePlugInReadsThem) {
    // Pins the first line and the closing hint and leaves open what stands between them. Since the
    // message comes first, nothing may be logged before the refusal.
    const auto refused = [](const std::string& option, const std::string& message) {
        return AllOf(StartsWith("talv-host: " + option + ": " + message + "\n"),
                     EndsWith("Run with --help for more information.\n"));
    };
    // The limits are those of a 32-bit int, so 2147483648 is the first number too large. The
    // refused text follows in quotes, which makes an empty value visible as "".
    const std::string range = " takes a whole number in digits from -2147483648 to 2147483647, not ";
    const std::string errorCap = "validieren.fehler_max" + range;
    const std::string noted = "note: at most 20 errors are listed; --set validieren.fehler_max=N raises that\n";
    // An error for each of 25 unknown fields.
    constexpr char MANY_ERRORS[] =
        R"(sed "s|<Feld nr=\"6000017\"|$(printf '<Feld nr="9%d" lfdNr="1" index="1" wert="x"/>' $(seq 25))&|" )"
        "sole_trader.xml";
    // Texts given for err convert to matchers for equality, so those cases fix the whole stream.
    // In the input for many errors, printf repeats its format for each number from seq, which
    // gives the fields 91 to 925, and & puts the original field back after them. These 25 errors
    // exceed the default cap of 20 and bring up the note.
    const struct {
        const char* arguments;
        int status;
        testing::Matcher<const std::string&> err;
        // Cases that name a file leave this out and get an empty standard input.
        const char* input = "true";
    } cases[] = {
        {"check sole_trader.xml --set novalue", 2, refused("--set", "\"novalue\" is not KEY=VALUE")},
        {"check sole_trader.xml --set =5", 2, refused("--set", "\"=5\" is not KEY=VALUE")},
        {"check sole_trader.xml --set foo=bar", 2, refused("--set", "\"foo\" is not a setting that the plug-in reads")},
        {"check sole_trader.xml --set validieren.fehler_max=abc", 2, refused("--set", errorCap + "\"abc\"")},
        {"check sole_trader.xml --set validieren.fehler_max=5x", 2, refused("--set", errorCap + "\"5x\"")},
        {"check sole_trader.xml --set validieren.fehler_max=+5", 2, refused("--set", errorCap + "\"+5\"")},
        {"check sole_trader.xml --set validieren.fehler_max=2147483648", 2,
         refused("--set", errorCap + "\"2147483648\"")},
        {"check sole_trader.xml --set validieren.hinweise_max=", 2,
         refused("--set", "validieren.hinweise_max" + range + "\"\"")},
        {"check sole_trader.xml --set test.druckvorlage=a=b", 0, SUCCESS},
        {"check sole_trader.xml --log-level 0", 0, AllOf(HasSubstr("\nlog trace: "), EndsWith(SUCCESS))},
        {"check sole_trader.xml --log-level 4", 0, SUCCESS},
        {"check sole_trader.xml --log-level -1", 2, refused("--log-level", "Value -1 not in range 0 to 4")},
        {"check sole_trader.xml --log-level 5", 2, refused("--log-level", "Value 5 not in range 0 to 4")},
        // The plug-in lists 20 errors for a negative cap, which may be fewer than there are.
        {"check - --log-level 4 --set validieren.fehler_max=-1 --set validieren.hinweise_max=-2147483648", 1,
         noted + ERRORS, MANY_ERRORS},
        {"check - --log-level 4", 1, noted + ERRORS, MANY_ERRORS},
        // Nothing was left out of a clean run, though it lists as many findings as the caps allow.
        {"check sole_trader.xml --hints --set validieren.fehler_max=0 --set validieren.hinweise_max=0", 0, SUCCESS},
    };
    for (const auto& c : cases) {
        const Outcome outcome = talvHost(c.arguments, c.input);
        EXPECT_EQ(outcome.status, c.status) << c.arguments;
        // A refused option must leave standard output empty, and any other run must print
        // something, even with both caps at 0.
        EXPECT_EQ(outcome.out.empty(), c.status == 2) << c.arguments;
        EXPECT_THAT(outcome.err, c.err) << c.arguments;
    }
}

TEST(TalvHost, PassesTheFlagsOn) {
    // The added field brings one more finding, so a run without flags lists six where the plain
    // example has five. The & keeps the matched opening tag in front of the field.
    const std::string withTestId =
        R"(sed 's|<Usb nr="1">|&<Feld nr="6300004" lfdNr="1" index="1" wert="02476291358"/>|' mistakes.xml)";
    // Status and line count are checked apart because they need not agree: --no-errors alone gives
    // status 1 with no lines, and with --hints it gives status 0 with one line.
    const struct {
        const char* flags;
        int status;
        int lines;
    } cases[] = {
        {"", 1, 6},
        {"--test-case", 1, 5},
        {"--authenticated", 1, 7},
        {"--first-page", 1, 3},
        {"--hints --preview", 1, 6},
        {"--no-errors", 1, 0},
        {"--hints --no-errors", 0, 1},
    };
    for (const auto& c : cases) {
        const Outcome outcome = talvHost(std::string("check - ") + c.flags, withTestId);
        EXPECT_EQ(outcome.status, c.status) << c.flags;
        EXPECT_EQ(countLines(outcome.out), c.lines) << c.flags << '\n' << outcome.out;
    }
    // Level 1 lets debug messages through, and the result must still be the last line after them.
    EXPECT_THAT(talvHost("check sole_trader.xml --log-level 1").err,
                AllOf(HasSubstr("log debug: Beginne Verarbeitung von Anreicherungen für"), EndsWith(SUCCESS)));
}

TEST(TalvHost, WritesAfterFindingsButNotAfterAHardFailure) {
    const Outcome clean = talvHost("write sole_trader.xml");
    EXPECT_EQ(clean.status, 0);
    EXPECT_THAT(clean.out, AllOf(StartsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<Nutzdatenblock>\r\n"),
                                 EndsWith("</Nutzdatenblock>\r\n")));
    EXPECT_EQ(clean.err, SUCCESS);
    // It parses as it stands, in the encoding that it declares.
    const util::xml::XmlQueryResult parsed = util::xml::readXml(
        clean.out.data(), clean.out.size(), util::xml::XmlQuery("/Nutzdatenblock/Nutzdaten//Vorsatz/AbsName"));
    // Stops the test here, since without a parsed document there is no name to compare.
    ASSERT_FALSE(parsed.hasError()) << parsed.getErrorMessage();
    // The reader hands back the text in Latin-9, so the expected name has to be converted as well.
    EXPECT_EQ(parsed.getValue(0), "Jürgen Müller"_l9);

    // With write, standard output belongs to the document, so findings go to standard error.
    // Errors change the status to 1 but do not hold the document back.
    const Outcome faulty = talvHost("write mistakes.xml");
    EXPECT_EQ(faulty.status, 1);
    EXPECT_THAT(faulty.out, AllOf(HasSubstr("Blumenladen"), Not(HasSubstr("600013"))));
    EXPECT_THAT(faulty.err, AllOf(HasSubstr("error 600013"), EndsWith(ERRORS)));

    // Changing the year makes processing fail as a whole rather than yield findings, so the status
    // is 2 and no partial document may appear.
    const Outcome failed = talvHost("write -", "sed 's/>2015</>2014</' sole_trader.xml");
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.out, "");
    EXPECT_THAT(failed.err, EndsWith("result: 610001044 (the declaration is for another year)\n"));
}

TEST(TalvHost, PrintsInUtf8AlsoAfterFindings) {
    // Printed text is UTF-8, unlike the document from write, so plain literals match here.
    const Outcome clean = talvHost("print --dialect form partnership.xml");
    EXPECT_EQ(clean.status, 0);
    EXPECT_THAT(clean.out, HasSubstr("Zeile 4 | Beteiligter 2 | Name des Beteiligten | Björn Weiß"));
    EXPECT_EQ(clean.err, SUCCESS);

    // The preview carries the draft mark, and as with write the findings stay out of the printed
    // text.
    const Outcome faulty = talvHost("print --preview mistakes.xml");
    EXPECT_EQ(faulty.status, 1);
    EXPECT_THAT(faulty.out, AllOf(HasSubstr("*** Entwurf ***"), HasSubstr("Blumenladen"), Not(HasSubstr("600013"))));
    EXPECT_THAT(faulty.err, AllOf(HasSubstr("error 600013"), EndsWith(ERRORS)));
}

TEST(TalvHost, SaysWhichDialectADeclarationReadInTheOtherLooksLike) {
    // The line break in front means that the note starts a line of its own after earlier output,
    // and the end of the text ties it directly to the result line that follows.
    constexpr char FORM[] = "\nnote: the declaration looks like the form dialect, with <Vordruck> elements; read it "
                            "with --dialect form\nresult: ";
    constexpr char FLAT[] = "\nnote: the declaration looks like the flat dialect, without <Vordruck> elements; read "
                            "it with --dialect flat, the default\n";
    // The wrong dialect does not always fail the same way. A form declaration read as flat gives
    // no result, while a flat one read as form may end with errors or even succeed, so the note
    // must not depend on the status.
    const struct {
        const char* arguments;
        int status;
        const char* note;
    } cases[] = {
        {"check partnership.xml", 2, FORM},
        {"write partnership.xml", 2, FORM},
        {"check --dialect form sole_trader.xml", 1, FLAT},
        {"print --dialect form mistakes.xml", 1, FLAT},
        // Without rules the lost fields go unnoticed, apart from the warnings.
        {"check --dialect form --hints --no-errors sole_trader.xml", 0, FLAT},
    };
    for (const auto& c : cases) {
        const Outcome outcome = talvHost(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments;
        EXPECT_THAT(outcome.err, HasSubstr(c.note)) << c.arguments;
    }

    // Only the declaration's root tells, not an element of that name elsewhere.
    const std::pair<const char*, const char*> ownDialect[] = {
        {"check -", R"(sed 's|<DatenArt>|<Vordruck/>&|' mistakes.xml)"},
        {"check --dialect form -", R"(sed 's|<DatenArt>|<Feld/><Usb/>&|' partnership.xml)"},
    };
    for (const auto& [arguments, input] : ownDialect) {
        const Outcome outcome = talvHost(arguments, input);
        // The line end requires some output, so that an empty stream cannot pass for one without
        // the note.
        EXPECT_THAT(outcome.err, AllOf(EndsWith("\n"), Not(HasSubstr("dialect")))) << input;
    }
}

TEST(TalvHost, ShowsInfoSchemasAndHelp) {
    // The two lines expected for service 2 are one text, which ties the value 77 to that service.
    // Without a name, schema prints one of its own choice.
    const std::pair<const char*, const char*> cases[] = {
        {"info", "product version: 23, 3, 8, 0\n"},
        {"info", "service 2 for TALV_2015: dorv_plugin_get_dataprocessing_service_talv\n  Unterfallart = 77\n"},
        {"info", "  verfahren = MirdakErklaerung\n"},
        {"schema", "<xs:element name=\"Mirdak\">"},
        {"schema kds_000002.xsd", "<xs:complexType name=\"VorsatzCType\">"},
        {"--help", "No rule runs with --first-page"},
        {"--help", "put out its payload: an XML document in ISO-8859-15 with its declaration"},
        {"check --help", "validieren.fehler_max"},
    };
    for (const auto& [arguments, text] : cases) {
        const Outcome outcome = talvHost(arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        EXPECT_THAT(outcome.out, HasSubstr(text));
        // These commands process no declaration, so not even a result line is written.
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(TalvHost, FailsWithAMessageAndNoOutput) {
    // Covers refused command lines, unreadable files, failing results and plug-ins that cannot be
    // loaded or that throw. On /dev/full every write fails for lack of space, which tests the
    // report of an output error.
    const std::pair<const char*, const char*> cases[] = {
        {"", "--help"},
        {"check", "FILE is required"},
        {"check sole_trader.xml --dialect other", "--dialect"},
        {"check größe.xml", "cannot read größe.xml: No such file"},
        {"check .", "cannot read .: Is a directory"},
        {"check partnership.xml", "result: 610301006"},
        // Nothing in an empty text points at either dialect.
        {"check /dev/null", "result: 610301006 (the declaration cannot be read)\n"},
        {"write sole_trader.xml >/dev/full", "cannot write"},
        {"print sole_trader.xml --set test.druckvorlage=sole_trader.xml",
         "print template: the root element is not <dorvprint>\nresult: 610501001"},
        {"lists", "result: 610001008"},
        {"lists 6000602", "result: 610001008"},
        {"schema other.xsd", "no schema other.xsd"},
        {"info --plugin missing.so", "cannot load the plug-in"},
        {"info --plugin '" THROWING_PLUGIN "'", "the plug-in failed: Störung für 5 €\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = talvHost(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        // In the /dev/full case this reads the file that the shell created for the earlier
        // redirection, which stays empty.
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_THAT(outcome.err, HasSubstr(message));
    }
}

}  // namespace
}  // namespace dorv::test

/*
 * Turns ProcessingResult objects into XML with writeResultDocument and reads them back with
 * parseResultDocument, so that the cases can compare either the text or the entries that survive
 * the round trip. Two inputs steer the outcome: the Flags passed to the writer, and the settings a
 * standin::Factories object supplies while it is in scope. A test therefore has to create its
 * Factories before it writes. The merging of return codes is checked on its own, without a
 * document.
 */
#include "comp/dorvqim2/result/result_document.h"

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>

#include "comp/dorvqim2/result/return_codes.h"
#include "host/plugin2/standin/factories.h"
#include "host/plugin2/standin/request.h"
#include "util/latin9.h"

namespace dorv::qim2 {
namespace {

using standin::Factories;
using standin::Flags;
using testing::ElementsAre;
using testing::HasSubstr;

// The members stand in the order in which the document lists them. The text holds markup
// characters, an umlaut and the euro sign, so one entry covers both escaping and the ISO-8859-15
// encoding.
const ResultEntry FULL{"T1", "6000023", "2", "1", "7", "alias", "/TALV/Regel", "600013", "Straße <&> 5 €"_l9};

// Ids count up from 1, so the id of the last entry in a shortened list equals the length of that
// list as long as the first entries are the ones kept.
ProcessingResult resultWith(int errors, int hints) {
    ProcessingResult result;
    for (int id = 1; id <= errors; ++id) {
        result.addError("T", id, "Fehler");
    }
    for (int id = 1; id <= hints; ++id) {
        result.addHint({.fachlicheId = std::to_string(id)});
    }
    // Gives a success element some data to carry; without it the element would be empty whatever
    // the flags say.
    result.setTeleNummer("4AB");
    return result;
}

/// What is inside the root element, without the indentation.
std::string content(Flags flags, const ProcessingResult& result) {
    // Flags come by value, so a caller can pass {} for the defaults although the writer wants a
    // pointer.
    std::string xml = writeResultDocument(&flags, result);
    std::erase_if(xml, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
    // Skips the declaration and the attributes of the root element. What follows up to the last
    // '<' is the content. If the root closes itself, start is the end of the text and substr
    // yields an empty string.
    const std::size_t start = xml.find('>', xml.find("<DorvBearbeiteVorgang")) + 1;
    return xml.substr(start, xml.rfind('<') - start);
}

TEST(ReturnCodes, TheGraverOneWinsAndTheFirstHardFailureStays) {
    // The position in this array is the rank, so the expected result of a merge is the code at the
    // larger index, whichever argument it came from.
    constexpr int BY_GRAVITY[] = {code::OK, code::HINTS_FOUND, code::ERRORS_FOUND, code::GENERAL_FAILURE};
    for (std::size_t a = 0; a < 4; ++a) {
        EXPECT_EQ(isProcessingOk(BY_GRAVITY[a]), a < 3);
        for (std::size_t b = 0; b < 4; ++b) {
            EXPECT_EQ(mergeReturnCodes(BY_GRAVITY[a], BY_GRAVITY[b]), BY_GRAVITY[std::max(a, b)]);
        }
    }
    // Rank alone does not decide here: a failure already held is not replaced by a later one of
    // another kind.
    EXPECT_EQ(mergeReturnCodes(code::GENERAL_FAILURE, code::NO_SELECT_LIST), code::GENERAL_FAILURE);
}

TEST(ResultDocument, ListsErrorsThenHintsAndReadsThemBack) {
    const Factories factories;
    Flags flags;
    flags.hinweise = true;
    ProcessingResult result;
    // The hint is added before the errors, yet the expected text has it last, so the order comes
    // from the writer and not from the calls.
    result.addHint({.fachlicheId = "9"});
    result.addError(FULL);
    // An empty ticket is written as "-", while the empty text and the other empty members get no
    // element. That is why the entry read back below differs from the one added.
    result.addError("", -6, "");

    const std::string xml = writeResultDocument(&flags, result);
    // The literal has plain line feeds, but the writer ends its lines with CR LF, hence the
    // replacement before comparing.
    EXPECT_EQ(xml, boost::replace_all_copy(std::string(R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<DorvBearbeiteVorgang xmlns="http://xml.dorv.example/DorvXML/1.0/DorvBearbeiteVorgang">
	<FehlerRegelpruefung>
		<Nutzdatenticket>T1</Nutzdatenticket>
		<Feldidentifikator>6000023</Feldidentifikator>
		<Mehrfachzeilenindex>2</Mehrfachzeilenindex>
		<LfdNrVordruck>1</LfdNrVordruck>
		<Untersachbereich>7</Untersachbereich>
		<PrivateKennnummer>alias</PrivateKennnummer>
		<RegelName>/TALV/Regel</RegelName>
		<FachlicheFehlerId>600013</FachlicheFehlerId>
		<Text>Straße &lt;&amp;&gt; 5 €</Text>
	</FehlerRegelpruefung>
	<FehlerRegelpruefung>
		<Nutzdatenticket>-</Nutzdatenticket>
		<FachlicheFehlerId>-6</FachlicheFehlerId>
	</FehlerRegelpruefung>
	<Hinweis>
		<FachlicheHinweisId>9</FachlicheHinweisId>
	</Hinweis>
</DorvBearbeiteVorgang>)"_l9),
                                           "\n", "\r\n"));

    const ProcessingResult read = parseResultDocument(xml);
    EXPECT_THAT(read.getErrors(), ElementsAre(FULL, ResultEntry{.nutzdatenticket = "-", .fachlicheId = "-6"}));
    EXPECT_EQ(read.getHints(), result.getHints());
}

TEST(ResultDocument, StaysReadableWithControlCharactersAndKeepsLineBreaksAndTabs) {
    Flags flags;
    ProcessingResult result;
    // XML 1.0 has no way to express the character 0x01, so a question mark takes its place and the
    // document stays parseable.
    result.addError("a\x01z", 1, "two\nlines");
    // A parser turns a raw carriage return into a line feed. The entry must come back unchanged,
    // so the writer has to put these characters in a form that escapes this normalisation.
    result.addError({.nutzdatenticket = "T\r", .untersachbereich = "1\r\n2\r", .fachlicheId = "2", .text = "\ta\rb"});
    EXPECT_THAT(parseResultDocument(writeResultDocument(&flags, result)).getErrors(),
                ElementsAre(ResultEntry{.nutzdatenticket = "a?z", .fachlicheId = "1", .text = "two\nlines"},
                            result.getErrors().back()));
}

TEST(ResultDocument, TheLimitKeepsAnErrorThatIsNotListed) {
    const Factories factories({{"validieren.fehler_max", "0"}, {"validieren.hinweise_max", "0"}});
    ProcessingResult result;
    // Even with both maxima at 0 the limit leaves room for one error. The second addError is
    // dropped, but the one kept stops the writer from reporting success.
    result.setLimit(getRelevantEntryCount());
    result.addError(FULL);
    result.addError(FULL);
    EXPECT_EQ(result.getErrors().size(), 1U);
    EXPECT_EQ(content({}, result), "");
}

TEST(ResultDocument, TheSettingsCapEachList) {
    // Each row gives the settings and the list lengths expected from 25 errors and 25 hints. A
    // maximum of 3 cuts to 3, and 100 lets all 25 through. Both "-1" and "3x" fall back to the
    // default of 20, so a number with trailing text is not read as 3, whereas "0" is a valid
    // maximum.
    const struct {
        standin::SettingsMap settings;
        std::size_t errors, hints;
    } cases[] = {
        {{}, 20, 20},
        {{{"validieren.fehler_max", "3"}, {"validieren.hinweise_max", "100"}}, 3, 25},
        {{{"validieren.fehler_max", "-1"}, {"validieren.hinweise_max", "0"}}, 20, 0},
        {{{"validieren.fehler_max", "3x"}}, 20, 20},
    };
    Flags flags;
    flags.hinweise = true;
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the settings of one row do not reach the next.
        const Factories factories(c.settings);
        const ProcessingResult read = parseResultDocument(writeResultDocument(&flags, resultWith(25, 25)));
        EXPECT_EQ(read.getErrors().size(), c.errors);
        // Ids start at 1, so an id equal to the length shows that the list was cut at its end.
        EXPECT_EQ(read.getErrors().back().fachlicheId, std::to_string(c.errors));
        EXPECT_EQ(read.getHints().size(), c.hints);
    }

    // No Factories is in scope any more. Errors keep the default maximum of 20, but hints are left
    // out although the flag asks for them.
    const ProcessingResult withoutFactories = parseResultDocument(writeResultDocument(&flags, resultWith(25, 25)));
    EXPECT_EQ(withoutFactories.getErrors().size(), 20);
    EXPECT_EQ(withoutFactories.getHints().size(), 0);
}

TEST(ResultDocument, SuccessCarriesItsDataWhenEitherFlagAsks) {
    Flags flags;
    ProcessingResult result = resultWith(0, 0);
    // A result without entries is a success, and without data the element is empty.
    EXPECT_EQ(content(flags, {}), "<Erfolg/>");
    EXPECT_EQ(content(flags, result), "<Erfolg><Telenummer>4AB</Telenummer></Erfolg>");
    // The data appeared above through this flag's default. With it off the element stays but is
    // empty, and erfolgsdatenB alone is enough to bring the data back.
    flags.erfolgsdatenA = false;
    EXPECT_EQ(content(flags, result), "<Erfolg/>");
    flags.erfolgsdatenB = true;
    result.setOrdnungsbegriff("K");
    EXPECT_EQ(content(flags, result),
              "<Erfolg><Telenummer>4AB</Telenummer><Ordnungsbegriff>K</Ordnungsbegriff></Erfolg>");
}

TEST(ResultDocument, UnlistedErrorsAreNoSuccessButUnlistedHintsAre) {
    Flags flags;
    flags.fehler = false;
    // The error is neither listed nor hidden behind a success element, so the root stays empty. A
    // maximum of 0 has the same effect below.
    EXPECT_EQ(content(flags, resultWith(1, 0)), "");

    const Factories factories(standin::SettingsMap{{"validieren.fehler_max", "0"}});
    EXPECT_EQ(content({}, resultWith(1, 0)), "");
    // The default flags do not ask for hints, and a hint that is not listed still counts as
    // success. Once it is listed, it takes the place of the success element.
    EXPECT_THAT(content({}, resultWith(0, 1)), HasSubstr("<Erfolg>"));
    flags.hinweise = true;
    EXPECT_EQ(content(flags, resultWith(0, 1)), "<Hinweis><FachlicheHinweisId>1</FachlicheHinweisId></Hinweis>");
}

TEST(ResultDocument, RefusesWhatItCannotReadSafely) {
    // Empty text is no error: it gives an empty result, unlike the malformed inputs below.
    EXPECT_TRUE(parseResultDocument("").getErrors().empty());
    // The inputs are, in order: no markup at all, a character beyond 16 bits, a control character
    // that only XML 1.1 permits as a reference, a missing end tag, a declared encoding of UTF-8,
    // and two document type declarations, the second defining an external entity. All must end in
    // the same XmlError.
    for (const char* xml : {
             "no XML",
             "<DorvBearbeiteVorgang><Hinweis><Text>&#x10000;</Text></Hinweis></DorvBearbeiteVorgang>",
             "<?xml version='1.1'?><DorvBearbeiteVorgang><Hinweis><Text>&#1;</Text></Hinweis></DorvBearbeiteVorgang>",
             "<DorvBearbeiteVorgang><Hinweis><Text>a</Text></Hinweis>",
             "<?xml version='1.0' encoding='UTF-8'?><DorvBearbeiteVorgang/>",
             "<!DOCTYPE DorvBearbeiteVorgang SYSTEM 'file:///dev/null'><DorvBearbeiteVorgang/>",
             "<!DOCTYPE DorvBearbeiteVorgang [<!ENTITY e SYSTEM 'file:///dev/null'>]>"
             "<DorvBearbeiteVorgang><Hinweis><Text>&e;</Text></Hinweis></DorvBearbeiteVorgang>",
         }) {
        EXPECT_THAT([&] { parseResultDocument(xml); },
                    testing::ThrowsMessage<XmlError>("Fehler beim Einlesen des XML-Dokuments"))
            << xml;
    }
}

}  // namespace
}  // namespace dorv::qim2

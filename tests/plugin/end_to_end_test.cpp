// What holds only when the reader, the checks, the validator, the enrichment and the writer agree with each other.

#include <algorithm>

#include <gmock/gmock.h>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/xml/erklaerungssteuer_reader.h"
#include "talv_2015/meta/meta.h"
#include "tests/plugin/loaded_plugin.h"
#include "tests/support/declaration_xml.h"
#include "util/latin9.h"
#include "util/strings.h"
#include "util/xml/reader.h"

namespace dorv::test {
namespace {

using namespace dorv_77_2015::test;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;
using util::xml::XmlQuery;
using Texts = std::vector<std::string>;

using EndToEnd = LoadedPlugin;

/// A new case with no more fields than the rules demand.
constexpr char SMALLEST[] = R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<Mirdak>
  <TransferHeader />
  <DatenTeil>
    <Nutzdatenblock>
      <NutzdatenHeader version="10">
        <NutzdatenTicket>1</NutzdatenTicket>
        <Empfaenger id="F">9901</Empfaenger>
      </NutzdatenHeader>
      <Nutzdaten>
        <Jahressteuererklaerung version="2">
          <Vorsatz unterfallart="77" ordNrArt="O" vorgang="01">
            <Zeitraum>2015</Zeitraum>
            <Erstelldatum>20160301</Erstelldatum>
            <Erstellzeit>120000</Erstellzeit>
            <AbsName>Erika Muster</AbsName>
            <AbsStr>Musterweg 1</AbsStr>
            <AbsOrt>Musterstadt</AbsOrt>
            <Copyright>Muster Software</Copyright>
            <Rueckuebermittlung bescheid="nein" />
          </Vorsatz>
          <Feld nr="6000016" lfdNr="1" index="1" wert="Erika Muster" />
          <Feld nr="6000017" lfdNr="1" index="1" wert="Beratung" />
          <Feld nr="6000019" lfdNr="1" index="1" wert="2" />
          <Feld nr="6000023" lfdNr="1" index="1" wert="Musterweg 1" />
          <Feld nr="6000024" lfdNr="1" index="1" wert="12345" />
          <Feld nr="6000025" lfdNr="1" index="1" wert="Musterstadt" />
          <Feld nr="6000602" lfdNr="1" index="1" wert="12" />
          <Feld nr="6000603" lfdNr="1" index="1" wert="2" />
          <Feld nr="6000604" lfdNr="1" index="1" wert="1" />
          <Feld nr="6001201" lfdNr="1" index="1" wert="0,00" />
          <Feld nr="6005301" lfdNr="1" index="1" wert="0,00" />
          <Feld nr="6005501" lfdNr="1" index="1" wert="0,00" />
          <Feld nr="6005601" lfdNr="1" index="1" wert="0,00" />
          <Feld nr="6006801" lfdNr="1" index="1" wert="0,00" />
          <Feld nr="6007002" lfdNr="1" index="1" wert="0,00" />
          <Feld nr="6007202" lfdNr="1" index="1" wert="0,00" />
        </Jahressteuererklaerung>
      </Nutzdaten>
    </Nutzdatenblock>
  </DatenTeil>
</Mirdak>)";

// Replaces the tail of the empty element, from the attribute's value to the closing slash, so that
// the element opens and takes two children. The key is inserted as markup, so special characters
// in it would have to be escaped by the caller.
std::string withReturnTransmission(const std::string& bescheid, const std::string& kind, const std::string& key) {
    return edited(SMALLEST, R"("nein" />)",
                  '"' + bescheid + "\"><ArtRueckuebermittlung>" + kind +
                      "</ArtRueckuebermittlung><SchluesselRueckuebermittlung>" + key +
                      "</SchluesselRueckuebermittlung></Rueckuebermittlung>");
}

// The root is wrapped around the node here, so callers give one query with a full path from the
// document's root, such as /Nutzdatenblock/Nutzdaten.
util::xml::XmlQueryResult query(const std::string& payload, const XmlQuery& node) {
    return readXml(payload.data(), payload.size(), XmlQuery::rootAround(node), {}, nullptr, "ISO-8859-15");
}

std::string writtenText(const std::string& payload, const std::string& path) {
    return query(payload, XmlQuery("/Nutzdatenblock/" + path, 1)).getValue(0);
}

std::string teleNummerOf(const std::string& payload) {
    return writtenText(payload, "Nutzdaten/Jahressteuererklaerung/Vorsatz/TeleNummer");
}

// A value without a participant loses the part with the @, so the name in the smallest declaration
// becomes "6000016#1=Erika Muster". Expected and written values both pass through here, which
// makes them comparable as plain text.
std::string describe(const DeclaredValue& value) {
    const std::string participant = value.participant == NO_PARTICIPANT ? "" : "@" + std::to_string(value.participant);
    return value.field + participant + "#" + std::to_string(value.row) + "=" + value.value;
}

/// The fields of a payload, sorted, each like "6300001@2#1=value".
Texts writtenFields(const std::string& payload) {
    XmlQuery field("/Nutzdatenblock/Nutzdaten/Jahressteuererklaerung/Vordruck/Feld", XmlQuery::UNLIMITED);
    // The order of these paths fixes the positions used below: 0 is the number, 1 the value, 2 the
    // participant and 3 the row. A new path belongs at the end, or those positions must change
    // too.
    for (const char* path : {"@nr", "@wert", "Kz/@usb", "@index"}) {
        field.addSubQuery(XmlQuery(path, 1));
    }
    Texts fields;
    for (const auto& match : query(payload, field).getResults(0)) {
        // A field outside a Usb has no such attribute. The missing result has to be tested first,
        // since std::stoi throws on a text without digits.
        const int participant = match.hasResults(2) ? std::stoi(match.getValue(2)) : NO_PARTICIPANT;
        fields.push_back(describe({match.getValue(0), match.getValue(1), participant, std::stoi(match.getValue(3))}));
    }
    // Sorting makes the comparison independent of the order in which the forms and their fields
    // are written.
    std::sort(fields.begin(), fields.end());
    return fields;
}

TEST_F(EndToEnd, TheSmallestDeclarationGetsItsOrderKey) {
    Case smallest(plugin, SMALLEST);
    ASSERT_EQ(smallest.run(), code::OK) << smallest.resultXml;
    EXPECT_THAT(smallest.log.lines, IsEmpty());
    EXPECT_THAT(smallest.success("Telenummer"), testing::MatchesRegex("[1-9A-NP-Z]{3}"));
    // 9901 is the recipient, BRTN is what "Beratung" gives without its vowels, and 15 is the end
    // of 2015. The drawn number closes the key.
    EXPECT_EQ(smallest.success("Ordnungsbegriff"), "9901BRTN15" + smallest.success("Telenummer"));
}

TEST_F(EndToEnd, AnOrderKeyTakesItsYearFromThePeriodAsTheCheckReadsIt) {
    // The period's check trims it; the formal pass reports the blanks, and the key must not shift its digits.
    for (const char* period : {" 2015", "\n\t2015\n", "2015 "}) {
        Case declaration(plugin, edited(SMALLEST, ">2015<", std::string(">") + period + "<"));
        EXPECT_EQ(declaration.run(), code::ERRORS_FOUND) << period;
        // The blanks count as an error, so the result has no success part to take the key from. It
        // is read from the payload instead, where the enrichment puts it in spite of errors.
        const std::string written = declaration.written();
        EXPECT_EQ(writtenText(written, "Nutzdaten/Jahressteuererklaerung/Vorsatz/StNr"),
                  "9901BRTN15" + teleNummerOf(written))
            << period;
    }
}

TEST_F(EndToEnd, BothDialectsGiveTheSameFindingsAndPayload) {
    Declaration declaration = completeDeclaration(2, 3);
    // Spoils every 250th value, starting at index 20. Indexes 20, 520 and 1020 leave 20 when
    // divided by 500 and become empty; 270 and 770 leave 270 and become "0,07". Both dialects are
    // built from the same spoiled list.
    for (std::size_t i = 20; i < declaration.size(); i += 250) {
        declaration[i].value = i % 500 == 20 ? "" : "0,07";
    }
    Case flat(plugin, flatXml(declaration));
    Case form(plugin, formXml(declaration));
    EXPECT_EQ(flat.run(), code::ERRORS_FOUND);
    EXPECT_EQ(form.run(), code::ERRORS_FOUND);
    EXPECT_THAT(flat.resultXml, testing::AllOf(HasSubstr("feldLeer"), HasSubstr("<Untersachbereich>2<")));
    // The two result texts can be compared whole, because a run with errors reports no drawn
    // number that would differ between them.
    EXPECT_EQ(flat.resultXml, form.resultXml);

    // The drawn number appears in three places: its own element, the end of the order key and
    // field 0100070. Each edit includes the markup around it, so the same three characters
    // elsewhere in the payload stay as they are.
    const auto withoutTeleNummer = [](const std::string& payload) {
        const std::string drawn = teleNummerOf(payload);
        std::string text = edited(payload, "<TeleNummer>" + drawn, "<TeleNummer>");
        text = edited(text, drawn + "</StNr>", "</StNr>");
        return edited(text, "\"0100070\" wert=\"" + drawn, "\"0100070\" wert=\"");
    };
    EXPECT_EQ(withoutTeleNummer(flat.written()), withoutTeleNummer(form.written()));
}

TEST_F(EndToEnd, EveryValueReadIsWritten) {
    const std::string text = "Söhne & <\"Töchter\"> €"_l9;
    // The input carries the euro sign as a numeric reference, so the reader must turn it into the
    // single Latin-9 byte that the expected text has. The bare > is legal in XML at this place.
    const std::string escaped = "Söhne &amp; &lt;&quot;Töchter&quot;> &#x20AC;"_l9;
    Declaration declaration = completeDeclaration(2, 11);
    for (DeclaredValue& value : declaration) {
        if (value.field == "AbsName" || value.field == "6000016") {
            value.value = text;
        }
    }
    // The text is escaped after the XML has been built. The replacement reaches both uses:
    // AbsName, which is the text of an element, and field 6000016, whose value is an attribute.
    Case complete(plugin, util::replaceAll(flatXml(declaration), text, escaped));
    ASSERT_EQ(complete.run(), code::OK) << complete.resultXml;
    const std::string& payload = complete.written();

    Texts expected;
    for (const DeclaredValue& value : declaration) {
        // Values of the record header are no fields in the payload. They are looked up at their
        // own place in the header, while the rest are collected for one comparison of the whole
        // list.
        if (!inRecordHeader(value)) {
            expected.push_back(describe(value));
        } else {
            const std::string step = (isHeaderAttribute(value) ? "@" : "") + value.field;
            EXPECT_EQ(writtenText(payload, "Nutzdaten/Jahressteuererklaerung/Vorsatz/" + step), value.value);
        }
    }
    // The enrichment adds these two fields to what was declared. Because the lists must be equal,
    // a lost value fails the test, and so does any further field that nobody declared.
    expected.insert(expected.end(), {"0100070#1=" + complete.success("Telenummer"), "0100076#1=2"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(writtenFields(payload), expected);
}

TEST_F(EndToEnd, TabsAndLineBreaksReachThePayloadAsTheyWereRead) {
    // These characters are given as references because an XML parser changes them when they stand
    // there literally: a line end becomes a single line feed, and a tab or line break in an
    // attribute becomes a blank. The writer has to use references too, or the values read back
    // below would differ.
    std::string xml = edited(SMALLEST, "version=\"10\"", "version=\"&#9;10\"");
    xml = edited(xml, ">1<", ">1&#13;<");
    xml = edited(xml, "<AbsOrt>Muster", "<AbsOrt>Muster&#13;");
    xml = edited(xml, "\"Beratung\"", "\"Be&#10;ra&#13;&#10;tung&#9;\"");
    Case declaration(plugin, xml);
    // The return code is left open, since this test is about what reaches the payload and not
    // about what the checks say to such values.
    declaration.run();

    // As a receiver's parser reads them.
    const auto* meta = dorv_77_2015::getMetaInstanz();
    qim2::QIMErklDaten payload;
    ASSERT_EQ(qim2::ErklaerungssteuerReader().readErklXmlDaten(&payload, qim2::ErklaerungssteuerReader::Dialekt::NDS,
                                                               declaration.written(), meta, nullptr),
              code::OK);
    EXPECT_EQ(payload.getNutzdatenHeaderVersion(), "\t10");
    EXPECT_EQ(payload.getNutzdatenTicket(), "1\r");
    EXPECT_EQ(payload.getAbsOrt(), "Muster\rstadt");
    EXPECT_EQ(payload.findeWert(qim2::QIMIdentifier(qim2::getPfadName("6000017", meta))), "Be\nra\r\ntung\t");
}

TEST_F(EndToEnd, AMalformedTextLeavesTheHostsDataUntouched) {
    Case malformed(plugin, edited(SMALLEST, "</Jahressteuererklaerung>", "</Jahr>"));
    // Both reads use the same data object, so the second one also shows that the first left
    // nothing behind.
    for (const auto read : {&IMirdakDataProcessingService::readKds, &IMirdakDataProcessingService::readNds}) {
        EXPECT_EQ((*malformed.service.*read)(malformed.data, nullptr), code::READ_FAILED);
        EXPECT_THAT(malformed.log.lines.back(), StartsWith("4 XML Reader: Zeile 38 "));
        EXPECT_EQ(malformed.data.getNutzdaten(), nullptr);
        EXPECT_EQ(malformed.data.getNutzdatenBereich().data(), nullptr);
    }
}

TEST_F(EndToEnd, TheReturnTransmissionKeyReachesOnlyThePayload) {
    // Long enough for three fields, and then too long; each fault of the header has a log line of its own.
    for (const auto& [bescheid, repeats] : {std::pair{"ja", 400}, {"nein", 400}, {"ja", 600}}) {
        // Builds the key by turning each star into the six letters of the word: 400 repeats make
        // 2400 characters and 600 make 3600. A word that occurs nowhere else makes any leak easy
        // to find.
        Case secret(plugin, withReturnTransmission(bescheid, "INTERNET",
                                                   util::replaceAll(std::string(repeats, '*'), "*", "GEHEIM")));
        // The lowest level lets the most detailed lines in as well, so the search for the key
        // covers everything that can be logged.
        secret.log.lowestLevel = LEVEL_TRACE;
        EXPECT_EQ(secret.run(), code::ERRORS_FOUND);
        EXPECT_THAT(writtenFields(secret.written()), Contains(StartsWith("0100075#1=GEHEIM")));
        // The declaration's own dump goes into the same log and has to withhold the key too.
        secret.data.getNutzdaten()->log(&secret.log);
        // The first run has already put its own fields into the data. A second run finds them
        // there and refuses them just as if the declaration had brought them along.
        EXPECT_EQ(secret.service->process(secret.data, &secret.environment, &secret.messages, secret.resultXml),
                  code::INSERTED_FIELD);

        // Shows that the field of the key is mentioned at all. Without this, a log that said
        // nothing about it would pass the next check and prove nothing.
        EXPECT_THAT(secret.log.lines, Contains(HasSubstr("0100075")));
        EXPECT_THAT(secret.log.lines, Each(Not(HasSubstr("GEHEIM"))));
        EXPECT_THAT(secret.resultXml, Not(HasSubstr("GEHEIM")));
    }
}

TEST_F(EndToEnd, BlanksAroundAHeaderTextChangeNothing) {
    const struct {
        std::string xml;
        const char* plain;
        const char* padded;
    } cases[] = {
        {withReturnTransmission("ja", "INTERNET", ""), "\"ja\"", "\" ja\""},
        {SMALLEST, "version=\"2\"", "version=\" 2\""},
        {SMALLEST, ">9901<", ">\n\t9901\n<"},
        {example("sole_trader"), ">9901<", "> 9901 <"},
        {SMALLEST, "id=\"F\"", "id=\" F\""},
        {withReturnTransmission("nein", "", ""), "</Art", " </Art"},
        {withReturnTransmission("nein", "", ""), "</Schluessel", " </Schluessel"},
    };
    // Reduces a run to what must not depend on blanks. The drawn number differs in any case, so
    // its field is removed and the order key is cut to its first ten characters: four of the
    // office, four letters and two digits of the year. A known case has an empty key, which the
    // cut leaves empty.
    const auto outcome = [this](const std::string& xml) {
        Case declaration(plugin, xml);
        const int returnCode = declaration.run();
        Texts fields = writtenFields(declaration.written());
        std::erase_if(fields, [](const std::string& field) { return field.starts_with("0100070"); });
        return std::tuple(returnCode, declaration.errorIds(), declaration.data.flags.empfaenger,
                          declaration.success("Ordnungsbegriff").substr(0, 10), fields);
    };
    for (const auto& [xml, plain, padded] : cases) {
        EXPECT_EQ(outcome(edited(xml, plain, padded)), outcome(xml)) << padded;
    }
}

TEST_F(EndToEnd, ARecipientNamesAnOfficeOnlyByItsFourDigits) {
    // A new case in the form dialect, which gets an order key, and a known one in the flat dialect.
    const struct {
        const char* example;
        const char* office;
        const char* state;
    } declarations[] = {{"partnership", "9802", "XB"}, {"sole_trader", "9901", "XA"}};
    const struct {
        const char* before;
        const char* after;
        // Blanks around the office are trimmed, but further characters are not forgiven. "09802"
        // and "+9802" would both give 9802 if they were converted to a number, so this table holds
        // only while the recipient is compared as text.
        bool serves;
    } recipients[] = {{"", "", true}, {" ", " ", true}, {"0", "", false}, {"+", "", false}, {"00", "", false}};
    for (const auto& [name, office, state] : declarations) {
        for (const auto& [before, after, serves] : recipients) {
            const std::string recipient = before + std::string(office) + after;
            SCOPED_TRACE(name + (" \"" + recipient + "\""));
            Case declaration(plugin, edited(example(name), ">" + std::string(office) + "<", ">" + recipient + "<"));
            EXPECT_EQ(declaration.run(), serves ? code::OK : code::INVALID_RECIPIENT);
            // Exactly one line is expected for a refusal, so a second step that reported the same
            // recipient again would fail here.
            EXPECT_EQ(
                std::ranges::count(declaration.log.lines, "4 Ungueltiger Eintrag im Empfaenger im NutzdatenHeader"),
                serves ? 0 : 1);
            // No later step builds on a refused recipient, nor asks for its state.
            EXPECT_EQ(declaration.data.flags.empfaenger, serves ? state : "");
        }
    }
}

TEST_F(EndToEnd, ANewCaseTakesItsOrderKeyOnlyFromFourDigits) {
    const struct {
        const char* recipient;
        // The start of the expected key, or null where the recipient must be refused. The id does
        // not decide it: "X" is served with four digits, while "L" with two digits is refused.
        const char* keyStart;
    } cases[] = {
        {R"(<Empfaenger id="F">9901</Empfaenger>)", "9901"},  {R"(<Empfaenger id="X"> 9901 </Empfaenger>)", "9901"},
        {R"(<Empfaenger id="L">99</Empfaenger>)", nullptr},   {R"(<Empfaenger id="X">99012</Empfaenger>)", nullptr},
        {R"(<Empfaenger id="X">ABCD</Empfaenger>)", nullptr}, {R"(<Empfaenger id="L"></Empfaenger>)", nullptr},
        {R"(<Empfaenger>99</Empfaenger>)", nullptr},          {"", nullptr},
    };
    for (const auto& [recipient, keyStart] : cases) {
        SCOPED_TRACE(recipient);
        // The whole element is replaced, so the last case leaves the header without any recipient.
        // It must be refused in the same way as an unusable one.
        Case declaration(plugin, edited(SMALLEST, R"(<Empfaenger id="F">9901</Empfaenger>)", recipient));
        EXPECT_EQ(declaration.run(), keyStart != nullptr ? code::OK : code::INVALID_RECIPIENT);
        if (keyStart != nullptr) {
            EXPECT_THAT(declaration.success("Ordnungsbegriff"), StartsWith(keyStart));
        }
        // The builder of the order key logs under this word when a part is missing. Its absence
        // shows that no key is attempted after a refusal.
        EXPECT_THAT(declaration.log.lines, Each(Not(HasSubstr("Ordnungsmerkmal"))));
        EXPECT_EQ(std::ranges::count(declaration.log.lines, "4 Ungueltiger Eintrag im Empfaenger im NutzdatenHeader"),
                  keyStart != nullptr ? 0 : 1);
    }
}

TEST_F(EndToEnd, TheLogLevelDoesNotChangeTheVerdict) {
    // Both rules ask a condition on the record header: whether a notice is wanted, and whether the case is new.
    std::string xml = withReturnTransmission("ja", "INTERNET", "");
    // Gives the three address fields other numbers and keeps their values. The demanded fields are
    // then missing, while the declaration has the same number of entries as before.
    for (const auto& [address, other] :
         {std::pair{"6000023", "6000011"}, {"6000024", "6000022"}, {"6000025", "6000028"}}) {
        xml = edited(xml, address, other);
    }
    // Each level gets a fresh case with the same text. A condition that was evaluated only for the
    // sake of a log line, or skipped without one, would change the list of errors between the
    // levels.
    for (int level = LEVEL_TRACE; level <= LEVEL_ERROR; ++level) {
        Case faulty(plugin, xml);
        faulty.log.lowestLevel = level;
        EXPECT_EQ(faulty.run(), code::ERRORS_FOUND);
        EXPECT_THAT(faulty.errorIds(), testing::UnorderedElementsAre("600011", "600044")) << level;
    }
}

TEST_F(EndToEnd, AHugeIndexIsOnlyAFormalError) {
    // 2147483647 is the largest value of a 32-bit int, so adding one to it or using it as a size
    // would go wrong. It is tried as row, as running number and as participant.
    Case huge(plugin, edited(SMALLEST, "</Vorsatz>", R"(</Vorsatz>
        <Feld nr="6007011" lfdNr="1" index="2147483647" wert="a"/>
        <Feld nr="6007031" lfdNr="2147483647" index="1" wert="a"/>
        <Usb nr="2147483647"><Feld nr="6300001" lfdNr="1" index="1" wert="a"/></Usb>)"));
    EXPECT_EQ(huge.run(), code::ERRORS_FOUND);
    // One finding is demanded for each of the three numbers. Others may accompany them, which is
    // why the list is not compared exactly.
    EXPECT_THAT(huge.errorIds(), IsSupersetOf({"zuGrosseZeile", "zuGrosseLfdNummer", "zuGrosserUsb"}));
    // The formal error does not drop the value: it is written with its huge row unchanged.
    EXPECT_THAT(writtenFields(huge.written()), Contains("6007011#2147483647=a"));
}

TEST_F(EndToEnd, ANameThatIsNoFieldIsUnknownAtItsWholeLength) {
    // The part after the last "/" of each is a field that the declaration has, or one of the record header.
    for (const std::string name : {"x/6000016", "6007002/Vorsatzdat/Vorsatzdaten/AbsPlz", "/TALV/x/6000016"}) {
        Case unknown(plugin, edited(example("sole_trader"), "<!-- Profit -->",
                                    "<Feld nr=\"" + name + "\" lfdNr=\"1\" index=\"1\" wert=\"fremd\"/>"));
        EXPECT_EQ(unknown.run(), code::ERRORS_FOUND);
        const qim2::ProcessingResult result = qim2::parseResultDocument(unknown.resultXml);
        std::vector<std::string> findings;
        for (const qim2::ResultEntry& error : result.getErrors()) {
            findings.push_back(error.fachlicheId + " " + error.feldidentifikator);
            EXPECT_THAT(error.text, HasSubstr("'$" + name + "/0.0$'"));
        }
        // One finding and no other: the foreign field neither replaces the real one nor counts as
        // a duplicate of it.
        EXPECT_THAT(findings, ElementsAre("feldUnbekannt " + name));
        // Writing reports failure but still leaves a text in the data. The next check needs that
        // text to show that the value was left out.
        EXPECT_EQ(unknown.service->writeNds(unknown.data), code::WRITE_FAILED);
        EXPECT_THAT(unknown.data.getNdsXml(), Not(HasSubstr("fremd"))) << name;
    }
}

TEST_F(EndToEnd, AFieldNameForgesNoLogLine) {
    // As references, the two characters survive the reading of the attribute, so the name really
    // contains a line break. Written to the log as it is, it would start a line that looks like an
    // entry of its own.
    Case forged(plugin, edited(SMALLEST, "6000016", "a&#13;&#10;b"));
    forged.log.lowestLevel = LEVEL_TRACE;
    EXPECT_EQ(forged.run(), code::ERRORS_FOUND);
    EXPECT_EQ(forged.service->writeNds(forged.data), code::WRITE_FAILED);
    // Reading, checking, writing and this dump all mention names, so the log is searched after all
    // four have run.
    forged.data.getNutzdaten()->log(&forged.log);
    EXPECT_THAT(forged.log.lines, Each(Not(ContainsRegex("[\r\n]"))));
}

TEST_F(EndToEnd, AControlCharacterOfXml11IsAFindingOfTheCheckThatTheWritingConfirms) {
    const struct {
        const char* plain;
        const char* control;
        const char* finding;
    } cases[] = {
        {">1<", ">a&#1;b<", "NutzdatenTicket"},
        {">1<", ">1&#27;<", "NutzdatenTicket"},
        {"version=\"10\"", "version=\"1&#27;0\"", "NutzdatenHeaderVersion"},
        {"</NutzdatenHeader>", "<DatenLieferant>a&#1;b</DatenLieferant></NutzdatenHeader>", "DatenLieferant"},
        {"\"Beratung\"", "\"Be&#1;ratung\"", "6000017"},
        {"<AbsOrt>", "<AbsOrt>&#2;", "AbsOrt"},
    };
    for (const auto& [plain, control, finding] : cases) {
        SCOPED_TRACE(control);
        // The document has to declare XML 1.1, because 1.0 forbids references to characters such
        // as &#1; and the parser would reject the text before any check could see it.
        Case declaration(plugin, edited(edited(SMALLEST, "\"1.0\"", "\"1.1\""), plain, control));
        EXPECT_EQ(declaration.run(), code::ERRORS_FOUND);
        const qim2::ProcessingResult result = qim2::parseResultDocument(declaration.resultXml);
        Texts findings;
        for (const qim2::ResultEntry& error : result.getErrors()) {
            findings.push_back(error.fachlicheId + " " + error.feldidentifikator);
        }
        // The list is compared exactly: one bad character gives one finding, under the name of the
        // place that holds it.
        EXPECT_THAT(findings, ElementsAre(std::string("ZeichenNichtImZeichensatz ") + finding));
        // The payload stays well-formed all the same.
        EXPECT_EQ(declaration.service->writeNds(declaration.data), code::WRITE_FAILED);
        EXPECT_THAT(declaration.log.lines, Contains(StartsWith("4 Fehler beim Schreiben")));
        // Parses what the failed writing left in the data. The control character must not have
        // reached it in a form that breaks the XML.
        EXPECT_FALSE(query(declaration.data.getNdsXml(), XmlQuery("/Nutzdatenblock", 1)).hasError());
    }
}

}  // namespace
}  // namespace dorv::test

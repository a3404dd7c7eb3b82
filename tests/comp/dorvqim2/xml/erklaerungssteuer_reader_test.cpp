/*
 * Checks how declaration XML becomes the record that the later steps work on, in the flat dialect
 * KDS and the form-structured dialect NDS. Small builders wrap a snippet in the elements around
 * it; the fixture parses the result into fresh processing data and offers the values, the record
 * and the shortened log for comparison. Input falls into three groups: what is taken, what is
 * skipped with a warning while reading still returns 0, and what ends reading with an error code
 * and leaves the host's data as it was. The last tests cover the parser's surroundings: malformed
 * or foreign text, external files, the span of the payload, progress and exceptions.
 */
#include "comp/dorvqim2/xml/erklaerungssteuer_reader.h"

#include <fstream>
#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "host/plugin2/standin/factories.h"
#include "host/plugin2/standin/request.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/host_log.h"
#include "tests/support/test_datenart.h"
#include "util/latin9.h"

namespace dorv::qim2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Dialekt = ErklaerungssteuerReader::Dialekt;
using Lines = std::vector<std::string>;

constexpr Dialekt KDS = Dialekt::KDS;
constexpr Dialekt NDS = Dialekt::NDS;

// The builders below nest in each other: vorsatz and vordruck go through erklaerung, and that goes
// through block. A snippet thus stands at the depth where the reader expects it, all on one line
// unless it brings line breaks itself.
std::string block(const std::string& content) {
    return "<Nutzdatenblock>" + content + "</Nutzdatenblock>";
}
std::string header(const std::string& content) {
    return block("<NutzdatenHeader>" + content + "</NutzdatenHeader>");
}
std::string erklaerung(const std::string& content) {
    return block("<Nutzdaten><Jahressteuererklaerung>" + content + "</Jahressteuererklaerung></Nutzdaten>");
}
std::string vorsatz(const std::string& content) {
    return erklaerung("<Vorsatz>" + content + "</Vorsatz>");
}
std::string vordruck(const std::string& content) {
    return erklaerung("<Vordruck lfdNr='1'>" + content + "</Vordruck>");
}
// Carries its own running number, as the flat dialect wants it. In the form-structured dialect
// that number comes from the Vordruck instead, and so inFormField leaves it out.
std::string flatField(const std::string& nr, const std::string& index = "1") {
    return "<Feld nr='" + nr + "' lfdNr='1' index='" + index + "' wert='w'/>";
}
std::string inFormField(const std::string& content) {
    return vordruck("<Feld nr='Text' index='1' wert='w'>" + content + "</Feld>");
}

struct Reader : testing::Test {
    int read(Dialekt dialekt, const std::string& xml) {
        // Each call replaces the processing data, so references got from daten() end with the next
        // read. The reader itself is kept, and anything it remembered from the document before
        // would show in the results.
        data = std::make_unique<standin::ProcessingData>(xml);
        log.lines.clear();
        return dialekt == KDS ? reader.readKds(*data, &datenart.modell(), logger)
                              : reader.readNds(*data, &datenart.modell(), logger);
    }

    QIMErklDaten& daten() {
        // Valid after a successful read; after a failure there is no list to look into. A list or
        // record of another type makes the cast throw and the test fail.
        return dynamic_cast<QIMErklDaten&>(*dynamic_cast<QIMNutzdatenListe&>(*data->getNutzdaten()).get(0));
    }

    // Gives the values in the order of the record's iterator, not of the document, as name/running
    // number.index, then @ and the sub-area if there is one, then the value.
    Lines values() {
        Lines result;
        for (const auto it = daten().getIterator(); it->hasNext(); it->next()) {
            result.push_back(getKurzname(it->getIdentifier()) + "=" + std::string(it->getWert()));
        }
        return result;
    }

    /// The log, with "@" in place of level, "XML Reader: " and position.
    Lines messages() const {
        Lines result;
        for (const std::string& line : log.lines) {
            // The cut is made behind the first closing bracket with a colon, which ends the
            // column. A line without a position is kept whole, which is why some expectations
            // start with the level, such as "3 Unbekanntes Attribut".
            const auto position = line.find("): ");
            result.push_back(position == std::string::npos ? line : "@" + line.substr(position + 3));
        }
        return result;
    }

    const mirdakrules_25_0::test::TestDatenart datenart;
    test::HostLog log{LEVEL_WARNING};
    // Separate from the log so that a test can set it to null. It is initialised with the address
    // of log and has to be declared after it.
    IPluginLogger* logger = &log;
    ErklaerungssteuerReader reader;
    std::unique_ptr<standin::ProcessingData> data;
};

TEST_F(Reader, KeepsBothHeadersAsWritten) {
    // The TransferHeader outside the block holds an Empfaenger and a Feld that must be neither
    // read nor reported. Prefixes on the block and its attributes make no difference, and SigUser
    // is passed over in silence. The value of DatenLieferant is put together from text, an entity
    // and a CDATA section around a comment.
    const std::string xml = R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<m:Mirdak xmlns:m="urn:m" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <TransferHeader a="b"><Empfaenger id="L">draussen</Empfaenger><Feld/></TransferHeader>
  <m:Nutzdatenblock xsi:type="t">
    <NutzdatenHeader m:version="10" xsi:nil="false">
      <NutzdatenTicket>T1</NutzdatenTicket>
      <Empfaenger id="F"> 9901 </Empfaenger><SigUser a="b"/>
      <Hersteller><ProduktName>P</ProduktName><ProduktVersion>V</ProduktVersion></Hersteller>
      <DatenLieferant>a&amp;<!-- x --><![CDATA[<b>]]></DatenLieferant>
    </NutzdatenHeader>
    <Nutzdaten><Jahressteuererklaerung version="2">
      <Vorsatz unterfallart="77" ordNrArt="" vorgang="01">
        <StNr/><ID>1</ID><IDEhefrau>2</IDEhefrau><Zeitraum>3</Zeitraum><Erstelldatum>4</Erstelldatum>
        <Erstellzeit>5</Erstellzeit><AbsName>Müller €</AbsName><AbsStr>6</AbsStr><AbsPlz>7</AbsPlz><AbsOrt>8</AbsOrt>
        <Copyright>C</Copyright>
        <Rueckuebermittlung bescheid="ja">
          <ArtRueckuebermittlung>Art</ArtRueckuebermittlung>
          <SchluesselRueckuebermittlung>Key</SchluesselRueckuebermittlung>
          <AdresseRueckuebermittlung>Adr</AdresseRueckuebermittlung>
        </Rueckuebermittlung>
      </Vorsatz>
    </Jahressteuererklaerung></Nutzdaten>
  </m:Nutzdatenblock>
</m:Mirdak>)"_l9;
    for (const Dialekt dialekt : {KDS, NDS}) {
        ASSERT_EQ(read(dialekt, xml), 0);
        EXPECT_THAT(log.lines, IsEmpty());
        const QIMErklDaten& d = daten();
        // The blanks around 9901 stay, since element text is not trimmed.
        EXPECT_THAT((Lines{d.getNutzdatenHeaderVersion(), d.getNutzdatenTicket(), d.getEmpfaengerId(),
                           d.getEmpfaenger(), d.getProduktName(), d.getProduktVersion(), d.getDatenLieferant()}),
                    ElementsAre("10", "T1", "F", " 9901 ", "P", "V", "a&<b>"));
        EXPECT_THAT((Lines{d.getVersion(), d.getCopyright(), d.getBescheid(), d.getArtRueckuebermittlung(),
                           d.getSchluesselRueckuebermittlung(), d.getAdresseRueckuebermittlung()}),
                    ElementsAre("2", "C", "ja", "Art", "Key", "Adr"));
        EXPECT_THAT((Lines{d.getStNr(), d.getID(), d.getIDEhefrau(), d.getZeitraum(), d.getErstelldatum(),
                           d.getErstellzeit(), d.getAbsName(), d.getAbsStr(), d.getAbsPlz(), d.getAbsOrt(),
                           d.getOrdNrArt(), d.getUnterfallart(), d.getVorgang()}),
                    ElementsAre("", "1", "2", "3", "4", "5", "Müller €"_l9, "6", "7", "8", "", "77", "01"));
        EXPECT_THAT(values(), testing::SizeIs(13)) << "an empty element or attribute is a value";
    }
}

TEST_F(Reader, ReadsFlatFields) {
    ASSERT_EQ(read(KDS, erklaerung(R"(
        <Usb nr="2"><Feld nr="PName" lfdNr="1" index="1" wert="zwei" alias="meins"/></Usb>
        <Usb nr="1"><Feld wert="" index="01" lfdNr="+1" nr="PName">Text</Feld></Usb>
        <Usb nr="-2"><Feld nr="PName" lfdNr="1" index="1" wert="minus"/></Usb>
        <Feld nr="Text" lfdNr="3" index="2147483647" wert=" &lt;€ " alias=""/>
        <Feld nr="4711" lfdNr="1" index="1" wert="fremd"/>)")),
              0);

    // "+1" and "01" both read as 1, and the text inside a Feld is not its value. The highest index
    // is the largest 32-bit int; one more is refused in a later test. An unknown field is kept,
    // with a warning.
    EXPECT_THAT(values(), ElementsAre("Text/3.2147483647= <€ "_l9, "PName/1.1@-2=minus",
                                      "PName/1.1@1=", "PName/1.1@2=zwei", "4711/1.1=fremd"));
    // The number of sub-area 2 does not carry over to the same field in sub-area 1, which was
    // given without an alias.
    EXPECT_EQ(daten().getPrivateKennnummer(QIMIdentifier("/Partner/PName", {1, 1}, 2)), "meins");
    EXPECT_EQ(daten().getPrivateKennnummer(QIMIdentifier("/Partner/PName", {1, 1}, 1)), "");
    // The position lies just behind the tag: eight blanks and the 50 characters of the element end
    // at column 58. Changing the indentation of the literal above changes the expected column.
    EXPECT_THAT(log.lines, ElementsAre("3 Zeile 6 (Spalte 59): Feld 4711 unbekannt"));
}

TEST_F(Reader, ReadsFormStructuredFields) {
    ASSERT_EQ(read(NDS, erklaerung(R"(
        <Vorsatz><TeleNummer>ABC</TeleNummer></Vorsatz>
        <Vordruck lfdNr="2" name="egal">
          <Feld nr="PName" index="1" wert="a" format="C"><Kz usb="3" nr="n" sb="s" wert="anderer"/></Feld>
          <Feld nr="PName" index="1" wert="b"><Kz usb="4"/></Feld>
          <Feld nr="PName" index="1" wert="c"/>
          <Feld nr="PName" index="2" wert="d"><Kz/></Feld>
        </Vordruck>)")),
              0);

    EXPECT_THAT(values(), ElementsAre("PName/2.1=c", "PName/2.2=d", "PName/2.1@3=a", "PName/2.1@4=b"));
    EXPECT_EQ(daten().getTeleNummer(), "ABC");
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Reader, NotesAnUnreadableSubAreaInPlaceOfItsValue) {
    const std::string lang(1001, 'x');
    // 4294967297 is 2 to the power of 32 plus 1 and would become 1 if it wrapped around in 32
    // bits. A leading blank is refused as well, and so is the smallest int. The last element is
    // passed as c_str so that the whole list has one type.
    for (const std::string usb : {"x", " 1", "4294967297", "-2147483648", lang.c_str()}) {
        ASSERT_EQ(read(KDS, erklaerung("<Usb nr='" + usb + "'>" + flatField("PName", "4") + "</Usb>")), 0);
        EXPECT_THAT(values(), IsEmpty());
        // The field is noted without a sub-area and with the text as it was written, while its
        // value is not stored. Reading goes on and returns 0, which leaves the judgement to a
        // later step.
        EXPECT_THAT(daten().getNichtParsbareUntersachbereiche(),
                    ElementsAre(testing::Pair(QIMIdentifier("/Partner/PName", {1, 4}), usb)));
    }
}

TEST_F(Reader, ReadsANumberOfAnyLengthOnceForAllItsFields) {
    // The number has 1001 digits and still means 1, so its length alone must not count as an
    // overflow.
    const std::string eins = std::string(1000, '0') + "1";
    ASSERT_EQ(read(KDS, erklaerung("<Usb nr='" + eins + "'>" + flatField("PName") + "</Usb>")), 0);
    EXPECT_THAT(values(), ElementsAre("PName/1.1@1=w"));
    ASSERT_EQ(read(NDS, erklaerung("<Vordruck lfdNr='" + eins + "'><Feld nr='Text' index='1' wert='w'/></Vordruck>")),
              0);
    EXPECT_THAT(values(), ElementsAre("Text/1.1=w"));

    // The text of an unreadable sub-area is kept once, however many fields it applies to.
    const std::string unlesbar(100'000, 'x');
    ASSERT_EQ(read(KDS, erklaerung("<Usb nr='" + unlesbar + "'>" + flatField("PName", "1") + flatField("PName", "2") +
                                   flatField("PName", "3") + "</Usb>")),
              0);
    const auto& notiert = daten().getNichtParsbareUntersachbereiche();
    ASSERT_EQ(notiert.size(), 3);
    for (const auto& [feld, text] : notiert) {
        EXPECT_EQ(text, unlesbar);
        // Equal pointers, not just equal text: the 100,000 characters exist once for the three
        // fields. A copy for each would let memory grow with the number of fields times the
        // length.
        EXPECT_EQ(text.data(), notiert.begin()->second.data()) << getKurzname(feld);
    }
}

TEST_F(Reader, WarnsAboutWhatItSkips) {
    const struct {
        Dialekt dialekt;
        std::string xml;
        // Warnings are compared completely and in order. Some elements cause two, such as X in
        // Nutzdaten, or a TeleNummer in the flat dialect, which is unknown there and also not for
        // the caller to set. An unknown Usb in the form-structured dialect does not hide the Feld
        // inside it, which gets its own warning.
        Lines warnings;
    } cases[] = {
        {KDS, block(flatField("Text")), {"@Unbekanntes Element Feld in Nutzdatenblock wird ignoriert"}},
        {KDS,
         header("<X/><RC/><Zusatz/><Hersteller><DatenLieferant/></Hersteller>"),
         {"@Unbekanntes Element X Nutzdatenheader wird ignoriert",
          "@Element RC soll nicht gesetzt werden - wird ignoriert", "@Element Zusatz wird ignoriert",
          "@Unbekanntes Element DatenLieferant in Hersteller wird ignoriert"}},
        {KDS,
         block("<Nutzdaten a=''><X/></Nutzdaten>"),
         {"@Unbekanntes Attribut a in Nutzdaten wird ignoriert", "@Unbekanntes Element : X wird ignoriert",
          "@Unbekanntes Element X in Nutzdaten wird ignoriert"}},
        {KDS,
         block("<NutzdatenHeader a=''><Empfaenger b=''/></NutzdatenHeader>"),
         {"@Unbekanntes Attribut a in Element Nutzdatenheader", "@Unbekanntes Attribut b in Element Empfaenger"}},
        {KDS,
         erklaerung("<Vorsatz a=''><vorgang>1</vorgang><Rueckuebermittlung b=''><X/></Rueckuebermittlung></Vorsatz>"),
         {"@Unbekanntes Attribut a in Element Vorsatz", "@Unbekanntes Element vorgang in Vorsatz wird ignoriert",
          "@Unbekanntes Attribut b in Element Rueckuebermittlung",
          "@Unbekanntes Element X in Rückübermittlung wird ignoriert"_l9}},
        {KDS,
         vorsatz("<TeleNummer>ABC</TeleNummer>"),
         {"@Unbekanntes Element TeleNummer in Vorsatz wird ignoriert",
          "@Element TeleNummer wird von DORV gebildet und darf nicht übergeben werden. Wert ABC wird nicht verwendet."_l9}},
        {NDS,
         erklaerung("<Usb nr='1'>" + flatField("Text") + "</Usb>"),
         {"@Unbekanntes Element Usb in Jahressteuer wird ignoriert",
          "@Unbekanntes Element Feld in Jahressteuer wird ignoriert"}},
        {NDS,
         erklaerung("<Vordruck a=''><Kz/></Vordruck>"),
         {"3 Unbekanntes Attribut a in Vordruck wird ignoriert", "@Unbekanntes Element Kz in Vordruck wird ignoriert"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.xml);
        ASSERT_EQ(read(expected.dialekt, expected.xml), 0);
        EXPECT_EQ(messages(), expected.warnings);
        // Whatever was warned about has left no value behind, although the read succeeded.
        EXPECT_THAT(values(), IsEmpty());
        EXPECT_EQ(daten().getTeleNummer(), "");
    }
}

TEST_F(Reader, KeepsAFieldDespiteWarningsAroundIt) {
    // The Vordruck means nothing in the flat dialect, but the Feld inside it is read all the same,
    // with the running number 2 of its own attribute.
    ASSERT_EQ(read(KDS, vordruck("<Feld nr='Text' lfdNr='2' index='1' wert='w' a=''><X/></Feld>")), 0);
    EXPECT_THAT(values(), ElementsAre("Text/2.1=w"));
    EXPECT_THAT(messages(), ElementsAre("@Unbekanntes Element Vordruck wird ignoriert",
                                        "@Unbekanntes Feldattribut a  wird ignoriert",
                                        "@Unbekanntes Element X in Feld wird ignoriert"));

    // The same attribute is skipped in the form-structured dialect, where the 1 of the Vordruck
    // counts, so the value now stands under 1.1.
    const std::string xml = vordruck("<Feld nr='Text' lfdNr='2' index='1' wert='w'><X/><Kz a=''><Y/></Kz></Feld>");
    ASSERT_EQ(read(NDS, xml), 0);
    EXPECT_THAT(values(), ElementsAre("Text/1.1=w"));
    EXPECT_THAT(messages(), ElementsAre("3 Unbekanntes Feldattribut lfdNr wird ignoriert",
                                        "@Unbekanntes Element X in Feld wird ignoriert",
                                        "3 Unbekanntes Attribut a in Kennzahl wird ignoriert",
                                        "@Unbekanntes Element Y in Kennzahl wird ignoriert"));

    // Neither a higher log level nor a missing logger may change the outcome, for a good document
    // or for a failing one.
    log.lowestLevel = LEVEL_ERROR;
    EXPECT_EQ(read(NDS, xml), 0);
    EXPECT_THAT(log.lines, IsEmpty());
    logger = nullptr;
    EXPECT_EQ(read(NDS, xml), 0);
    EXPECT_EQ(read(NDS, "<"), code::READ_FAILED);
}

TEST_F(Reader, PutsNoWarningTogetherThatIsNotLogged) {
    const auto allocations = [this](int warnings) {
        std::string skipped;
        for (int i = 0; i < warnings; ++i) {
            skipped += "<Q a=''/>";
        }
        // Put together before the counter starts, so that the strings of the test itself are not
        // counted.
        const std::string xml = vorsatz(skipped);
        const mirdakrules_25_0::test::AllocationCounter counter;
        EXPECT_EQ(read(KDS, xml), 0);
        return counter.count();
    };
    log.lowestLevel = LEVEL_ERROR;
    constexpr int MANY = 200;
    // The parser's own tables grow with the first long document.
    allocations(MANY + 1);
    const long few = allocations(1);
    // Both documents have the same frame and differ by 200 skipped elements. Those may cost fewer
    // than 100 further allocations, so building even one heap string for each warning that the log
    // level suppresses would exceed the limit.
    EXPECT_LT(allocations(MANY + 1) - few, MANY / 2);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Reader, FailsWithoutTouchingTheHostsData) {
    const std::string text = flatField("Text");
    const std::string alias = "<Feld nr='Text' lfdNr='1' index='1' wert='w' alias='a'/>";
    const struct {
        Dialekt dialekt;
        std::string xml;
        // The attributes of a Feld are asked for in the order index, lfdNr, nr: an empty Feld is
        // reported for its index, with a gap where its name would be. That Feld follows a complete
        // one, and a Vordruck without lfdNr follows one with it, to show that nothing is taken
        // over from the element before.
        std::string message;
        // Applies to every case that names no code. Several blocks and several Nutzdaten elements
        // have codes of their own.
        int result = code::READ_FAILED;
    } cases[] = {
        {KDS, "<a>" + block("") + block("") + "</a>",
         "@Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.",
         code::SEVERAL_BLOCKS},
        {KDS, block("<Nutzdaten/><Nutzdaten/>"), "@Zu Viele Nutzdaten Elemente gefunden", code::SEVERAL_NUTZDATEN},
        {KDS, block("<Nutzdaten><Nutzdaten/></Nutzdaten>"), "@Element Nutzdaten darf nicht verschachtelt werden"},
        {KDS, erklaerung("<Vorsatz/><Vorsatz/>"), "@Zu Viele Vorsatz Elemente gefunden"},
        {KDS, erklaerung("<Usb><Usb/></Usb>"), "@Element Usb darf nicht verschachtelt werden"},
        {KDS, erklaerung(text + "<Feld/>"), "@Feld  hat kein Attribut index."},
        {KDS, inFormField(""), "@Feld Text hat kein Attribut lfdNr."},
        {KDS, erklaerung("<Feld index='1' lfdNr='1'/>"), "@Feld hat kein Attribut nr."},
        {KDS, erklaerung("<Feld xmlns:a='a' nr='Text' index='1' lfdNr='1' wert='1' a:wert='2'/>"),
         "@Feld Text hat kein Attribut wert."},
        {KDS, erklaerung(flatField("Text", "2147483648")), "@Index in Feld Text nicht numerisch"},
        {KDS, erklaerung(text + flatField("Text", "01")), "@Feld Text lfdNr 1 Index 01 doppelt vorhanden"},
        {KDS, erklaerung("<Usb nr='5'>" + text + text + "</Usb>"),
         "@Feld Text Usb 5 lfdNr 1 Index 1 doppelt vorhanden"},
        {KDS, erklaerung("<Usb nr='x'>" + alias + alias + "</Usb>"),
         "4 XML Reader: Unter /Haupt/Text ist bereits eine private Kennnummer hinterlegt worden"},
        // A value of the record header that a field gave before it.
        {KDS, erklaerung(flatField("/Vorsatzdat/Vorsatzdaten/AbsStr") + "<Vorsatz><AbsStr>x</AbsStr></Vorsatz>"),
         "@Vorsatzwert AbsStr doppelt vorhanden"},
        {KDS, erklaerung(flatField("/Vorsatzdat/Vorsatzdaten/ordNrArt") + "<Vorsatz ordNrArt='S'/>"),
         "@Vorsatzwert ordNrArt doppelt vorhanden"},
        {NDS,
         erklaerung("<Vordruck lfdNr='1'><Feld nr='/Vorsatzdat/Vorsatzdaten/AbsStr' index='1' wert='w'/></Vordruck>"
                    "<Vorsatz><AbsStr>x</AbsStr></Vorsatz>"),
         "@Vorsatzwert AbsStr doppelt vorhanden"},
        {NDS, vordruck("<Feld nr='Text' index='1'/>"), "@Feld Text hat kein Attribut wert."},
        {NDS, erklaerung("<Vordruck lfdNr='1'/><Vordruck><Feld nr='Text' index='1' wert=''/></Vordruck>"),
         "@lfdNr in Feld Text nicht numerisch"},
        {NDS, inFormField("<Kz/><Kz/>"), "@Zu Viele Kz Elemente gefunden"},
        {NDS, inFormField("<Feld/>"), "@Element Feld darf nicht verschachtelt werden"},
        // An attribute that is used, given once more in another namespace.
        {KDS, block("<NutzdatenHeader xmlns:a='a' version='1' a:version='2'/>"),
         "@Attribut version in Element NutzdatenHeader doppelt vorhanden"},
        {NDS, header("<Empfaenger xmlns:a='a' id='F' a:id='L'>9901</Empfaenger>"),
         "@Attribut id in Element Empfaenger doppelt vorhanden"},
        {KDS, block("<Nutzdaten><Jahressteuererklaerung xmlns:a='a' a:version='1' version='2'/></Nutzdaten>"),
         "@Attribut version in Element Jahressteuererklaerung doppelt vorhanden"},
        {NDS, erklaerung("<Vorsatz xmlns:a='a' ordNrArt='S' vorgang='01' a:ordNrArt='O'/>"),
         "@Attribut ordNrArt in Element Vorsatz doppelt vorhanden"},
        {KDS, vorsatz("<Rueckuebermittlung xmlns:a='a' bescheid='ja' a:bescheid='nein'/>"),
         "@Attribut bescheid in Element Rueckuebermittlung doppelt vorhanden"},
        {KDS, erklaerung("<Usb xmlns:a='a' nr='1' a:nr='2'/>"), "@Attribut nr in Element Usb doppelt vorhanden"},
        {KDS, erklaerung("<Feld xmlns:a='a' nr='Text' index='1' lfdNr='1' wert='1' alias='x' a:alias='y'/>"),
         "@Attribut alias in Element Feld doppelt vorhanden"},
        {NDS, erklaerung("<Vordruck xmlns:a='a' lfdNr='1' a:lfdNr='2'/>"),
         "@Attribut lfdNr in Element Vordruck doppelt vorhanden"},
        {NDS, inFormField("<Kz xmlns:a='a' usb='1' a:usb='2'/>"), "@Attribut usb in Element Kz doppelt vorhanden"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.xml);
        EXPECT_EQ(read(expected.dialekt, expected.xml), expected.result);
        ASSERT_THAT(log.lines, testing::Not(IsEmpty()));
        // Only the last line is compared, because warnings may come before the error.
        EXPECT_EQ(messages().back(), expected.message);
        // The error text can be fetched from the reader afterwards and equals the log line without
        // its level.
        EXPECT_EQ(log.lines.back(), "4 " + reader.getFehlertext());
        // The list and the span are handed over after a complete read, so the host never sees half
        // a declaration.
        EXPECT_EQ(data->getNutzdaten(), nullptr);
        EXPECT_EQ(data->getNutzdatenBereich().data(), nullptr);
    }
}

TEST_F(Reader, RefusesAHeaderValueGivenTwice) {
    // Goes with werte by position: the first wrapper belongs to the first list of names, and so
    // on. An entry added to one needs its counterpart in the other, since the loop below uses a
    // single index.
    const std::function<std::string(const std::string&)> teile[] = {
        header,
        [](const std::string& inhalt) { return header("<Hersteller>" + inhalt + "</Hersteller>"); },
        vorsatz,
        [](const std::string& inhalt) { return vorsatz("<Rueckuebermittlung>" + inhalt + "</Rueckuebermittlung>"); },
    };
    const std::vector<std::string> werte[] = {
        {"NutzdatenTicket", "Empfaenger", "DatenLieferant"},
        {"ProduktName", "ProduktVersion"},
        {"StNr", "ID", "IDEhefrau", "Zeitraum", "Erstelldatum", "Erstellzeit", "AbsName", "AbsStr", "AbsPlz", "AbsOrt",
         "Copyright"},
        {"ArtRueckuebermittlung", "SchluesselRueckuebermittlung", "AdresseRueckuebermittlung"},
    };
    for (std::size_t teil = 0; teil < std::size(teile); ++teil) {
        for (const std::string& name : werte[teil]) {
            const std::string einmal = "<" + name + ">1</" + name + ">";
            for (const Dialekt dialekt : {KDS, NDS}) {
                SCOPED_TRACE(name);
                // The value given once must pass without a warning. Otherwise the failure that
                // follows might have another cause than the repetition.
                ASSERT_EQ(read(dialekt, teile[teil](einmal)), 0);
                EXPECT_THAT(log.lines, IsEmpty());
                // Also where the second one stands inside an element that is skipped.
                for (const std::string& zweimal : {einmal + "<" + name + "/>", einmal + "<X>" + einmal + "</X>"}) {
                    // The repetition counts even if the second element is empty, and even if it is
                    // wrapped in an unknown X, because values inside skipped elements are still
                    // taken.
                    ASSERT_EQ(read(dialekt, teile[teil](zweimal)), code::READ_FAILED);
                    EXPECT_EQ(messages().back(), "@Zu Viele " + name + " Elemente gefunden");
                }
            }
        }
    }

    // Tested apart from the lists above because the dialects differ here: the form-structured one
    // takes the number and refuses a second, the flat one skips both.
    const std::string teleNummern = vorsatz("<TeleNummer>A</TeleNummer><TeleNummer>B</TeleNummer>");
    ASSERT_EQ(read(NDS, teleNummern), code::READ_FAILED);
    EXPECT_EQ(messages().back(), "@Zu Viele TeleNummer Elemente gefunden");
    // The flat dialect takes no tele number, and so none is given twice.
    EXPECT_EQ(read(KDS, teleNummern), 0);
    // Nor is what a header skips.
    EXPECT_EQ(read(KDS, header("<SigUser/><SigUser/><RC/><RC/><Zusatz/><Zusatz/><X/><X/>")), 0);
}

TEST_F(Reader, RefusesAValueThatHoldsAnElement) {
    // It makes no difference whether the inner element is unknown, known in that place like the ID
    // within StNr, or surrounded by nothing but blanks. Otherwise "20", x and "2015" might be
    // joined to a value that nobody wrote.
    const struct {
        std::string xml;
        std::string name;
    } cases[] = {
        {vorsatz("<Zeitraum>20<x/>2015</Zeitraum>"), "Zeitraum"},
        {vorsatz("<AbsOrt>Muster<x>-</x>stadt</AbsOrt>"), "AbsOrt"},
        {vorsatz("<StNr>1<ID>2</ID></StNr>"), "StNr"},
        {vorsatz("<Copyright><Vordruck/></Copyright>"), "Copyright"},
        {vorsatz("<Rueckuebermittlung><AdresseRueckuebermittlung> <x/> </AdresseRueckuebermittlung>"
                 "</Rueckuebermittlung>"),
         "AdresseRueckuebermittlung"},
        {header("<Empfaenger id='F'>12<x/>9901</Empfaenger>"), "Empfaenger"},
        {header("<NutzdatenTicket><Hersteller/>1</NutzdatenTicket>"), "NutzdatenTicket"},
        {header("<Hersteller><ProduktName>P<x/></ProduktName></Hersteller>"), "ProduktName"},
    };
    for (const Dialekt dialekt : {KDS, NDS}) {
        for (const auto& expected : cases) {
            SCOPED_TRACE(expected.xml);
            ASSERT_EQ(read(dialekt, expected.xml), code::READ_FAILED);
            EXPECT_EQ(messages().back(), "@Element " + expected.name + " darf kein Element enthalten");
        }
    }
    const std::string teleNummer = vorsatz("<TeleNummer>A<x/>B</TeleNummer>");
    ASSERT_EQ(read(NDS, teleNummer), code::READ_FAILED);
    EXPECT_EQ(messages().back(), "@Element TeleNummer darf kein Element enthalten");
    EXPECT_EQ(read(KDS, teleNummer), 0) << "no value in the flat dialect";
}

TEST_F(Reader, TakesAValueInsideAnElementThatIsSkipped) {
    // An unknown element is skipped but not its content: the Zeitraum within X counts as if it
    // stood directly in the Vorsatz. The elements Y and Z are reported one by one, the blanks
    // between them and the attribute of X are not.
    const std::string xml = vorsatz(R"(
        <X a="1"> <Zeitraum>2015</Zeitraum> <Y><Z/></Y> </X>
        <Rueckuebermittlung> <X><ArtRueckuebermittlung> Art </ArtRueckuebermittlung></X> </Rueckuebermittlung>
    )");
    for (const Dialekt dialekt : {KDS, NDS}) {
        ASSERT_EQ(read(dialekt, xml), 0);
        EXPECT_EQ(daten().getZeitraum(), "2015");
        EXPECT_EQ(daten().getArtRueckuebermittlung(), " Art ");
        EXPECT_THAT(messages(), ElementsAre("@Unbekanntes Element X in Vorsatz wird ignoriert",
                                            "@Unbekanntes Element Y in Vorsatz wird ignoriert",
                                            "@Unbekanntes Element Z in Vorsatz wird ignoriert",
                                            "@Unbekanntes Element X in Rückübermittlung wird ignoriert"_l9));
    }
}

TEST_F(Reader, TakesNothingFromAHeaderElementInTheWrongPart) {
    for (const Dialekt dialekt : {KDS, NDS}) {
        // Hersteller is a known part with its own set of names, unlike the unknown wrapper in the
        // test above. An Empfaenger inside it is therefore reported and dropped; it neither
        // overwrites F and 9901 nor counts as a second Empfaenger.
        ASSERT_EQ(read(dialekt, header("<Empfaenger id='F'>9901</Empfaenger>"
                                       "<Hersteller><Empfaenger id='L'>99</Empfaenger><SigUser/></Hersteller>")),
                  0);
        EXPECT_EQ(daten().getEmpfaengerId() + daten().getEmpfaenger(), "F9901");
        EXPECT_THAT(messages(), ElementsAre("@Unbekanntes Element Empfaenger in Hersteller wird ignoriert",
                                            "@Unbekanntes Element SigUser in Hersteller wird ignoriert"));

        ASSERT_EQ(read(dialekt, vorsatz("<StNr>1</StNr><Rueckuebermittlung><StNr>2</StNr></Rueckuebermittlung>")), 0);
        EXPECT_EQ(daten().getStNr(), "1");
        EXPECT_THAT(messages(), ElementsAre("@Unbekanntes Element StNr in Rückübermittlung wird ignoriert"_l9));
    }
}

TEST_F(Reader, NamesTheLineOfMalformedXml) {
    EXPECT_EQ(read(KDS, "<a>\n\n</b>"), code::READ_FAILED);
    // The wrong end tag stands on the third line. The column and the parser's own message are left
    // open. A blank stands before the colon here, so messages() would not shorten this line.
    EXPECT_THAT(log.lines, ElementsAre(testing::MatchesRegex(R"(4 XML Reader: Zeile 3 \(Spalte [0-9]+\) : .+)")));
    // No root element, text alone, an unknown encoding, and a byte that starts a longer UTF-8
    // sequence but is followed by a tag.
    for (const std::string xml : {"", "Text", "<?xml version='1.0' encoding='keins'?><a/>", "<a>\xE4</a>"}) {
        EXPECT_EQ(read(KDS, xml), code::READ_FAILED) << xml;
    }
}

TEST_F(Reader, RefusesACharacterOutsideTheSet) {
    for (const std::string& xml :
         {erklaerung("<Feld nr='Text' lfdNr='1' index='1' wert='1&#x200B;2'/>"), vorsatz("<AbsName>&#xA4;</AbsName>"),
          erklaerung("<Usb a='中'/>"), std::string("<中/>")}) {
        EXPECT_EQ(read(KDS, xml), code::READ_FAILED) << xml;
        EXPECT_THAT(messages(), ElementsAre(StartsWith("@Fehler beim Transkodieren")));
    }
}

TEST_F(Reader, OpensNothingOutsideTheText) {
    const std::string path = testing::TempDir() + "reader_test_schema.xsd";
    // The temporary stream is closed at the end of the statement, so the schema is complete on
    // disk before the reader runs. Had it been loaded, its default attribute would turn up in the
    // block and cause a warning.
    std::ofstream(path) << R"(<schema xmlns="http://www.w3.org/2001/XMLSchema"><element name="Nutzdatenblock">
        <complexType><attribute name="eingeschleust" default="1"/></complexType></element></schema>)";

    EXPECT_EQ(read(KDS, "<Nutzdatenblock xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                        "xsi:noNamespaceSchemaLocation='file://" +
                            path + "'/>"),
              0);
    EXPECT_THAT(log.lines, IsEmpty());
    for (const std::string& subset : {"[<!ENTITY x SYSTEM 'file://" + path + "'>]", "SYSTEM 'file://" + path + "'"}) {
        EXPECT_EQ(read(KDS, "<!DOCTYPE a " + subset + ">" + header("<DatenLieferant>&x;</DatenLieferant>")),
                  code::READ_FAILED);
        // The refusal names the DOCTYPE itself, so it comes before the entity in the header
        // matters.
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("DOCTYPE")));
    }
    // Even an empty DOCTYPE is refused. The comment in the second prolog contains what looks like
    // the end of a declaration and a root element, and must not hide the DOCTYPE behind it.
    for (const std::string prolog : {"<?xml version='1.0'?>\n", "<?xml version='1.0'?><!-- ?><a -->"}) {
        EXPECT_EQ(read(KDS, prolog + "<!DOCTYPE a []><a/>"), code::READ_FAILED) << prolog;
    }
    // The checks above are EXPECT and not ASSERT, so the file is removed even when one of them
    // fails.
    std::remove(path.c_str());
}

TEST_F(Reader, HandsOverTheSpanOfTheBlock) {
    const std::string payload = "\n " + erklaerung("<Feld nr='Text' lfdNr='1' index='1' wert='€'/>");
    for (const char* byteOrderMark : {"", "\xEF\xBB\xBF"}) {
        ASSERT_EQ(read(KDS, byteOrderMark + ("<M><T/><DatenTeil>" + payload) + "\n</DatenTeil></M>"), 0);
        // The span begins right behind the DatenTeil tag, with the white space before the block,
        // and ends with the block, without the line break after it. The byte order mark and the
        // euro sign take several bytes each, so an offset counted in characters would miss.
        EXPECT_EQ(data->getNutzdatenBereich(), payload);
    }

    for (const auto& [xml, start] : {std::pair("<M>" + payload + "</M>", 3), std::pair(std::string("<M/>"), 0)}) {
        ASSERT_EQ(read(KDS, xml), 0);
        // An empty span still points into the text. Without a DatenTeil it lies behind the three
        // characters of the M tag, and without a block it lies at the very start.
        EXPECT_EQ(data->getNutzdatenBereich().data() - data->getXml().data(), start);
        EXPECT_EQ(data->getNutzdatenBereich().size(), 0);
    }
}

TEST_F(Reader, ReportsProgressAtEvery128thField) {
    std::string fields;
    for (int index = 1; index <= 257; ++index) {
        fields += flatField("Text", std::to_string(index));
    }
    const std::string xml = erklaerung(fields);
    // The offset just behind the field with this index. The closing quote in the searched text
    // keeps 1 from matching 129.
    const auto behind = [&](const char* index) {
        return xml.find(flatField("Text", index)) + flatField("Text", index).size();
    };

    std::vector<std::size_t> reports;
    const standin::Factories factories({}, [&](int phase, unsigned done, unsigned total) {
        EXPECT_EQ(phase, 10);
        EXPECT_EQ(total, xml.size());
        reports.push_back(done);
    });
    ASSERT_EQ(read(KDS, xml), 0);
    // One report at the start, then the fields 1, 129 and 257, each 128 after the last, and one at
    // the end. Progress is measured in bytes of the text, so the final report equals the total.
    EXPECT_THAT(reports, ElementsAre(0, behind("1"), behind("129"), behind("257"), xml.size()));
}

TEST_F(Reader, LetsOnlyLackOfMemoryAndForeignExceptionsOut) {
    const auto readThrowing = [this](auto exception) {
        const standin::Factories factories({}, [&](int, unsigned done, unsigned) {
            // The report of 0 is let through, so the exception arises in the middle of reading, at
            // the first field.
            if (done > 0) {
                throw exception;
            }
        });
        return read(KDS, erklaerung(flatField("Text")));
    };
    EXPECT_EQ(readThrowing(std::logic_error("kaputt")), code::READ_FAILED);
    EXPECT_THROW(readThrowing(xercesc::OutOfMemoryException()), std::bad_alloc);
    // The text is still that of the failure before: lack of memory passes through without setting
    // a new one.
    EXPECT_EQ(reader.getFehlertext(), "XML Reader: kaputt");

    log.lowestLevel = LEVEL_INFO;
    // An int is no exception that the reader knows. It is noted in the log and passed on, and both
    // functions still log that they were left.
    EXPECT_THROW(readThrowing(1), int);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Einstieg >>dorv::qim2::ErklaerungssteuerReader::readKds<<"),
                                       HasSubstr("Einstieg"),
                                       "4 Exception in dorv::qim2::ErklaerungssteuerReader::readErklXmlDaten",
                                       HasSubstr("Ausstieg"), HasSubstr("Ausstieg")));
}

}  // namespace
}  // namespace dorv::qim2

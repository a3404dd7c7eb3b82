/*
 * Checks the step from the values of one declaration to the NDS text that the host receives. The
 * fixture puts a QIMErklDaten into the list of a ProcessingData; a test then sets values, calls
 * write and looks at the text, the return code and the log. Failures are tested for what is left
 * behind, which must still be readable XML when writing has begun. The later tests close the
 * circle with ErklaerungssteuerReader: what was written has to read back as the same values, and
 * both input dialects have to lead to the same text.
 */
#include "comp/dorvqim2/xml/erkl_steuer_writer.h"

#include <boost/make_shared.hpp>
#include <gmock/gmock.h>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/xml/erklaerungssteuer_reader.h"
#include "host/plugin2/standin/factories.h"
#include "host/plugin2/standin/request.h"
#include "talv_2015/meta/meta.h"
#include "tests/support/host_log.h"
#include "util/date_time.h"
#include "util/latin9.h"
#include "util/strings.h"

namespace dorv::qim2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const auto* const META = dorv_77_2015::getMetaInstanz();

struct Writer : testing::Test {
    Writer() {
        // The list and the processing data share this one record, so a value set later by a test
        // is seen by the next write.
        liste->add(daten);
        data.setNutzdaten(liste);
    }

    void set(const std::string& nr, const std::string& wert, std::vector<int> indizes = {1, 1}, int usb = -2) {
        daten->setWert(QIMIdentifier(getPfadName(nr, META), std::move(indizes), usb), wert);
    }

    // The map gives a form the name it is written under, as ER becomes Bilanz in the first test.
    // Values of Vorsatzdat, mapped to an empty name, appear in no Vordruck.
    int write(const VordruckNamen& namen = {{"Vorsatzdat", ""}}) {
        return ErklSteuerWriter::writeNutzdaten(data, META, &log, namen);
    }

    const boost::shared_ptr<QIMErklDaten> daten = boost::make_shared<QIMErklDaten>();
    QIMNutzdatenListe* const liste = new QIMNutzdatenListe;
    standin::ProcessingData data;
    test::HostLog log;
};

TEST_F(Writer, WritesFormsBySubAreaThenPositionThenRunningNumber) {
    daten->setNutzdatenHeaderVersion("10");
    daten->setEmpfaengerId("F");
    daten->setEmpfaenger("9901");
    daten->setProduktName("P");
    // Does not reach the output, where the version of Jahressteuererklaerung is 1. The time 1205
    // below is filled up to 120500, and the bescheid has no element in the expected text.
    daten->setVersion("2");
    daten->setOrdNrArt("O");
    daten->setID("123");
    daten->setErstelldatum("20160301");
    daten->setErstellzeit("1205");
    daten->setAbsName("A & B");
    daten->setBescheid("ja");
    daten->setTeleNummer("T1X");
    set("6600001", "ER 1", {1, 1}, 1);
    set("6300001", "SE 2", {1, 1}, 2);
    set("6300001", "SE 1", {1, 1}, 1);
    set("6007011", "zwölf"_l9, {1, 12});
    set("6007011", "<\"&>", {1, 5});
    set("6000016", "zweiter", {2, 1});
    set("6001201", "0,00");

    std::vector<std::string> progress;
    // Lives until the end of the test, so the callback sees the whole write and can refer to the
    // local vector.
    const standin::Factories factories({}, [&](int phase, unsigned done, unsigned total) {
        progress.push_back(testing::PrintToString(std::tuple(phase, done, total)));
    });
    ASSERT_EQ(write({{"Vorsatzdat", ""}, {"ER", "Bilanz"}}), 0);

    const std::string expected = R"(<Nutzdatenblock>
  <NutzdatenHeader version="10">
    <NutzdatenTicket/>
    <Empfaenger id="F">9901</Empfaenger>
    <Hersteller>
      <ProduktName>P</ProduktName>
      <ProduktVersion/>
    </Hersteller>
    <DatenLieferant/>
  </NutzdatenHeader>
  <Nutzdaten>
    <Jahressteuererklaerung version="1">
      <Vorsatz ordNrArt="O" unterfallart="" vorgang="">
        <ID>123</ID>
        <Zeitraum/>
        <Erstelldatum>20160301</Erstelldatum>
        <Erstellzeit>120500</Erstellzeit>
        <AbsName>A &amp; B</AbsName>
        <AbsStr/>
        <AbsPlz/>
        <AbsOrt/>
        <Copyright/>
        <TeleNummer>T1X</TeleNummer>
      </Vorsatz>
      <Vordruck lfdNr="1" name="TALV">
        <Feld format="P" index="01" nr="6001201" wert="0,00"/>
      </Vordruck>
      <Vordruck lfdNr="2" name="TALV">
        <Feld format="C" index="01" nr="6000016" wert="zweiter"/>
      </Vordruck>
      <Vordruck lfdNr="1" name="AVTALV">
        <Feld format="C" index="05" nr="6007011" wert="&lt;&quot;&amp;&gt;"/>
        <Feld format="C" index="12" nr="6007011" wert="zwölf"/>
      </Vordruck>
      <Vordruck lfdNr="1" name="SE">
        <Feld format="C" index="01" nr="6300001" wert="SE 1">
          <Kz usb="1"/>
        </Feld>
      </Vordruck>
      <Vordruck lfdNr="1" name="Bilanz">
        <Feld format="C" index="01" nr="6600001" wert="ER 1">
          <Kz usb="1"/>
        </Feld>
      </Vordruck>
      <Vordruck lfdNr="1" name="SE">
        <Feld format="C" index="01" nr="6300001" wert="SE 2">
          <Kz usb="2"/>
        </Feld>
      </Vordruck>
    </Jahressteuererklaerung>
  </Nutzdaten>
</Nutzdatenblock>)"_l9;
    // The literal is indented by two spaces a level and ends its lines with a line feed; the
    // writer uses tabs and CR LF. No expected value may therefore contain two spaces in a row.
    EXPECT_EQ(data.getNdsXml(), util::replaceAll(util::replaceAll(expected, "  ", "\t"), "\n", "\r\n"));
    // The total counts forms, not values: seven values make six Vordruck elements. One report
    // comes at the start and one for each form, from 0 to 6.
    ASSERT_EQ(progress.size(), 7);
    EXPECT_EQ(progress.front(), "(20, 0, 6)");
    EXPECT_EQ(progress.back(), "(20, 6, 6)");
}

TEST_F(Writer, InventsAMissingDateAndZeroesAMalformedOne) {
    const auto today = [] { return HasSubstr(util::DorvDate().format("<Erstelldatum>%Y%m%d<")); };
    // The date is taken before and after the write, so the test also holds when midnight falls
    // between them.
    const auto before = today();
    ASSERT_EQ(write(), 0);
    EXPECT_THAT(data.getNdsXml(), testing::AnyOf(before, today()));

    // A part with a sign would not have its fixed digits, and a short date must not take digits from the time.
    const struct {
        // The date is cut into 4, 2 and 2 characters and the time into 2, 2 and 2, after blanks
        // around them are dropped. A part that is short or not all digits becomes zeros and leaves
        // the others alone: "2016+301" gives 2016, "+3" as 00 and 01, so 20160001, and "2016031"
        // gives 2016, 03 and a lone "1" as 00. A ninth digit is cut off.
        const char* datum;
        const char* zeit;
        const char* written;
    } cases[] = {
        {"abc", "", "<Erstelldatum>00000000</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>000000<"},
        {"-0010101", "093000", "<Erstelldatum>00000101</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>093000<"},
        {"2016-1-1", "-1-1-1", "<Erstelldatum>20160000</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>000000<"},
        {"+0160314", "0930", "<Erstelldatum>00000314</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>093000<"},
        {"2016031", "093000", "<Erstelldatum>20160300</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>093000<"},
        {"201603", "093000", "<Erstelldatum>20160300</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>093000<"},
        {"2016+301", "09+300", "<Erstelldatum>20160001</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>090000<"},
        {"201603011", "093000", "<Erstelldatum>20160301</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>093000<"},
        {" 20160301 ", "\t093000 ", "<Erstelldatum>20160301</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>093000<"},
        {" ", "093000", "<Erstelldatum>00000000</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>093000<"},
    };
    for (const auto& [datum, zeit, written] : cases) {
        daten->setErstelldatum(datum);
        daten->setErstellzeit(zeit);
        ASSERT_EQ(write(), 0);
        EXPECT_THAT(data.getNdsXml(), HasSubstr(written)) << datum << zeit;
    }
}

TEST_F(Writer, HandsOverAWellFormedTextWithoutFormsWhenItFails) {
    const auto expectFailure = [this](const std::string& message) {
        log.lines.clear();
        EXPECT_EQ(write(), code::WRITE_FAILED);
        EXPECT_THAT(log.lines, ElementsAre("4 Fehler beim Schreiben der NDS-XML: " + message));
        EXPECT_THAT(data.getNdsXml(), Not(HasSubstr("Vordruck")));
        EXPECT_THAT(data.getNdsXml(), Not(HasSubstr("fremd")));
        // The text of a failed write is still complete enough for the reader to accept it, with
        // every element closed.
        standin::ProcessingData written(data.getNdsXml());
        EXPECT_EQ(ErklaerungssteuerReader().readNds(written, META, nullptr), 0);
    };
    set("6000016", "bekannt");
    // Each name is ordered before the one before it, and so fails first. None is written as the field that it ends in.
    for (const std::string name : {"x/6000016", "6007002/Vorsatzdat/Vorsatzdaten/AbsPlz", "4711"}) {
        // The names of earlier rounds stay in the record, so the message has to name the newest
        // although the others are unknown as well.
        daten->setWert(QIMIdentifier(name), "fremd");
        expectFailure("Metainformationen für Feld \""_l9 + name + "\" nicht gefunden");
    }
    set("6000016", "drei Indizes", {1, 1, 1});
    expectFailure("IIdentifier indices Größe != 2!"_l9);
    // The faulty fields are still there, yet the message is now about the time, because the header
    // is written before the forms.
    daten->setErstelldatum(" ");
    expectFailure("Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
}

TEST_F(Writer, NeedsAListOfOneBlock) {
    // The same record is added again: it is the number of entries that counts.
    liste->add(daten);
    EXPECT_EQ(write(), code::GENERAL_FAILURE);
    data.setNutzdaten(nullptr);
    EXPECT_EQ(write(), code::GENERAL_FAILURE);
    EXPECT_THAT(log.lines, ElementsAre("4 Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste",
                                       "4 Nutzdatenliste entspricht nicht dem richtigen Typ"));
    // Both refusals come before anything is written, so unlike after WRITE_FAILED there is no text
    // at all.
    EXPECT_EQ(data.getNdsXml(), "");
}

TEST_F(Writer, LosesNoValueOfAnyFieldOrHeaderText) {
    // A parser changes tabs and line breaks that stand as they are in an attribute, and a carriage return in text.
    const std::string text = "Größe & <\"€\"> '\t\n\r\r\n"_l9;
    int count = 0;
    for (const mirdakrules_25_0::MetaFeld& feld : META->getFelder()) {
        // Fields outside the Vorsatz take their highest line, which tests the widest index. Those
        // with a sub-area get 0, 1 or 2 in turn, and the running count makes each text unique, so
        // that two swapped values would be noticed.
        const bool inVorsatz = feld.getFormularName() == "Vorsatzdat";
        ++count;
        set(feld.getUniqueName(), text + std::to_string(count), {1, inVorsatz ? 1 : feld.getMaxZeile()},
            feld.hatUSB() ? count % 3 : -2);
    }
    // Replaces the texts that the loop may have left here, since the writer would turn them into
    // zeros and the comparison would fail.
    daten->setErstelldatum("20160301");
    daten->setErstellzeit("120000");
    for (const auto set : {&QIMDaten::setNutzdatenHeaderVersion, &QIMDaten::setNutzdatenTicket,
                           &QIMDaten::setEmpfaengerId, &QIMDaten::setEmpfaenger, &QIMDaten::setProduktName,
                           &QIMDaten::setProduktVersion, &QIMDaten::setDatenLieferant}) {
        ((*daten).*set)(text + std::to_string(++count));
    }
    daten->setCopyright(text);
    ASSERT_EQ(write(), 0);

    QIMErklDaten readBack;
    // The output carries no XML declaration. Without one a parser assumes UTF-8 and would stumble
    // over the Latin-9 bytes of the umlauts.
    const std::string xml = R"(<?xml version="1.0" encoding="ISO-8859-15"?>)" + data.getNdsXml();
    log.lowestLevel = LEVEL_WARNING;
    ASSERT_EQ(
        ErklaerungssteuerReader().readErklXmlDaten(&readBack, ErklaerungssteuerReader::Dialekt::NDS, xml, META, &log),
        0);
    EXPECT_THAT(log.lines, testing::IsEmpty());
    EXPECT_TRUE(readBack == *daten);
}

TEST(Dialects, GiveTheSamePayload) {
    const auto payload = [](auto read, const std::string& fields) {
        // A fixed date keeps the writer from putting in the current one, which could differ
        // between the two payloads.
        standin::ProcessingData data("<Nutzdatenblock><Nutzdaten><Jahressteuererklaerung>"
                                     "<Vorsatz><Erstelldatum>20160301</Erstelldatum></Vorsatz>" +
                                     fields + "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>");
        EXPECT_EQ((ErklaerungssteuerReader().*read)(data, META, nullptr), 0);
        EXPECT_EQ(ErklSteuerWriter::writeNutzdaten(data, META, nullptr, {{"Vorsatzdat", ""}}), 0);
        return data.getNdsXml();
    };
    const std::string flat = payload(&ErklaerungssteuerReader::readKds, R"(
        <Usb nr="-2"><Feld nr="6300001" lfdNr="1" index="1" wert="b"/></Usb>
        <Feld nr="6007011" lfdNr="1" index="3" wert="a" alias="privat"/>)");
    // The order of the fields and the leading zero of the index differ from the flat text, and the
    // alias is missing. None of this may show in the payload.
    EXPECT_EQ(flat, payload(&ErklaerungssteuerReader::readNds, R"(<Vordruck lfdNr="1">
        <Feld nr="6007011" index="03" wert="a"/><Feld nr="6300001" index="01" wert="b"><Kz usb="-2"/></Feld>
        </Vordruck>)"));
    // As it was given: the payload reads back to the same sub-area.
    EXPECT_THAT(flat, HasSubstr(R"(<Kz usb="-2"/>)"));
    QIMErklDaten readBack;
    ASSERT_EQ(ErklaerungssteuerReader().readErklXmlDaten(&readBack, ErklaerungssteuerReader::Dialekt::NDS, flat, META,
                                                         nullptr),
              0);
    // A sub-area of -2 that was given is kept apart from the -2 that means none, and so needs its
    // own constant here.
    EXPECT_EQ(readBack.getWert(QIMIdentifier(getPfadName("6300001", META), {1, 1}, USB_MINUS_ZWEI)), "b");
}

}  // namespace
}  // namespace dorv::qim2

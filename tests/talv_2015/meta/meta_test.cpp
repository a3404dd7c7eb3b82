/*
 * Pins the metadata of data type 77 for 2015 and how its fields validate and convert text. The
 * early tests compare the descriptor, the forms and the table sizes with literal values, so a
 * change to those tables has to be matched here. The later ones fetch single fields by name
 * through feld, and fehler builds on it by running the formal check and returning its message. The
 * tests pass nothing to each other, so their order does not matter.
 */
#include "talv_2015/meta/meta.h"

#include <algorithm>
#include <map>
#include <set>

#include <boost/date_time/gregorian/greg_date.hpp>
#include <gmock/gmock.h>

#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/format_definition.h"
#include "talv_2015/meta/containers.h"
#include "talv_2015/meta/formats.h"
#include "util/latin9.h"

namespace dorv_77_2015 {
namespace {

using boost::any_cast;
using namespace mirdakrules_25_0;
using ::testing::ElementsAre;
using ::testing::Pair;

const MetaFeld& feld(std::string_view name) {
    return getMetaInstanz()->getMetaDataValidierung()->getFeld(name);
}

/// The message of the value's formal error, or an empty text.
std::string fehler(std::string_view name, const std::string& wert) {
    // The options carry a decimal comma because the amounts in these tests are written that way,
    // as in "0,00".
    const DarstellungsOptionen optionen(',', {}, 2015);
    return feld(name).validiere(wert, &optionen, nullptr);
}

TEST(InfoTest, AnswersTheDescriptorWithExactTypes) {
    // any_cast to std::string throws unless the descriptor holds exactly that type, so a value
    // stored as a character pointer would fail even with the right text.
    const std::pair<const char*, const char*> texte[] = {
        {"Datenart", "77"},
        {"LangName", "77"},
        {"Version", "1.8.6.8.9"},
        {"Anwendung", "dorv"},
        {"BranchUrsprung", ""},
        {"MRVersion", "25.0.1_r40796_20160202-1604"},
        {"MRServletname", "CodegeneratorAktuelleVersion"},
        {"MRHostname", ""},
        {"VZ", "2015"},
    };
    for (const auto& [schluessel, text] : texte) {
        EXPECT_EQ(any_cast<std::string>(getInfo(schluessel)), text) << schluessel;
    }
    for (const char* schluessel : {"VZZahl", "VZbasiert", "Feldnamen_Eindeutig", "Jahressteuer"}) {
        EXPECT_TRUE(any_cast<bool>(getInfo(schluessel))) << schluessel;
    }
    for (const char* schluessel : {"MitOberflaeche", "Teilgenerierung"}) {
        EXPECT_FALSE(any_cast<bool>(getInfo(schluessel))) << schluessel;
    }
    // An empty any, unlike "BranchUrsprung" above, which holds a string of length zero.
    EXPECT_TRUE(getInfo("AppVersion").empty());
    EXPECT_EQ(any_cast<char>(getInfo("Dezimaltrenner")), ',');
    // The cast needs a long; an int holding 500 would throw.
    EXPECT_EQ(any_cast<long>(getInfo("MaxAnzahlUSB")), 500);
    // Refused keys: "datenart" differs from the accepted "Datenart" only in case, and "Felder" is
    // answered by the meta object's getWert but not by getInfo.
    for (const char* schluessel : {"VZFuerDatumsErgaenzung", "Felder", "datenart", ""}) {
        EXPECT_THAT([&] { getInfo(schluessel); }, ::testing::ThrowsMessage<std::runtime_error>(
                                                      ::testing::StrEq("Der Schlüssel wird nicht unterstützt!"_l9)));
    }
}

TEST(MetaTest, DescribesTheDataType) {
    const Meta_dorv_77_2015& meta = *getMetaInstanz();
    EXPECT_EQ(meta.getName(), "dorv_77_2015_25.0.1_r40796_20160202-1604");
    // The same key is a bool in getInfo and the year as an int here.
    EXPECT_EQ(any_cast<int>(meta.getWert("VZZahl")), 2015);
    EXPECT_THAT(any_cast<std::set<std::string>>(meta.getWert("ApplikationsBedingungen")),
                ElementsAre("Bescheid_gewuenscht", "SteuerfallIstNeuaufnahme"));
    EXPECT_TRUE(*meta.getMetaDataValidierung()->getStartDatum() == boost::gregorian::date(2015, 1, 1));

    // The table is indexed by character code. at() throws beyond the end, so it must reach at
    // least 0xA0.
    const std::vector<bool>& erlaubt = meta.getMetaDataValidierung()->getErlaubteZeichen();
    EXPECT_EQ(std::count(erlaubt.begin(), erlaubt.end(), true), 192);
    EXPECT_FALSE(erlaubt.at('\t') || erlaubt.at(0x7F) || erlaubt.at(0xA0));
}

TEST(MetaTest, HasAllFormsContainersFieldsAndFormats) {
    const Meta_dorv_77_2015& meta = *getMetaInstanz();
    // Keeps the order of getFormulare, because each field's form index is used as a position in
    // this vector. An index outside it, negative ones included, makes at() throw.
    std::vector<std::pair<std::string, int>> felderJeFormular;
    for (const MetaContainer* formular : meta.getFormulare()) {
        felderJeFormular.emplace_back(formular->getName(), 0);
        EXPECT_EQ(formular->getUsbIndexFeld(), nullptr);
    }
    // Adding 0 still creates the key, so a property no field has would show up as a count of 0.
    // The map sorts its keys, hence the alphabetical order of the expected pairs.
    std::map<std::string, int> anzahl;
    std::set<const IFormatDefinition*> formate;
    for (const MetaFeld& feld : meta.getFelder()) {
        ++felderJeFormular.at(static_cast<std::size_t>(feld.getFormularIndex())).second;
        anzahl["rows"] += feld.getMaxZeile() == 99 ? 1 : 0;
        anzahl["code number"] += feld.getKZ(1, 1).empty() ? 0 : 1;
        anzahl["mandatory"] += feld.istGlobalesPflichtfeld() ? 1 : 0;
        anzahl["mandatory in form"] += feld.getVordruckPflichtfeldListe().empty() ? 0 : 1;
        anzahl["participant"] += feld.getMaxUSB() == 99999 ? 1 : 0;
        formate.insert(feld.getFormatDefinition());
    }
    // The eight counts add up to 813, the size expected of the "Felder" map below, so no field is
    // lost there to a duplicate key. The last three add up to 474, the participant count.
    EXPECT_THAT(felderJeFormular,
                ElementsAre(Pair("Vorsatzdat", 13), Pair("ESt1A", 7), Pair("TALV", 120), Pair("AVTALV", 176),
                            Pair("SZE", 23), Pair("SE", 97), Pair("AVSE", 180), Pair("ER", 197)));
    EXPECT_THAT(anzahl, ElementsAre(Pair("code number", 453), Pair("mandatory", 22), Pair("mandatory in form", 36),
                                    Pair("participant", 474), Pair("rows", 277)));
    EXPECT_EQ((any_cast<std::map<std::string, const IMetaFeld*>>(meta.getWert("Felder")).size()), 813U);
    EXPECT_EQ(getContainerTabelle().size(), 73U);
    EXPECT_EQ(getFormatTabelle().size(), 146U);
    // Counts distinct addresses, so fields that share a format definition count once.
    EXPECT_EQ(formate.size(), 31U);
}

TEST(MetaTest, TellingFields) {
    // Puts one field on one line; an empty property leaves two bars side by side. In "55
    // /TALV/AnlTALV801/6000603|H|7||15|103" the EingefuegtKennzeichen is empty, SB is 15 and KZ is
    // 103.
    const auto zeile = [](std::string_view name) {
        const MetaFeld& f = feld(name);
        std::string text = std::to_string(f.getInterneNummer()) + ' ' + f.getPfadName();
        for (const char* schluessel : {"FormatKennzeichen", "VordruckZeilennummer", "EingefuegtKennzeichen"}) {
            text += '|' + any_cast<std::string>(f.getWert(schluessel));
        }
        return text + '|' + f.getSB(1, 1) + '|' + f.getKZ(1, 1);
    };
    EXPECT_EQ(zeile("ordNrArt"), "0 /Vorsatzdat/Vorsatzdaten/ordNrArt|C|0|E||");
    EXPECT_EQ(zeile("6000027"), "28 /TALV/AnlTALV801/6000027|C|3|P||");
    EXPECT_EQ(zeile("6000603"), "55 /TALV/AnlTALV801/6000603|H|7||15|103");
    EXPECT_EQ(zeile("6007013"), "142 /AVTALV/AnlTALVAnlV811/6007013|%|3||40|100");
    // The path holds the umlaut as a single Latin-9 byte. The escape ends before "n", which is no
    // hex digit.
    EXPECT_EQ(zeile("6305901"), "422 /SE/SE_Erg\xE4nzende_Angaben/6305901|%|86||53|187");
    EXPECT_EQ(zeile("6507372"), "548 /AVSE/AnlAVSE851/6507372|P|16||56|490");
    EXPECT_EQ(zeile("6507393"), "553 /AVSE/AnlAVSE851/6507393|%|21||56|432");
    EXPECT_EQ(zeile("6607229"), "742 /ER/Minderbetraege/Immaterielle_WG/6607229|P|24||55|326");
    EXPECT_EQ(zeile("6600889"), "812 /ER/Minderbetraege/Summenfelder/6600889|P|39||55|889");
    EXPECT_EQ(feld("6507013").getDruckText(), "Summe Anschaffungs-/Herstellungskosten/Einlagewert");
}

TEST(FormatTest, FieldsAcceptAndRefuse) {
    // Pairs lie close to a limit where there is one: 200000,00 passes and 200000,01 does not. The
    // date 20150231 passes although February has no 31st, while month 13 is refused.
    const struct {
        const char* feld;
        const char* gueltig;
        const char* ungueltig;
    } faelle[] = {
        {"6007013", "0,00", "-5,00"},
        {"6000101", "-999999999999,99", "1000000000000,00"},
        {"6607635", "0,01", "0,00"},
        {"6607637", "-0,01", "0,00"},
        {"6304804", "200000,00", "200000,01"},
        {"vorgang", "01", "1"},
        {"6000602", "35", "30"},
        {"Erstelldatum", "20150231", "20151301"},
        {"Erstellzeit", "235959", "240000"},
        {"6000024", "1", "123456"},
        {"6000302", "01.07.", "01.07.2015"},
        {"6000303", "30.06.2016", "30.06.1899"},
        {"6000021", "X", "1"},
        {"6300005", "2", "0"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fehler(fall.feld, fall.gueltig), "") << fall.feld;
        // Asks only for some message; its wording is left open.
        EXPECT_NE(fehler(fall.feld, fall.ungueltig), "") << fall.feld;
    }
}

TEST(FormatTest, TextsHaveTheirOwnLengths) {
    const std::pair<const char*, std::size_t> laengen[] = {
        {"AbsName", 45}, {"AbsStr", 30},  {"AbsOrt", 29},  {"6000017", 25}, {"6000022", 60}, {"6000023", 30},
        {"6000025", 29}, {"6000033", 55}, {"6300001", 25}, {"6500001", 25}, {"6600001", 25}, {"6507011", 999},
    };
    // Tries each limit from both sides: 45 letters fit AbsName, 46 do not.
    for (const auto& [name, laenge] : laengen) {
        EXPECT_EQ(fehler(name, std::string(laenge, 'a')), "") << name;
        EXPECT_NE(fehler(name, std::string(laenge + 1, 'a')), "") << name;
    }
}

TEST(FormatTest, AVeryLongValueSurvivesThePattern) {
    // "123456" is refused in the test above, so equal messages mean the long value is refused too.
    // A matcher that recurses per character could exhaust the stack on such a length.
    EXPECT_EQ(fehler("6000024", std::string(99999, '1')), fehler("6000024", "123456"));
}

TEST(FormatTest, CodesPairWithTheirDisplayTexts) {
    DarstellungsInformation info;
    info.setWert(DarstellungsInformation::KONVERTIERE_ENUMERATIONEN, "j");
    // Display turns the code into its text, and NACH_INTERN turns a text into its code. The last
    // case shows that a value already in code form comes back unchanged.
    EXPECT_EQ(feld("6000602").konvertiere("35", &info, ZUR_ANZEIGE, nullptr),
              "Gesellschaft mit beschränkter Haftung"_l9);
    EXPECT_EQ(feld("6000603").konvertiere("Gewerbebetrieb", &info, NACH_INTERN, nullptr), "2");
    EXPECT_EQ(feld("vorgang").konvertiere("01", &info, NACH_INTERN, nullptr), "01");
}

}  // namespace
}  // namespace dorv_77_2015

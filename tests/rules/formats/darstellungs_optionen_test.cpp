/*
 * Covers the settings with which a caller chooses how values look on screen: a store of texts by
 * key and optional sub key, and the options object that checks and interprets it. A contradictory
 * or malformed set makes construction fail with the message of one fault, so an options object
 * that exists can be used for formats and lengths. The last test derives the caller's date format
 * from the internal one and, from that, the shortest and longest text to accept.
 */
#include "rules/formats/darstellungs_optionen.h"

#include <gmock/gmock.h>

#include "tests/rules/formats/pruefung.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::StartsWith;

// A faulty set throws inside this call, so tests of faults have to wrap it in a lambda.
DarstellungsOptionen optionen(const Angaben& angaben) {
    return {',', information(angaben), 2015};
}

TEST(DarstellungsInformation, KeepsTheLastValueOfEachKeyAndSubKey) {
    DarstellungsInformation info;
    info.setWert("WertWahr", "a");
    info.setWert("WertWahr", "b");
    info.setWert("DezimalTrenner", "Feld", "kein Trenner");
    EXPECT_EQ(info.getWert("WertWahr"), "b");
    // A missing entry reads as the text "null", not as an empty string. The value under the sub
    // key "Feld" does not count as one for the key alone.
    EXPECT_EQ(info.getWert("DezimalTrenner"), "null");
    EXPECT_EQ(info.getWert("DezimalTrenner", "Feld"), "kein Trenner");
    // The separator of a single field neither sets the general one nor has to be a single
    // character here.
    EXPECT_FALSE(DarstellungsOptionen(',', info, 2015).istDezimalTrennerGesetzt());
    EXPECT_THROW(info.setWert("", "a"), std::runtime_error);
}

TEST(DarstellungsOptionen, OnlyALowerCaseJSwitchesOn) {
    const DarstellungsOptionen gemischt =
        optionen({{"KonvertiereSteuernummer", "J"}, {"KonvertiereEnumerationen", "j"}});
    EXPECT_FALSE(gemischt.istKonvertiereSteuernummer());
    EXPECT_TRUE(gemischt.istKonvertiereEnumerationen());
}

// Each set must fail with the message given for it, and the order counts: "TTM" and "ja" are both
// wrong, but the date order is named first. The date keys depend on each other, so a separator
// without an order is refused. Optional zeros need a separator, since without one the parts of a
// date could not be told apart, and the date separator must differ from the "~" between two dates.
TEST(DarstellungsOptionen, RefusesTheFirstFault) {
    const std::pair<Angaben, std::string> faelle[] = {
        {{{"dezimalTrenner", ","}, {"DezimalTrenner", ";"}},
         "Ungueltiger Schluessel 'dezimalTrenner' in Darstellungsinformation verwendet."},
        {{{"DezimalTrenner", ".,"}}, "Ungueltiger Dezimaltrenner '.,' in Darstellungsinformation."},
        {{{"DezimalTrenner", "null"}}, "Ungueltiger Dezimaltrenner 'null'"},
        {{{"DatumReihenfolge", "TTM"}, {"DatumNullenOptional", "ja"}}, "Ungueltige Reihenfolge 'TTM' fuer"},
        {{{"DatumNullenOptional", "ja"}, {"Anders", ""}},
         "Schlüssel 'DatumNullenOptional' hat unzulässigen Wert 'ja'"_l9},
        {{{"DatumTrenner", " "}}, "Datumstrenner darf nicht das Leerzeichen sein"},
        {{{"DatumTrenner", ".."}}, "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {{{"DatumBereichTrenner", ""}}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}}, "Wenn für einen der Schlüssel"_l9},
        {{{"DatumReihenfolge", "TMJ"}}, "Wenn für einen der Schlüssel"_l9},
        {{{"DatumNullenOptional", "j"}}, "DatumNullenOptional gewählt, aber keinen"_l9},
        {datumsAngaben("TMJ", "", true), "DatumNullenOptional gewählt, aber keinen"_l9},
        {datumsAngaben("TMJ", "~"), "DatumTrenner und DatumBereichTrenner müssen verschieden sein."_l9},
    };
    for (const auto& fall : faelle) {
        // Comparing only the beginning lets a row leave out the rest of a long message.
        EXPECT_THAT([&] { optionen(fall.first); },
                    testing::ThrowsMessage<UngueltigeDarstellungsInformationException>(StartsWith(fall.second)));
    }
}

// A format without a year may be longer than its display form: "d.M" needs 3 characters, as in
// 1.2, but allows 6, as in 31.12. with a closing dot. That dot is allowed only where the day
// precedes the month and the separator is a dot, so MM.dd and dd/MM stay at exactly 5.
TEST(DarstellungsOptionen, DerivesTheCallersDateFormatAndItsLengths) {
    const struct {
        Angaben angaben;
        std::string intern;
        std::string anzeige;
        int minLaenge;
        int maxLaenge;
    } faelle[] = {
        {{}, "dd.MM.", "dd.MM.", 6, 6},
        {datumsAngaben("TMJ", ".", true), "dd.MM.yyyy", "d.M.yyyy", 8, 10},
        {datumsAngaben("TMJ", ".", true), "dd.MM.", "d.M", 3, 6},
        {datumsAngaben("JTM", "."), "dd.MM.", "dd.MM", 5, 6},
        {datumsAngaben("MTJ", "."), "dd.MM.", "MM.dd", 5, 5},
        {datumsAngaben("TMJ", "/"), "dd.MM.", "dd/MM", 5, 5},
        {datumsAngaben("JMT", ""), "MM.yyyy", "yyyyMM", 6, 6},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.anzeige);
        const DarstellungsOptionen gewaehlt = optionen(fall.angaben);
        EXPECT_EQ(gewaehlt.getAnzeigeFormat(fall.intern), fall.anzeige);
        EXPECT_EQ(gewaehlt.getMinLaengeDatum(fall.intern), fall.minLaenge);
        EXPECT_EQ(gewaehlt.getMaxLaengeDatum(fall.intern), fall.maxLaenge);
    }
    // Without a choice by the caller the given separator counts, here an empty one: 4 + 0 + 4 = 8.
    EXPECT_EQ(optionen({}).getMinLaengeDatumBereich("yyyy", ""), 8);
    // The caller's range separator replaces the empty argument and adds one character: 3 + 1 + 3 =
    // 7, and 6 + 1 + 6 = 13 for the longest range.
    EXPECT_EQ(optionen(datumsAngaben("TMJ", ".", true)).getMinLaengeDatumBereich("dd.MM.", ""), 7);
    EXPECT_EQ(optionen(datumsAngaben("TMJ", ".", true)).getMaxLaengeDatumBereich("dd.MM.", ""), 13);
}

}  // namespace
}  // namespace mirdakrules_25_0::test

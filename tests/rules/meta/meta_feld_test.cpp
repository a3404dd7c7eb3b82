/*
 * Asks single fields of the test data type for their properties, lengths, validation and
 * conversion. Most tests share a fixture with unchanged tables; the MetaFeldTabellenTest cases
 * edit a TestTabellen first and build their own data type from it. Fields answer through getWert,
 * or through getWertParams where a value or a presentation matters, and the casts pin the stored
 * type along with the content. An Info made by darstellung carries the presentation into the
 * length and conversion tests.
 */
#include "rules/meta/meta_feld.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/formats/darstellungs_optionen.h"
#include "tests/support/test_datenart.h"
#include "tests/support/wirft.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using boost::any_cast;
using Info = DarstellungsInformation;

Info darstellung(std::initializer_list<std::pair<std::string_view, std::string_view>> eintraege) {
    Info info;
    for (const auto& [schluessel, wert] : eintraege) {
        info.setWert(schluessel, wert);
    }
    return info;
}

// The data type owns the fields, so references from feld() hold as long as the test runs.
class MetaFeldTest : public ::testing::Test {
protected:
    const MetaFeld& feld(std::string_view name) const { return datenart_.feld(name); }

    /// The shortest and the longest length.
    std::pair<int, int> laengen(std::string_view name, const std::vector<boost::any>& parameter = {}) const {
        return {any_cast<int>(feld(name).getWertParams("MinLaenge", parameter)),
                any_cast<int>(feld(name).getWertParams("MaxLaenge", parameter))};
    }

    TestDatenart datenart_;
};

TEST_F(MetaFeldTest, AnswersItsKeysWithTheirExactTypes) {
    const MetaFeld& betrag = feld("Betrag");
    EXPECT_EQ(any_cast<std::string>(betrag.getWert("PfadName")), "/Haupt/Betrag");
    // any_cast accepts the exact type only: MaxZeile is a long, Validierung without a parameter an
    // int. Changing a stored type breaks callers even if the number stays the same.
    EXPECT_EQ(any_cast<long>(betrag.getWert("MaxZeile")), 99);
    EXPECT_EQ(any_cast<int>(betrag.getWert("Validierung")), 9);
    EXPECT_EQ(any_cast<char>(betrag.getWert("DezimalTrenner")), ',');
    EXPECT_EQ(any_cast<std::string>(betrag.getWert("Feldtyp")), "GeldBetragMitCent");
    // Two kinds of absence: the format mark is a string without characters, whereas the internal
    // number has no value at all and would make any_cast throw.
    EXPECT_EQ(any_cast<std::string>(betrag.getWert("FormatKennzeichen")), "");
    EXPECT_TRUE(betrag.getWert("InterneNr").empty());
    EXPECT_TRUE(betrag.getWert("Zusatzpruefung").empty());
    EXPECT_THAT([&] { betrag.getWert("Dezimaltrenner"); },
                wirft<SchluesselNichtDefiniertException>(
                    "Unbekannter Schluessel 'Dezimaltrenner' beim Zugriff auf die Metadatenschnittstelle."));
}

TEST_F(MetaFeldTest, EveryContainerWithAMaxIndexIsALevel) {
    EXPECT_EQ(any_cast<PfadeUndMaxIndices>(feld("Teilbetrag").getWert("PfadeUndMaxIndices")),
              (PfadeUndMaxIndices{{"/Haupt", 1}, {"/Haupt/Posten", 5}, {"/Haupt/Posten/Teilbetrag", 9}}));
    // One maximum per level from the form down to the field itself. "Name" lies at
    // /Haupt/Angaben/Name but has just two, because "Angaben" has no maximum index and so is no
    // level.
    EXPECT_EQ(feld("Teilbetrag").getMaxIndizes(), (std::vector{1, 5, 9}));
    EXPECT_EQ(feld("Name").getMaxIndizes(), (std::vector{1, 1}));
    // The container is the form at the top of the path, not the group "/Haupt/Posten" right above
    // the field.
    EXPECT_EQ(feld("Teilbetrag").getContainer()->getPfadName(), "/Haupt");
}

TEST_F(MetaFeldTest, OneAnswerDoesNotChangeAnother) {
    // This answer is held by reference while the next query returns true. If both answers shared
    // one storage place, it would read true afterwards.
    const boost::any& pflicht = feld("PName").getWert("Pflichtfeld");
    EXPECT_TRUE(any_cast<bool>(feld("PName").getWert("VordruckPflichtfeld")));
    EXPECT_FALSE(any_cast<bool>(pflicht));
}

TEST(MetaFeldTabellenTest, IsMandatoryOnlyWithAZeroInItsList) {
    const auto istPflicht = [](std::string_view nummern) {
        TestTabellen tabellen;
        tabellen.felder[0].pflichtfeldNummern = nummern;
        return any_cast<bool>(TestDatenart(tabellen).feld("Name").getWert("Pflichtfeld"));
    };
    // "3,0" contains a zero and is mandatory. "+5" still parses as a number but is not zero, an
    // empty list has no zero, and the empty item in "3,,5" cannot be parsed.
    EXPECT_TRUE(istPflicht("3,0"));
    EXPECT_FALSE(istPflicht("3,+5"));
    EXPECT_FALSE(istPflicht(""));
    EXPECT_THROW(istPflicht("3,,5"), boost::bad_lexical_cast);
}

TEST(MetaFeldTabellenTest, CodeNumbersAreKeyedByRunningNumberAndRow) {
    TestTabellen tabellen;
    // Allows five running numbers, yet the code number stands at (1, 1) alone, so number 2 gets an
    // empty string.
    tabellen.container[0].maxIndex = 5;
    const TestDatenart einzeln(tabellen);
    EXPECT_EQ(einzeln.feld("Summe").getKZ(1, 1), "100");
    EXPECT_EQ(einzeln.feld("Summe").getSB(1, 1), "40");
    EXPECT_EQ(einzeln.feld("Summe").getKZ(2, 1), "");
    EXPECT_EQ(einzeln.feld("Summe").getSB(1, 2), "");

    // Now running numbers 1 to 5 share the code number of the first; 0 and 6 lie outside the range
    // and stay empty.
    tabellen.container[0].gleicheKennzahlen = true;
    const TestDatenart gleich(tabellen);
    EXPECT_EQ(gleich.feld("Summe").getKZ(5, 1), "100");
    EXPECT_EQ(gleich.feld("Summe").getKZ(6, 1), "");
    EXPECT_EQ(gleich.feld("Summe").getKZ(0, 1), "");
}

TEST_F(MetaFeldTest, LengthsFollowTheFormatAndThePresentation) {
    const Info woerter = darstellung({{Info::WERT_WAHR, "ja"}, {Info::WERT_FALSCH, "nein"}});
    const Info kurzesDatum =
        darstellung({{Info::DATUM_TRENNER, ""}, {Info::DATUM_BEREICH_TRENNER, "-"}, {Info::DATUM_REIHENFOLGE, "JMT"}});
    EXPECT_EQ(laengen("Art"), std::pair(1, 3));
    EXPECT_EQ(laengen("Text"), std::pair(1, 20));
    // An amount does not depend on the presentation and accepts a parameter of the wrong type,
    // which the date further down refuses.
    EXPECT_EQ(laengen("Betrag", {std::string("ignored")}), std::pair(4, 16));
    EXPECT_EQ(laengen("Kreuz", {Info()}), std::pair(1, 1));
    // A "Kreuz" can only show the word for true, so "ja" gives 2 and 2. "Frage" can show both
    // words, and its lengths span "ja" and "nein", 2 to 4.
    EXPECT_EQ(laengen("Kreuz", {woerter}), std::pair(2, 2));
    EXPECT_EQ(laengen("Frage", {Info()}), std::pair(1, 1));
    EXPECT_EQ(laengen("Frage", {woerter}), std::pair(2, 4));
    EXPECT_EQ(laengen("Datum", {Info()}), std::pair(10, 10));
    // Without separators the date shrinks from 10 to 8 characters.
    EXPECT_EQ(laengen("Datum", {kurzesDatum}), std::pair(8, 8));

    EXPECT_THAT([&] { laengen("Datum", {1}); },
                wirft("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation)."));
    EXPECT_THAT(([&] {
                    laengen("Text", {1, 2});
                }),
                wirft("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein"));
}

TEST(MetaFeldTabellenTest, AnOpenListAnswersItsLengthAsAnInt) {
    // The format receives just a pointer to this parameter block; static storage keeps the block
    // alive for as long as the format needs it.
    static constexpr OffeneEnumerationParameter VORSCHLAEGE{.maxLaenge = 7, .werte = TestTabellen::ARTEN};
    TestTabellen tabellen;
    tabellen.felder[0].format = tabellen.formate.emplace_back(&VORSCHLAEGE);
    EXPECT_EQ(any_cast<int>(TestDatenart(tabellen).feld("Name").getWert("MaxLaenge")), 7);
}

TEST_F(MetaFeldTest, ValidatesOneValue) {
    const auto validiere = [&](std::string_view name, const std::string& wert) {
        return feld(name).getWertParams("Validierung", {wert});
    };
    EXPECT_TRUE(any_cast<bool>(validiere("Betrag", "1,00")));
    // An invalid value throws instead of answering false: "1" lacks the two decimal places that
    // "1,00" has.
    EXPECT_THAT([&] { validiere("Betrag", "1"); },
                wirft("Der Wert '1' ist für das Feld '/Haupt/Betrag' nicht gültig."_l9));
    // A tax number answers with a ValidType::Value, not with a bool, so callers must know the kind
    // of field before they cast.
    EXPECT_EQ(any_cast<ValidType::Value>(validiere("StNr", "not tested without tax-office data")), 0);
    EXPECT_THAT([&] { feld("Betrag").getWertParams("Validierung", {}); },
                wirft("Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung."_l9));
}

TEST_F(MetaFeldTest, ConvertsOnlyValuesThatFitTheirSide) {
    // Internally the decimal separator is a comma, for display it is now a point. The input must
    // already have the form of the side it comes from, so "1.50" is refused on the way to the
    // display and "1,50" on the way back.
    const Info punkt = darstellung({{Info::DEZIMAL_TRENNER, "."}});
    EXPECT_EQ(feld("Betrag").konvertiere("1,50", &punkt, ZUR_ANZEIGE, nullptr), "1.50");
    EXPECT_EQ(feld("Betrag").konvertiere("1.50", &punkt, NACH_INTERN, nullptr), "1,50");
    EXPECT_THROW(feld("Betrag").konvertiere("1.50", &punkt, ZUR_ANZEIGE, nullptr), FormalUngueltigException);
    EXPECT_THROW(feld("Betrag").konvertiere("1,50", &punkt, NACH_INTERN, nullptr), FormalUngueltigException);
    EXPECT_EQ(feld("Notiz").konvertiere("a\r\nb", nullptr, NACH_INTERN, nullptr), "a\nb");
    EXPECT_THAT(
        [&] { feld("Art").konvertiere("D", nullptr, ZUR_ANZEIGE, nullptr); },
        wirft(
            "Der Wert 'D' ist mit der gegebenen Darstellungsinformation formal ungueltig: Falsche Art in '$Art/1.1$'."));
}

TEST_F(MetaFeldTest, AValueMappingNeedsItsParameter) {
    using Zuordnung = std::map<std::string, std::string>;
    // A field without a mapping gives an empty map, not an empty any, so the cast succeeds.
    EXPECT_TRUE(any_cast<Zuordnung>(feld("Art").getWertParams("WertZuordnung", {std::string("A")})).empty());
    EXPECT_THAT([&] { feld("Art").getWertParams("WertZuordnung", {}); }, wirft("Anzahl der Parameter muss 1 sein"));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

/*
 * Tests how a value is rewritten on its way from a source field to a target field. The cases enter
 * at three levels: konvertiere calls the transformation of the source's field type directly, frage
 * goes through the field's "WertTransformation" query, which also has the target check the result,
 * and ZuordnungsZiel::konvertiereWert can swallow a failure on top. The fixture builds its data
 * type from the tables of mitWeiterenFeldern, and erwarte runs rows of source, value, kind, target
 * and result through konvertiere.
 */
#include "rules/transfer/wert_transformation.h"

#include <gmock/gmock.h>

#include "rules/transfer/konvertierungsart.h"
#include "rules/transfer/zahl_texte.h"
#include "talv_2015/meta/meta.h"
#include "tests/rules/transfer/test_quelle.h"
#include "tests/support/wirft.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using namespace std::string_literals;

// The tables refer to these formats by address, so they are constants at namespace scope that
// outlive each data type. FREI has a maximum of two decimals but no minimum, so trailing zeros go.
constexpr ZahlParameter FREI{.vorzeichen = true, .nullErlaubt = true, .vorkommastellen = 9, .maxNachkommastellen = 2};
constexpr StringParameter KURZ{.maxLaenge = 3, .maxLaengeMeta = 3};
constexpr StringParameter UNBEGRENZT{};
constexpr DatumParameter ISO{.datumsformat = "yyyy-MM-dd"};
constexpr DatumParameter JAHR{.datumsformat = "yyyy"};
constexpr DatumBereichParameter BEREICH{.datumsformat = "dd.MM.yyyy", .bereichTrenner = "-"};
constexpr DatumBereichParameter MONATE{.datumsformat = "MM.yyyy", .bereichTrenner = " "};
constexpr JaNeinParameter J_ODER_N{.wertWahr = "J", .wertFalsch = "N"};

TestTabellen mitWeiterenFeldern(char dezimaltrenner = ',') {
    const std::pair<std::string, FormatEintrag> weitere[] = {
        {"Frei", &FREI}, {"Kurz", &KURZ},       {"Unbegrenzt", &UNBEGRENZT}, {"Iso", &ISO},
        {"Jahr", &JAHR}, {"Bereich", &BEREICH}, {"Monate", &MONATE},         {"JN", &J_ODER_N},
    };
    TestTabellen tabellen;
    // The separator belongs to the whole data type, so a test that needs two separators builds two
    // data types.
    tabellen.beschreibung.dezimaltrenner = dezimaltrenner;
    for (const auto& [name, format] : weitere) {
        tabellen.formate.push_back(format);
        tabellen.felder.push_back({.name = name, .pfad = "/Haupt/" + name, .format = format});
    }
    return tabellen;
}

// The source's field type picks the transformation and so decides which kinds are allowed. The
// target does not check the result, so a text too long for it can come out.
std::string konvertiere(const MetaFeld& quelle, const std::string& wert, const TypisierterWert& anweisung,
                        const MetaFeld& ziel) {
    return getWertTransformation(quelle.getFeldtyp()).konvertiere(wert, anweisung, quelle, ziel);
}

// The any values must hold exactly these types: the reference parameter makes &ziel a const
// IMetaFeld* even when a MetaFeld is passed. flag floors a number at zero.
std::string frage(const IMetaFeld& quelle, const std::string& wert, const std::string& art, const IMetaFeld& ziel,
                  const std::string& konstante = "", bool flag = false) {
    return boost::any_cast<std::string>(
        quelle.getWertParams("WertTransformation", {wert, &ziel, art, konstante, flag}));
}

class WertTransformationTest : public testing::Test {
protected:
    struct Fall {
        const char* quelle;
        const char* wert;
        Konvertierungsart art;
        const char* ziel;
        const char* erwartet;
    };

    const MetaFeld& feld(std::string_view name) const { return datenart.feld(name); }

    void erwarte(std::initializer_list<Fall> faelle) const {
        for (const Fall& fall : faelle) {
            EXPECT_EQ(konvertiere(feld(fall.quelle), fall.wert, TypisierterWert(fall.art), feld(fall.ziel)),
                      fall.erwartet)
                << fall.quelle << ' ' << fall.wert << ' ' << konvertierungsartToString(fall.art) << ' ' << fall.ziel;
        }
    }

    TestDatenart datenart{mitWeiterenFeldern()};
};

TEST(KonvertierungsartTest, IsReadInAnyCaseButNotTrimmed) {
    EXPECT_EQ(parseKonvertierungsart(""), NONE);
    EXPECT_EQ(parseKonvertierungsart("Runden_und_Vorzeichen_Wechsel"), 7);
    // The kinds are numbered from 0 to 11 without a gap, so each number must survive the way to
    // its name and back; 12 is the first one refused.
    for (int art = 0; art <= 11; ++art) {
        EXPECT_EQ(parseKonvertierungsart(konvertierungsartToString(art)), art);
    }
    EXPECT_THAT([] { parseKonvertierungsart(" RUNDEN"); },
                wirft("Die Konvertierungsart ' RUNDEN' wird nicht unterstützt."_l9));
    EXPECT_THAT([] { konvertierungsartToString(12); }, wirft("Unbekannte KovnertierungsArt."));
}

TEST_F(WertTransformationTest, RoundsNumbersBeforeItChangesTheirSign) {
    // RUNDEN takes halves away from zero, so -12,5 becomes -13. AUFRUNDEN goes towards the greater
    // number, -12,7 to -12, and ABRUNDEN towards the smaller. The sign changes last: 12,3 is
    // rounded up to 13 and then becomes -13, while the other order would give -12. A zero gets no
    // minus sign.
    erwarte({
        {"Betrag", "12,345", RUNDEN, "Betrag", "12,00"},
        {"Betrag", "-12,5", RUNDEN, "Betrag", "-13,00"},
        {"Betrag", "12,5", RUNDEN, "Text", "13"},
        {"Betrag", "-12,7", AUFRUNDEN, "Betrag", "-12,00"},
        {"Betrag", "12,7", ABRUNDEN, "Frei", "12"},
        {"Betrag", "12,3", AUFRUNDEN_UND_VORZEICHEN_WECHSEL, "Betrag", "-13,00"},
        {"Betrag", "-12,3", ABRUNDEN_UND_VORZEICHEN_WECHSEL, "Betrag", "13,00"},
        {"Betrag", "0,4", RUNDEN_UND_VORZEICHEN_WECHSEL, "Betrag", "0,00"},
        {"Betrag", "0,5", RUNDEN_UND_VORZEICHEN_WECHSEL, "Betrag", "-1,00"},
    });
}

TEST_F(WertTransformationTest, GivesNumbersTheTargetsDecimals) {
    // Betrag fills up to two decimals, Frei drops trailing zeros. A changed sign also rounds to
    // the target's decimals, 12,345 to -12,35, whereas NONE only fills up and leaves 12,345 as it
    // is.
    erwarte({
        {"Betrag", "12,50", VORZEICHEN_WECHSEL, "Frei", "-12,5"},
        {"Betrag", "12,345", VORZEICHEN_WECHSEL, "Frei", "-12,35"},
        {"Betrag", "-100,00", VORZEICHEN_WECHSEL, "Frei", "100"},
        {"Frei", "100", VORZEICHEN_WECHSEL, "Frei", "-100"},
        {"Frei", "12", VORZEICHEN_WECHSEL, "Betrag", "-12,00"},
        {"Frei", "12", NONE, "Betrag", "12,00"},
        {"Frei", "12,5", NONE, "Betrag", "12,50"},
        {"Frei", "12,345", NONE, "Betrag", "12,345"},
        {"Frei", "12", NONE, "Frei", "12"},
    });
}

TEST_F(WertTransformationTest, ChangesTheDecimalSeparatorAndCanFloorAtZero) {
    const TestDatenart mitPunkt(mitWeiterenFeldern('.'));
    const MetaFeld& punkt = mitPunkt.feld("Betrag");
    // The value is read with the separator of the source's data type and written with that of the
    // target's.
    EXPECT_EQ(frage(punkt, "12.5", "", feld("Betrag")), "12,50");
    EXPECT_EQ(frage(feld("Betrag"), "12,50", "RUNDEN", punkt), "13.00");
    EXPECT_EQ(frage(feld("Frei"), "-5", "", punkt, "", true), "0.00");
    EXPECT_EQ(frage(feld("Frei"), "5", "", punkt, "", true), "5.00");
    // The floor comes after the sign change: 5 becomes -5 and then 0. Flooring first would leave
    // -5.
    EXPECT_EQ(frage(feld("Frei"), "5", "VORZEICHEN_WECHSEL", feld("Frei"), "", true), "0");
    // "null" and the empty text add nothing to a sum.
    EXPECT_EQ(summiereWerte(punkt, {"1.5", "null", "", "2"}), "3.50");
    // The sum is 10,00004 and is only then fitted to the field's two decimals, which leaves 10.
    EXPECT_EQ(summiereWerte(feld("Frei"), {"1,00004", "-0,5", "9,5"}), "10");
}

TEST_F(WertTransformationTest, NeverMakesAValueOfAnOverflow) {
    // The largest signed 64-bit number. One more, or one more digit, has to throw and must not
    // wrap around to a plausible value.
    const std::string groesste = "9223372036854775807";
    EXPECT_THAT([&] { summiereWerte(feld("Betrag"), {groesste, "1"}); }, wirft("Ungültiger Wert"_l9));
    for (const Konvertierungsart art : {RUNDEN, VORZEICHEN_WECHSEL}) {
        EXPECT_THAT([&] { konvertiere(feld("Betrag"), groesste + '0', TypisierterWert(art), feld("Text")); },
                    wirft("Ungültiger Wert"_l9));
    }
}

TEST_F(WertTransformationTest, RewritesAndMovesDates) {
    // FOLGE_JAHR keeps day and month, except that 29.02.2028 becomes 28.02.2029 because 2029 has
    // no such day. A text target gets the date unmoved, and 00.00.0000 stays as it is. A range is
    // rewritten part by part with the target's format and separator, but stays unchanged when the
    // target is a single date.
    erwarte({
        {"Datum", "01.12.2015", NONE, "Iso", "2015-12-01"},
        {"Datum", "01.12.2015", FOLGE_JAHR, "Text", "01.12.2015"},
        {"Datum", "29.02.2028", FOLGE_JAHR, "Iso", "2029-02-28"},
        {"Datum", "29.03.2016", FOLGE_JAHR, "Datum", "29.03.2017"},
        {"Iso", "2016-02-15", FOLGE_JAHR, "Datum", "15.02.2017"},
        {"Datum", "00.00.0000", FOLGE_JAHR, "Datum", "00.00.0000"},
        {"Jahr", "2016", FOLGE_JAHR, "Jahr", "2017"},
        {"Bereich", "01.02.2015-31.01.2016", NONE, "Bereich", "01.02.2015-31.01.2016"},
        {"Bereich", "01.02.2015-31.01.2016", NONE, "Monate", "02.2015 01.2016"},
        {"Bereich", "01.02.2015-31.01.2016", NONE, "Datum", "01.02.2015-31.01.2016"},
    });
    // Without the separator there is no second date to take, so the conversion throws instead of
    // returning half a range.
    EXPECT_THROW(konvertiere(feld("Bereich"), "01.02.2015", TypisierterWert(NONE), feld("Bereich")), std::out_of_range);
}

TEST_F(WertTransformationTest, CutsTextsAndTranslatesYesAndNo) {
    // Only TRUNCATE cuts, and only if the target has a maximum length. Yes and no are translated
    // by meaning, so X and 1 both become J; a value that is neither, such as ?, passes unchanged.
    erwarte({
        {"Text", "ABCDE", TRUNCATE, "Kurz", "ABC"},
        {"Text", "ABCDE", TRUNCATE, "Unbegrenzt", "ABCDE"},
        {"Text", "ABCDE", NONE, "Kurz", "ABCDE"},
        {"Kreuz", "X", NONE, "JN", "J"},
        {"Kreuz", "?", NONE, "JN", "?"},
        {"Kreuz", "X", NONE, "Text", "X"},
        {"Frage", "1", NONE, "JN", "J"},
        {"Frage", "2", NONE, "JN", "N"},
        {"Frage", "1", NONE, "Kreuz", "1"},
    });
}

TEST_F(WertTransformationTest, MapsAnEnumerationByTheTargetsName) {
    TestQuelle quelle;
    // A table's key is the path of the source field, a semicolon and the name of the target field.
    datenart.modell().setZuordnungsQuelle(
        quelle, datenart.modell(),
        {{"/Haupt/Angaben/Art;Text", {{"A", "Anfang"}}}, {"/Haupt/Angaben/Art;JN", {{"A", "J"}}}});
    // BB has no entry and Notiz has no table, so both keep the source value. JN has a table that
    // would give J, yet the yes/no target still receives A.
    erwarte({
        {"Art", "A", WERTE_ZUORDNUNG, "Text", "Anfang"},
        {"Art", "BB", WERTE_ZUORDNUNG, "Text", "BB"},
        {"Art", "A", NONE, "Text", "A"},
        {"Art", "A", WERTE_ZUORDNUNG, "Notiz", "A"},
        {"Art", "A", WERTE_ZUORDNUNG, "JN", "A"},
    });
}

TEST_F(WertTransformationTest, AllowsAKindByTheSourcesTypeAndAConstantAlways) {
    // The value is empty and the complaint is about the kind, so an unsupported kind is refused
    // whatever the value.
    EXPECT_THAT([&] { konvertiere(feld("Bereich"), "", TypisierterWert(FOLGE_JAHR), feld("Datum")); },
                wirft("Die Konvertierungsart 'FOLGE_JAHR' wird für das Feld 'Bereich' nicht unterstützt\n"_l9));
    EXPECT_THAT(
        [&] {
            getWertTransformation("Zahl").transformiere("1", TypisierterWert(TRUNCATE), feld("Frei"), feld("Frei"));
        },
        wirft("Konvertierungsart '3' für Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt."_l9));
    EXPECT_THAT([] { getWertTransformation("zahl"); }, wirft("Der Feldtyp 'zahl' wird nicht unterstützt."_l9));
    // A constant replaces the source value altogether, so 7,00 leaves no trace in the result.
    EXPECT_EQ(frage(feld("Betrag"), "7,00", "KONSTANTE_ZUORDNUNG", feld("Kreuz"), "X"), "X");
}

TEST_F(WertTransformationTest, TheQueryHasTheTargetCheckTheResult) {
    EXPECT_THAT([&] { frage(feld("Text"), "ABCDE", "", feld("Kurz")); },
                wirft("Der Wert 'ABCDE' ist für das Zielfeld '/Haupt/Kurz' nicht gültig."_l9));
    // The same text that was refused from Text passes from StNr, but an empty value is still
    // refused.
    EXPECT_EQ(frage(feld("StNr"), "ABCDE", "", feld("Kurz")), "ABCDE");
    EXPECT_THAT([&] { frage(feld("StNr"), "", "", feld("Kurz")); },
                wirft("Der Wert '' ist für das Zielfeld '/Haupt/Kurz' nicht gültig."_l9));
    EXPECT_THAT(
        [&] { frage(feld("Jahr"), "2016", "", feld("Iso")); },
        wirft(
            "Der Wert '2016' kann nicht vom Quellfeld '/Haupt/Jahr' ins Zielfeld '/Haupt/Iso' transformiert werden."));
    EXPECT_THAT([&] { frage(feld("Text"), "A", "x", feld("Text")); },
                wirft("Die Konvertierungsart 'x' wird nicht unterstützt."_l9));
}

TEST_F(WertTransformationTest, TheQueryRefusesMissingNullAndMistypedParameters) {
    const IMetaFeld* text = &feld("Text");
    const IMetaFeld* keines = nullptr;
    // No parameters, four instead of five, a null target and a number in place of the kind's name
    // all get the same complaint. The s suffix is needed because an any with a const char* would
    // be of the wrong type.
    for (const std::vector<boost::any>& parameter : std::vector<std::vector<boost::any>>{
             {}, {"A"s, text, ""s, ""s}, {"A"s, keines, ""s, ""s, false}, {"A"s, text, 11, ""s, false}}) {
        EXPECT_THAT(
            [&] { text->getWertParams("WertTransformation", parameter); },
            wirft(
                "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] beinhalten."));
    }
}

TEST_F(WertTransformationTest, ATargetCanSwallowAFailureButNotAnUnknownField) {
    const auto konvertiereWert = [&](const char* quelle, const char* wert, const char* ziel, bool nurKuerzen = false) {
        return ZuordnungsZiel(parseIdentifierListe(ziel), TypisierterWert(NONE), true, true)
            .konvertiereWert(parseIdentifierListe(quelle), datenart.modell(), datenart.modell(), wert, nurKuerzen);
    };
    // Both flags of the target are on: -5 is floored at zero, and the text that Kurz refuses
    // becomes empty instead of throwing.
    EXPECT_EQ(konvertiereWert("Frei[1]", "-5", "Betrag[1]"), "0,00");
    EXPECT_EQ(konvertiereWert("Text[1]", "ABCDE", "Kurz[1]"), "");
    // When only cutting is asked for, the unknown source X does no harm, and "null" is returned
    // before either field is looked up. Otherwise an unknown field throws in spite of the flags.
    EXPECT_EQ(konvertiereWert("X[1]", "ABCDE", "Kurz[1]", true), "ABC");
    EXPECT_EQ(konvertiereWert("X[1]", "null", "Y[1]"), "null");
    EXPECT_THAT([&] { konvertiereWert("X[1]", "A", "Kurz[1]"); }, wirft("Feld X unbekannt."));
    EXPECT_THAT([&] { konvertiereWert("Text[1]", "A", "Y[1]"); }, wirft("Feld Y unbekannt."));
}

TEST(WertTransformationTalvTest, ServesEveryFieldTypeAndKeepsRealDates) {
    const MetaDatenartVZApp& meta = *dorv_77_2015::getMetaInstanz();
    for (const MetaFeld& feld : meta.getFelder()) {
        EXPECT_NO_THROW(getWertTransformation(feld.getFeldtyp())) << feld.getUniqueName();
    }
    const MetaFeld& datum = *meta.findeFeld("6000303");
    EXPECT_EQ(frage(datum, "01.12.2015", "NONE", datum), "01.12.2015");
    EXPECT_EQ(frage(datum, "29.02.2016", "FOLGE_JAHR", datum), "28.02.2017");
    // The target's format has no year, so the year is dropped.
    EXPECT_EQ(frage(datum, "01.12.2015", "NONE", *meta.findeFeld("6000302")), "01.12.");
}

}  // namespace
}  // namespace mirdakrules_25_0::test

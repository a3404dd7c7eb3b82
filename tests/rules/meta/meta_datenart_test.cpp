/*
 * Builds small data types from editable tables and queries their metadata by string key. A test
 * that needs other data changes its TestTabellen first, because the model is made, and ill-fitting
 * tables are refused, during construction. Answers come as boost::any, and the tests keep three
 * outcomes apart: a value of an exact type, an empty any for a known key without a value, and an
 * exception for an unknown key or wrong parameters. The later tests put the same model behind the
 * free functions for fields, levels and source values.
 */
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_funktionen.h"
#include "rules/meta/quellwerte.h"
#include "tests/support/test_datenart.h"
#include "tests/support/wirft.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using boost::any_cast;
using namespace std::string_literals;

TEST(MetaEntityTest, KeepsTheLastValueOfAKnownKeyOnly) {
    MetaEntity entity(&getZuordnungSchluessel());
    // A known key that was not set yet answers with an empty any, whereas a key outside the table
    // throws on reading and on writing. Keys are case-sensitive, so "zieleinheit" counts as
    // unknown.
    EXPECT_TRUE(entity.getWert("Zieleinheit").empty());
    entity.setWert("Zieleinheit", 1);
    entity.setWert("Zieleinheit", 2);
    EXPECT_EQ(any_cast<int>(entity.getWert("Zieleinheit")), 2);
    EXPECT_THROW(entity.setWert("zieleinheit", 1), SchluesselNichtDefiniertException);
    EXPECT_THROW(entity.getWert("Name"), SchluesselNichtDefiniertException);
}

TEST(MetaDatenartTest, FindsEntitiesAndAnswersNullForOthers) {
    const TestDatenart datenart;
    // The cast demands that even a failed search returns a null pointer of exactly this type; an
    // empty any would make any_cast throw instead of giving nullptr.
    const auto feld = [&](const char* schluessel, const std::string& text) {
        return any_cast<const IMetaFeld*>(datenart.modell().getWertParams(schluessel, {text}));
    };
    const auto container = [&](const std::string& pfad) {
        return any_cast<const IMetaContainer*>(datenart.modell().getWertParams("MetaContainer", {pfad}));
    };
    // 10 is the position of "Summe" in the test tables, so a row inserted before it breaks this
    // line.
    const IMetaFeld* summe = &datenart.modell().getFelder()[10];
    EXPECT_EQ(feld("MetaFeld", "Summe"), summe);
    EXPECT_EQ(feld("MetaFeld", "/Haupt/Summe"), summe);
    EXPECT_EQ(feld("MetaFeldEindeutig", "Summe"), summe);
    EXPECT_EQ(feld("Felder", "Summe"), summe);
    // "Felder" searches by plain name, so the path that "MetaFeld" accepts finds nothing here.
    // Containers are the reverse: they are found by path, and "Haupt" without its slash gives
    // null.
    EXPECT_EQ(feld("Felder", "/Haupt/Summe"), nullptr);
    EXPECT_EQ(feld("MetaFeld", ""), nullptr);
    EXPECT_EQ(container("Haupt"), nullptr);

    const IMetaContainer& partner = *container("/Partner");
    // The number is stored as a long; any_cast<int> would throw although 99999 fits into an int.
    EXPECT_EQ(any_cast<long>(partner.getWert("MaxUSB")), 99999);
    EXPECT_EQ(any_cast<std::vector<const IMetaFeld*>>(partner.getWert("FelderListe")).size(), 3U);
    EXPECT_TRUE(container("/Haupt/Angaben")->getWert("MaxIndex").empty());
    EXPECT_TRUE(container("/Haupt")->getWert("MaxUSB").empty());
    EXPECT_THROW(partner.getWert("MaxZeile"), SchluesselNichtDefiniertException);
}

TEST(MetaDatenartTest, NamesWhatIsWrongWithAQuery) {
    const TestDatenart datenart;
    // Pairs a key and its parameters with the exact message. {1} is one parameter holding an int,
    // and the s suffix makes the any hold a std::string instead of a character pointer. Two
    // parameters of the wrong type for "PflichtmengenPruefung" are answered with the same text as
    // a wrong count.
    const struct {
        const char* schluessel;
        std::vector<boost::any> parameter;
        std::string text;
    } faelle[] = {
        {"MetaFeld", {}, "Anzahl der Parameter muss 1 sein"},
        {"MetaFeld", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        {"MetaRegel", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad)."},
        {"Felder", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldnamen)."},
        {"Felder", {"a"s, "b"s}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein"},
        {"PflichtmengenPruefung", {1, 2}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein"},
        {"datenart", {}, "Unbekannter Schluessel 'datenart' beim Zugriff auf die Metadatenschnittstelle."},
        {"ZuordnungReferenzierteQuellfelder",
         {},
         "Der Schlüssel 'ZuordnungReferenzierteQuellfelder' darf nur für Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."_l9},
    };
    for (const auto& fall : faelle) {
        EXPECT_THAT([&] { datenart.modell().getWertParams(fall.schluessel, fall.parameter); }, wirft(fall.text));
    }
    // getWert has no way to pass a parameter, so a key that needs one has to refuse and point to
    // getWertParams.
    EXPECT_THAT(
        [&] { datenart.modell().getWert("MetaFeldEindeutig"); },
        wirft(
            "Für den Schlüssel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."_l9));
}

TEST(MetaDatenartTest, ADataTypeWithoutAYearGoesByItsApplicationVersion) {
    TestTabellen tabellen;
    // With no year, "v3" takes its place in the name. The year 0 and KEIN_MAX_USB must come out as
    // empty values, not as numbers, while the completion of dates still needs a year and gets
    // 2000.
    tabellen.beschreibung.vz = 0;
    tabellen.beschreibung.vzBasiert = false;
    tabellen.beschreibung.appVersion = "v3";
    tabellen.beschreibung.maxAnzahlUSB = KEIN_MAX_USB;
    const TestDatenart datenart(tabellen);
    EXPECT_EQ(datenart.modell().getName(), "test_99_v3_25");
    EXPECT_EQ(any_cast<std::string>(datenart.modell().getWert("AppVersion")), "v3");
    EXPECT_TRUE(datenart.modell().getWert("VZ").empty());
    EXPECT_TRUE(datenart.modell().getWert("MaxAnzahlUSB").empty());
    EXPECT_EQ(datenart.meta().getJahrFuerDatumsergaenzung(), 2000);
}

TEST(MetaDatenartTest, OffersTheTransferKeysOfItsRole) {
    const auto anzahl = [](bool rondModus, bool zielModus) {
        // The temporary data type lives until the end of this statement, long enough for the size
        // to be copied out of its key list.
        return TestDatenart({.rondModus = rondModus, .zielModus = zielModus}).modell().getSchluessel()->size();
    };
    // The plain role has 38 keys; zielModus adds 3 and rondModus adds 5. A new key common to the
    // three roles shifts all three numbers.
    EXPECT_EQ(anzahl(false, false), 38U);
    EXPECT_EQ(anzahl(false, true), 41U);
    EXPECT_EQ(anzahl(true, false), 43U);
}

TEST(MetaDatenartTest, ResolvesTheIndexFieldOfAForm) {
    TestTabellen tabellen;
    // The last container in the tables is the form "/Partner". Its index field is given as a path
    // and must be answered as a pointer to the very field object of the model.
    tabellen.container.back().usbIndexFeldPfad = "/Partner/PName";
    const TestDatenart datenart(tabellen);
    EXPECT_EQ(any_cast<const IMetaFeld*>(datenart.modell().findeFormular("Partner")->getWert("USBIndexFeld")),
              &datenart.feld("PName"));
}

TEST(MetaDatenartTest, TablesThatDoNotFitAreRefusedByPath) {
    // Pins the exception type and the offending path but leaves the rest of the wording free.
    const auto nennt = [](const char* pfad) {
        return ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(pfad));
    };
    TestTabellen ohneEltern;
    ohneEltern.container.push_back({.pfad = "/Fehlt/Gruppe"});
    EXPECT_THAT([&] { TestDatenart{ohneEltern}; }, nennt("/Fehlt/Gruppe"));

    TestTabellen ohneContainer;
    ohneContainer.felder[0].pfad = "/Haupt/Fehlt/Name";
    EXPECT_THAT([&] { TestDatenart{ohneContainer}; }, nennt("/Haupt/Fehlt/Name"));

    const TestTabellen tabellen;
    // Containers and fields fit together here and just the formats are absent, so construction
    // gets as far as the first field and names that one.
    const ValidatorFeldData ohneFormate({}, std::vector<FeldBeschreibung>());
    const DatenartTabellen vollstaendig{.container = tabellen.container, .felder = tabellen.felder};
    EXPECT_THAT([&] { MetaDatenartVZApp(vollstaendig, ohneFormate); }, nennt("/Haupt/Angaben/Name"));
}

TEST(MetaDataValidierungTest, AnUnknownFieldThrowsOrGetsTheNeutralAnswer) {
    const TestDatenart datenart;
    const IMetaDataValidierung& meta = datenart.meta();
    EXPECT_THAT([&] { meta.getFormular("x"); }, wirft<std::invalid_argument>("Feld <x> in Regelmenge nicht definiert"));
    EXPECT_THROW(meta.getInterneNummer("/Haupt/Summe"), std::invalid_argument);
    // getUniqueName resolves the path for which getInterneNummer has just thrown.
    EXPECT_EQ(meta.getUniqueName("/Haupt/Summe"), "Summe");
    EXPECT_EQ(meta.getMaxZeile("x"), 0);
    EXPECT_FALSE(istZahlFormat("x", meta));
    EXPECT_TRUE(istZahlFormat("Summe", meta));

    EXPECT_EQ(getMaxUntersachbereich("/Partner/PName", meta), 99999);
    EXPECT_FALSE(hatUntersachbereiche("Summe", meta));
    // An unknown plain name gets the neutral answer false, but an unknown path throws.
    EXPECT_FALSE(hatUntersachbereiche("x", meta));
    EXPECT_THROW(hatUntersachbereiche("/x", meta), std::invalid_argument);
}

TEST(MetaFunktionenTest, KnowTheLevelsOfAField) {
    const TestDatenart datenart;
    const IMetaDataValidierung& meta = datenart.meta();
    // Levels count from 0. "Teilbetrag" has the maxima 1, 5 and 9, so level 1 gives 5 and level 3
    // lies past the end.
    EXPECT_EQ(getMaxIndexDerEbene("Teilbetrag", 1, meta), 5);
    EXPECT_THROW(getMaxIndexDerEbene("Teilbetrag", 3, meta), std::out_of_range);
    // The 4 becomes the sub-area and the 2 the first index; the remaining levels start at 1.
    EXPECT_EQ(erzeugeErstenIdentifier(meta, "Teilbetrag", 4, 2), IdentifierImpl("Teilbetrag", {2, 1, 1}, 4));

    // A 0 stands for all places of a level. As pattern it covers sub-area 2; in the tested
    // identifier it passes only where the level has no more than the one place that the pattern
    // names.
    const IdentifierImpl muster("PBetrag", 1, 1, 0);
    EXPECT_TRUE(passtZu(muster, IdentifierImpl("PBetrag", 0, 1, 2), meta)) << "there is only running number 1";
    EXPECT_FALSE(passtZu(muster, IdentifierImpl("PBetrag", 1, 0, 2), meta)) << "there are more rows";
    EXPECT_FALSE(passtZu(IdentifierImpl("PBetrag", 1, 1, 3), IdentifierImpl("PBetrag", 1, 1, 2), meta));
}

TEST(QuellwerteTest, TheFirstFaultEndsTheCheck) {
    const TestDatenart datenart;
    // Returns a callable, so that the matchers can run the check themselves. Identifier and value
    // are captured by copy because the references passed in may be gone by then.
    const auto pruefe = [&](const std::string& name, const Indizes& indizes, const std::string& wert) {
        return [&datenart, id = IdentifierImpl(name, indizes, OHNE_UNTERSACHBEREICH), wert] {
            pruefeQuellwerte({{id, wert}}, &datenart.modell());
        };
    };
    EXPECT_NO_THROW(pruefe("Summe", {1, 1}, "1,00")());
    // "x" is unknown as well, yet the blank value is reported: that check comes before the search
    // for the field.
    EXPECT_THAT(
        pruefe("x", {1, 1}, "   "),
        wirft(
            "Für das Feld x wurde ein ungültiger Wert übergeben. Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt."_l9));
    EXPECT_THAT(pruefe("x", {1, 1}, "1"), wirft("Feld x unbekannt."));
    // "1" is no valid amount either, as the next case shows, so the number of indices is checked
    // before the value.
    EXPECT_THAT(pruefe("Summe", {1}, "1"), wirft("Anzahl der Indizes für Feld Summe muss 2 sein."_l9));
    EXPECT_THAT(pruefe("Summe", {1, 1}, "1"), wirft("Der Wert '1' ist für das Feld '/Haupt/Summe' nicht gültig."_l9));

    // The path has three parts and therefore needs three indices; with two it throws.
    EXPECT_NO_THROW(pruefeIndexAnzahl(IdentifierImpl("/a/b/c", {1, 1, 1}, 1), false));
    EXPECT_THROW(pruefeIndexAnzahl(IdentifierImpl("/a/b/c", {1, 1}, 1), false), std::runtime_error);
}

}  // namespace
}  // namespace mirdakrules_25_0::test

/*
 * Tests the queries that carry the values of a declaration over, and the complaints about wrong
 * parameters. The fixture fills a DatenImpl through setze, passes its address to getWertParams and
 * lets the query put refused values into abgelehnte, which beschreibeAbgelehnte turns into
 * comparable texts. Carrying over mostly runs on the metadata from getMetaInstanz, while the
 * parameter checks need the model of a TestQuelle, because it also serves the mapping keys.
 * Queries within one test share abgelehnte, so their order matters there.
 */
#include <gmock/gmock.h>

#include "rules/api/daten_impl.h"
#include "rules/transfer/zuordnungs_helfer.h"
#include "talv_2015/meta/meta.h"
#include "tests/rules/transfer/test_quelle.h"
#include "tests/support/complete_declaration.h"
#include "tests/support/recording_sink.h"
#include "tests/support/tax_offices.h"
#include "tests/support/wirft.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct UebernahmeTest : testing::Test {
    void setze(std::string_view feld, const Indizes& indizes, int usb, std::string wert) {
        werte.setWert(IdentifierImpl(feld, indizes, usb), std::move(wert));
    }

    Listen uebernimm(const boost::any& defdaten) {
        return verbrauche(meta.getWertParams("DatenuebernahmeInnerhalbVonVZ", {daten, defdaten, &abgelehnte}));
    }

    // The map is ordered by the address of its keys and not by field, so the tests compare these
    // texts without regard to order.
    std::vector<std::string> beschreibeAbgelehnte() const {
        std::vector<std::string> texte;
        for (const auto& [feld, wert] : abgelehnte) {
            texte.push_back(beschreibe(*feld) + '=' + wert);
        }
        return texte;
    }

    const MetaDatenartVZApp& meta = *dorv_77_2015::getMetaInstanz();
    DatenImpl werte;
    // boost::any keeps the exact static type, so the query must be given an IDaten*; the
    // DatenImpl* from &werte would count as a wrong type.
    IDaten* daten = &werte;
    // A typed null pointer is accepted and means that there is no tax office data, whereas an
    // empty any is refused.
    const IDefdatenSteuernummer* ohneDefdaten = nullptr;
    WerteJeAdresse abgelehnte;
};

// Only the first two values fit. The others are an unknown field, a day that does not exist, a
// participant on a field that takes none, a participant that is missing, 0 or too high, and
// indices that are 0, 100 or one too many. Index 99 is still accepted. A participant of -2 means
// none, so the texts show no @ for it.
TEST_F(UebernahmeTest, TakesWhatFitsAsItIsAndRefusesTheRest) {
    setze("6000303", {1, 1}, -2, "31.12.2014");
    setze("6607011", {1, 99}, 3, "Halle");
    setze("999", {1, 1}, -2, "unbekannt");
    setze("6000302", {1, 1}, -2, "32.01.");
    setze("6000303", {1, 1}, 1, "01.01.2014");
    setze("6607011", {1, 1}, -2, "ohne");
    setze("6607011", {1, 1}, 0, "null");
    setze("6607011", {1, 1}, 100000, "zu hoch");
    setze("6607011", {0, 1}, 1, "a");
    setze("6607011", {1, 100}, 1, "b");
    setze("6607011", {1, 1, 1}, 1, "c");

    const Listen erwartet{{"1 6000303[1,1] > 6000303[1,1]=31.12.2014"}, {"1 6607011[1,99]@3 > 6607011[1,99]@3=Halle"}};
    WerteJeAdresse ungelesen;
    EXPECT_EQ(verbrauche(meta.getWertParams("EinfuelldatenAusVorjahr", {daten, &ungelesen, ohneDefdaten, &abgelehnte})),
              erwartet);
    EXPECT_THAT(beschreibeAbgelehnte(),
                UnorderedElementsAre("999[1,1]=unbekannt", "6000302[1,1]=32.01.", "6000303[1,1]@1=01.01.2014",
                                     "6607011[1,1]=ohne", "6607011[1,1]@0=null", "6607011[1,1]@100000=zu hoch",
                                     "6607011[0,1]@1=a", "6607011[1,100]@1=b", "6607011[1,1,1]@1=c"));
    EXPECT_THAT(ungelesen, IsEmpty());

    // Marks an entry before the second query refuses the same values again. The mark has to
    // survive, so entries already in the map are kept and not overwritten. The keys are the same
    // addresses as before, so none is added either.
    abgelehnte.begin()->second = "bleibt";
    const WerteJeAdresse vorher = abgelehnte;
    EXPECT_EQ(uebernimm(ohneDefdaten), erwartet);
    EXPECT_EQ(abgelehnte, vorher);
}

TEST_F(UebernahmeTest, TakesASoundDeclarationWholeAlsoUnderPaths) {
    const auto erklaerung = dorv_77_2015::test::completeDeclaration(2, 2);
    for (const auto& wert : erklaerung) {
        // Stores each value under the path of its field instead of its number; the query has to
        // find the field either way.
        setze(meta.findeFeld(wert.field)->getPfadName(), {1, wert.row}, wert.participant, wert.value);
    }
    EXPECT_EQ(uebernimm(ohneDefdaten).size(), erklaerung.size());
    EXPECT_THAT(beschreibeAbgelehnte(), IsEmpty());
}

TEST(UebernahmeSteuernummerTest, IsTestedOnlyWithTaxOfficeData) {
    const TestDatenart datenart;
    DatenImpl daten;
    daten.setWert(IdentifierImpl("StNr", 1, 1, -2), "1234");
    // Each call starts with an empty map, so the counts do not add up. The casts at the calls
    // matter because an any tells const and non-const pointers apart, and both have to be
    // recognised.
    const auto zaehleAbgelehnte = [&](const boost::any& defdaten) {
        WerteJeAdresse abgelehnte;
        getZuordnungsHelfer().getDatenuebernahmeInnerhalbVonVZ(datenart.modell(),
                                                               {static_cast<IDaten*>(&daten), defdaten, &abgelehnte});
        return abgelehnte.size();
    };
    TaxOffices aemter;
    EXPECT_EQ(zaehleAbgelehnte(static_cast<IDefdatenSteuernummer*>(nullptr)), 0);
    EXPECT_EQ(zaehleAbgelehnte(static_cast<IDefdatenSteuernummer*>(&aemter)), 1);
    EXPECT_EQ(zaehleAbgelehnte(static_cast<const IDefdatenSteuernummer*>(&aemter)), 1);
}

TEST_F(UebernahmeTest, OnlyASourceDataTypeWithItsSourceServesTheMappingKeys) {
    const TestDatenart ohneQuelle(alsQuelldatenart());
    // The first model is no source data type, the second is one but has no source registered. The
    // parameter list is empty as well, yet the complaint is about the data type, so that check
    // comes before the parameter count.
    for (const MetaDatenartVZApp* modell : {&meta, &ohneQuelle.modell()}) {
        for (const std::string schluessel : {"ZuordnungEinfuelldaten", "ZuordnungBenoetigteZielFelder"}) {
            EXPECT_THAT(
                [&] { modell->getWertParams(schluessel, {}); },
                wirft("Der Schlüssel '"_l9 + schluessel +
                      "' darf nur für Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."_l9));
        }
    }
    EXPECT_TRUE(istZuordnungsSchluessel("ZuordnungReferenzierteQuellfelder"));
    EXPECT_TRUE(istZuordnungsSchluessel("Feld#Ziel"));
    EXPECT_FALSE(istZuordnungsSchluessel("EinfuelldatenAusVorjahr"));
}

TEST_F(UebernahmeTest, EveryWrongParameterHasItsComplaint) {
    RecordingSink sink;
    IErgebnis* const ergebnis = &sink;
    WerteJeAdresse* const karte = &abgelehnte;
    // An empty any and a typed null pointer are different inputs, and the checks have to catch
    // both.
    const boost::any leer;
    const boost::any keineDaten = static_cast<IDaten*>(nullptr);
    const boost::any keineKarte = static_cast<WerteJeAdresse*>(nullptr);

    const auto stelle = [](const std::string& welche, const std::string& forderung) {
        return "Der " + welche + " zusätzlich zum Schlüssel übergebene Parameter muss "_l9 + forderung;
    };
    const std::string anzahl = "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss "_l9;
    const std::string ohneQuellfelder = stelle("erste", "die Quellfelder enthalten und darf nicht empty sein.");
    const std::string ohneErgebnis = stelle("zweite", "eine Instanz von IErgebnis enthalten und darf nicht null sein.");
    const std::string nichtNull = "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein."_l9;
    const std::string keineWerte =
        "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein."_l9;
    const std::string alsDaten = stelle("erste", "vom Typ IDaten* sein.");
    const std::string alsKarte = "vom Typ std::map<PIIdentifier, std::string>* sein.";

    using Faelle = std::vector<std::pair<std::vector<boost::any>, std::string>>;
    // Cases with several wrong parameters fix the order of the checks. With {1, leer} the empty
    // second parameter is reported before the wrong type of the first, and {1, 1, 1, 1} reports
    // the first, so types are checked from left to right. The logger is the exception: leaving it
    // empty counts as a wrong type, and {1, 1, leer} still reports the first parameter. &sink
    // fails because its type is RecordingSink* and not IErgebnis*.
    const std::map<std::string, Faelle> faelle{
        {"ZuordnungEinfuelldaten",
         {{{abgelehnte}, anzahl + "2 sein"},
          {{leer, leer}, ohneQuellfelder},
          {{1, leer}, stelle("zweite", "die Zielfelder enthalten und darf nicht empty sein.")},
          {{abgelehnte, karte}, keineWerte},
          {{WerteJeAdresse{{nullptr, "a"}}, abgelehnte}, keineWerte}}},
        {"ZuordnungBenoetigteZielFelder",
         {{{daten}, anzahl + "zwei oder drei sein."},
          {{daten, ergebnis, 1, 1}, anzahl + "zwei oder drei sein."},
          {{leer, ergebnis}, ohneQuellfelder},
          {{keineDaten, ergebnis}, ohneQuellfelder},
          {{1, leer}, ohneErgebnis},
          {{daten, static_cast<IErgebnis*>(nullptr)}, ohneErgebnis},
          {{1, 1, leer}, alsDaten},
          {{daten, &sink}, stelle("zweite", "vom Typ IErgebnis* sein.")},
          {{daten, ergebnis, leer}, stelle("dritte", "vom Typ const ILogger* sein.")}}},
        {"EinfuelldatenAusVorjahr",
         {{{daten, ohneDefdaten, karte}, anzahl + "4 sein"},
          {{1, karte, leer, karte}, nichtNull},
          {{daten, keineKarte, ohneDefdaten, karte}, nichtNull},
          {{daten, karte, ohneDefdaten, keineKarte}, nichtNull},
          {{1, 1, 1, 1}, alsDaten},
          {{daten, 1, 1, 1}, stelle("zweite", alsKarte)},
          {{daten, karte, 1, 1}, stelle("dritte", "vom Typ IDefdatenSteuernummer* sein.")},
          {{daten, karte, ohneDefdaten, 1}, stelle("vierte", alsKarte)}}},
        {"DatenuebernahmeInnerhalbVonVZ",
         {{{}, anzahl + "3 sein."},
          {{keineDaten, ohneDefdaten, karte}, nichtNull},
          {{daten, ohneDefdaten, keineKarte}, nichtNull},
          {{1, 1, 1}, alsDaten},
          {{daten, 1, 1}, stelle("zweite", "vom Typ IDefdatenSteuernummer sein.")},
          {{daten, ohneDefdaten, 1}, stelle("dritte", alsKarte)}}},
    };
    // Needs a model with its source registered, as the mapping keys are otherwise refused before
    // their parameters are looked at.
    TestQuelle quelle;
    for (const auto& abfrage : faelle) {
        for (const auto& fall : abfrage.second) {
            // The pointer difference is the index of the case within its key, counted from 0.
            EXPECT_THAT([&] { quelle.getMeta()->getWertParams(abfrage.first, fall.first); }, wirft(fall.second))
                << abfrage.first << ", case " << &fall - abfrage.second.data();
        }
    }
}

TEST(MetaZuordnungTest, HasNoNameAndKnowsOnlyItsFourKeys) {
    const MetaZuordnung zuordnung({}, {}, false, 1);
    // getName answers with a fixed word, while "Name" is not among the keys and makes getWert
    // throw.
    EXPECT_EQ(zuordnung.getName(), "MetaEntity");
    EXPECT_EQ(zuordnung.getSchluessel()->size(), 4);
    EXPECT_THROW(zuordnung.getWert("Name"), SchluesselNichtDefiniertException);
}

}  // namespace
}  // namespace mirdakrules_25_0::test

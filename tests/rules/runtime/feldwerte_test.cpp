#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "tests/rules/runtime/test_laufzeit.h"

namespace mirdakrules_25_0::test {
namespace {

using boost::gregorian::date;
using Laufzeit = BedingungsOperatorHelper;

TEST(Feldwerte, NumbersAndTextPartsCarryWhyAValueIsMissing) {
    TestLaufzeit lauf({"Name@-2@1@1=12a4", "Betrag@-2@1@3=-1,25", "Summe@-2@1@1=!"});
    EXPECT_EQ(kurz(lauf->getZahl({-2, 1, 3}, "Betrag@e@1@e")), "-5/4");
    EXPECT_EQ(kurz(lauf->getZahl(EINMAL, "Betrag@e@1@e")), "0+-");
    EXPECT_EQ(kurz(lauf->getZahl(id("Summe@-2@1@1"))), "?");
    EXPECT_EQ(kurz(lauf->runde(id("Betrag@-2@1@3"), 1)), "-13/10");
    EXPECT_EQ(kurz(lauf->getTextLaenge(id("Notiz@-2@1@1"))), "0+");

    const std::tuple<int, int, const char*> teile[] = {
        {0, 2, "12"}, {0, 4, "0"}, {3, 5, "0"}, {-1, 2, "0"}, {2, 1, "0"}};
    for (const auto& [von, bis, zahl] : teile) {
        EXPECT_EQ(kurz(lauf->getZahlAusTeilText(id("Name@-2@1@1"), von, bis)), zahl) << von << ".." << bis;
    }

    EXPECT_EQ(Laufzeit::erzeugeIdentifier({-2, 1, 3}, "Betrag@-2@1@e"), id("Betrag@-2@1@3"));
    EXPECT_THROW(Laufzeit::erzeugeIdentifier(EINMAL, "Betrag@-2@1@1-99"), boost::bad_lexical_cast);
    EXPECT_THROW(Laufzeit::erzeugeIdentifier(EINMAL, "Betrag@-2@1@1@e"), std::out_of_range);
}

TEST(Feldwerte, ListAndPatternTestsHoldForAGivenValueOnly) {
    TestLaufzeit lauf({"Name@-2@1@1=99", "Art@-2@1@1=!"});
    const std::set<QIMString> codes{QIMString("11"), QIMString("21")};
    const std::set<QIMRationalNumber> zahlen{QIMRationalNumber("99,0")};
    for (const char* ohneWert : {"Notiz@-2@1@1", "Art@-2@1@1"}) {
        EXPECT_EQ(lauf->istInListe(EINMAL, ohneWert, {TEXT_LEER}), FALSCH);
        EXPECT_EQ(lauf->istNichtInListe(EINMAL, ohneWert, codes), FALSCH);
        EXPECT_EQ(lauf->istInZahlenListe(EINMAL, ohneWert, {QIMRationalNumber()}), FALSCH);
        EXPECT_EQ(lauf->istNichtInZahlenListe(EINMAL, ohneWert, zahlen), FALSCH);
        EXPECT_EQ(lauf->passtNichtZuMuster(0, lauf->getText(EINMAL, ohneWert), "[0-9]{5}"), FALSCH);
        EXPECT_EQ(lauf->vergleicheTextMitLiteral(UNGLEICH, lauf->getText(EINMAL, ohneWert), "x"), FALSCH);
    }
    const char* name = "Name@-2@1@1";
    EXPECT_EQ(lauf->istInListe(EINMAL, name, {QIMString("99")}), WAHR);
    EXPECT_EQ(lauf->istNichtInListe(EINMAL, name, codes), WAHR);
    EXPECT_EQ(lauf->istNichtInListe(EINMAL, name, {QIMString("11"), TEXT_LEER}), UNSICHER);
    EXPECT_EQ(lauf->istNichtInListe(EINMAL, name, {QIMString("11"), TEXT_NICHT_PRUEFUNGSRELEVANT}), FALSCH);
    EXPECT_EQ(lauf->istInZahlenListe(EINMAL, name, zahlen), WAHR);
    EXPECT_EQ(lauf->istNichtInZahlenListe(EINMAL, name, zahlen), FALSCH);
    EXPECT_EQ(lauf->istNichtInZahlenListe(EINMAL, name, {ZAHL_LEER}), UNSICHER);
    EXPECT_EQ(lauf->istNichtInZahlenListe(EINMAL, name, {ZAHL_NICHT_PRUEFUNGSRELEVANT}), FALSCH);
    EXPECT_EQ(lauf->passtNichtZuMuster(0, lauf->getText(EINMAL, name), "[0-9]"), WAHR);
}

TEST(Datumswerte, AreReadInTheFieldsFormatAndCompleted) {
    static constexpr DatumParameter OHNE_JAHR{.datumsformat = "dd.MM."};
    static constexpr DatumParameter TEILBEKANNT{.datumsformat = "dd.MM.yyyy",
                                                .teilBekanntArt = TeilBekanntArt::TagOptional};
    static constexpr DatumBereichParameter MONATE{.datumsformat = "MM.yyyy", .bereichTrenner = "-"};
    TestTabellen tabellen;
    tabellen.formate.insert(tabellen.formate.end(), {&OHNE_JAHR, &TEILBEKANNT, &MONATE});
    tabellen.felder.push_back({.name = "Beginn", .pfad = "/Haupt/Beginn", .format = &OHNE_JAHR});
    tabellen.felder.push_back({.name = "Etwa", .pfad = "/Haupt/Etwa", .format = &TEILBEKANNT});
    tabellen.felder.push_back({.name = "Zeit", .pfad = "/Haupt/Zeit", .maxZeile = 9, .format = &MONATE});
    TestLaufzeit lauf({"Beginn@-2@1@1=15.05.", "Etwa@-2@1@1=00.02.2016", "Zeit@-2@1@1=01.2016-02.2016",
                       "Zeit@-2@1@2=03.2016-04.2016", "Zeit@-2@1@3=04.2016-05.2016", "Datum@-2@1@1=!"},
                      tabellen);

    EXPECT_EQ(lauf->getDatum(EINMAL, "Beginn@-2@1@1").getDatum(), date(2015, 5, 15));
    EXPECT_EQ(kurz(lauf->getQuartal(lauf->getDatum(EINMAL, "Beginn@-2@1@1"))), "2");
    EXPECT_EQ(lauf->getDatum(EINMAL, "Etwa@-2@1@1").getDatum(), date(2016, 2, 1));
    EXPECT_EQ(lauf->getTeilbekanntesDatum(id("Etwa@-2@1@1"), false, "dd.MM.yyyy").getDatum(), date(2016, 2, 29));
    EXPECT_EQ(lauf->getDatumBereichAnfang(id("Zeit@-2@1@1")).getDatum(), date(2016, 1, 1));
    EXPECT_EQ(lauf->getDatumBereichEnde(id("Zeit@-2@1@1")).getDatum(), date(2016, 2, 29));
    EXPECT_EQ(kurz(lauf->getJahr(lauf->getDatum(EINMAL, "Datum@-2@1@1"))), "?");
    EXPECT_EQ(kurz(lauf->getQuartal(lauf->getDatum(EINMAL, "Beginn@-2@1@2"))), "0+-");

    EXPECT_EQ(lauf->ueberschneidenSichZeitraeume(EINMAL, "Zeit@-2@1@1-2"), FALSCH);
    EXPECT_EQ(lauf->ueberschneidenSichZeitraeume(EINMAL, "Zeit@-2@1@1-9"), WAHR);
    EXPECT_THROW(lauf->ueberschneidenSichZeitraeume(EINMAL, "Beginn@-2@1@1"), std::runtime_error);
}

TEST(Datumswerte, BadDataGiveNoDateAndNoException) {
    TestLaufzeit lauf({"Text@-2@1@1=31.02.2015", "Text@-2@1@2=abc", "Text@-2@1@3=01.01.0000"});
    const auto ausText = [&](const char* feld) { return lauf->getTeilbekanntesDatum(id(feld), true, "dd.MM.yyyy"); };
    const auto n = [](std::int64_t zahl) { return QIMRationalNumber(zahl); };
    for (const QIMDate& datum :
         {ausText("Text@-2@1@1"), ausText("Text@-2@1@2"), lauf->getDatum(EINMAL, "Text@-2@1@1"),
          lauf->erstelleDatum("abc", "dd.MM.yyyy"), lauf->erstelleDatum(n(31), n(2), n(2015)),
          lauf->erstelleDatum(n(65537), n(1), n(2015)), lauf->erstelleDatum(n(1), n(4294967297), n(2015)),
          lauf->erstelleDatum(n(1), n(1), n(20), n(0))}) {
        EXPECT_TRUE(datum.getDatum().is_not_a_date());
        EXPECT_FALSE(datum.istLeer() || datum.istNichtPruefungsrelevant());
        EXPECT_EQ(lauf->vergleicheDatum(UNGLEICH, datum, lauf->getAktuellesDatum()), FALSCH);
    }
    EXPECT_TRUE(ausText("Text@-2@1@3").istNichtPruefungsrelevant());
    EXPECT_TRUE(lauf->erstelleDatum(ZAHL_LEER, n(1), n(2015)).istLeer());
    EXPECT_EQ(lauf->erstelleDatum(n(2), n(3), n(20), n(15)).getDatum(), date(2015, 3, 2));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

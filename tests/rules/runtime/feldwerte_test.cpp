/*
 * These tests read single values as number, text or date and compare them, for values that are
 * given, absent or not evaluable. The reason why a value is missing travels with the result: an
 * absent number still compares as 0 but only with the answer UNSICHER, while one that is not
 * evaluable makes each comparison tested here FALSCH. Dates are read in the format of their field,
 * and parts that are left open are completed. Text that is no date yields a date object without a
 * date and does not throw.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "tests/rules/runtime/test_laufzeit.h"

namespace mirdakrules_25_0::test {
namespace {

using boost::gregorian::date;
using Laufzeit = BedingungsOperatorHelper;

TEST(Feldwerte, NumbersAndTextPartsCarryWhyAValueIsMissing) {
    TestLaufzeit lauf({"Name@-2@1@1=12a4", "Betrag@-2@1@3=-1,25", "Summe@-2@1@1=!"});
    // Each e takes the number at its own position in the indices, here -2 and 3, so row 3 with
    // -1,25 is read.
    EXPECT_EQ(kurz(lauf->getZahl({-2, 1, 3}, "Betrag@e@1@e")), "-5/4");
    EXPECT_EQ(kurz(lauf->getZahl(EINMAL, "Betrag@e@1@e")), "0+-");
    EXPECT_EQ(kurz(lauf->getZahl(id("Summe@-2@1@1"))), "?");
    // -1,25 becomes -1,3: a half is rounded away from zero.
    EXPECT_EQ(kurz(lauf->runde(id("Betrag@-2@1@3"), 1)), "-13/10");
    // An absent text has length 0, which could only grow, hence the + alone.
    EXPECT_EQ(kurz(lauf->getTextLaenge(id("Notiz@-2@1@1"))), "0+");

    // The part runs from the first position, counted from 0, up to but not including the second,
    // so 0 to 2 of "12a4" gives 12. A part with a letter, an end past the text, a negative start
    // or a start after the end gives 0.
    const std::tuple<int, int, const char*> teile[] = {
        {0, 2, "12"}, {0, 4, "0"}, {3, 5, "0"}, {-1, 2, "0"}, {2, 1, "0"}};
    for (const auto& [von, bis, zahl] : teile) {
        EXPECT_EQ(kurz(lauf->getZahlAusTeilText(id("Name@-2@1@1"), von, bis)), zahl) << von << ".." << bis;
    }

    EXPECT_EQ(Laufzeit::erzeugeIdentifier({-2, 1, 3}, "Betrag@-2@1@e"), id("Betrag@-2@1@3"));
    // A range names no single field, even where it holds one value.
    for (const char* bereich : {"Betrag@-2@1@1-99", "Betrag@-2@1@3-3", "Betrag@-2@1-1@1", "Betrag@1-1@1@1"}) {
        EXPECT_THROW(Laufzeit::erzeugeIdentifier(EINMAL, bereich), boost::bad_lexical_cast) << bereich;
        EXPECT_THROW(lauf->getZahl(EINMAL, bereich), boost::bad_lexical_cast) << bereich;
    }
    // The pattern has a fourth position after the field name, but EINMAL has no index there for
    // the e to take.
    EXPECT_THROW(Laufzeit::erzeugeIdentifier(EINMAL, "Betrag@-2@1@1@e"), std::out_of_range);
}

TEST(Feldwerte, ListAndPatternTestsHoldForAGivenValueOnly) {
    TestLaufzeit lauf({"Name@-2@1@1=99", "Art@-2@1@1=!"});
    const std::set<QIMString> codes{QIMString("11"), QIMString("21")};
    const std::set<QIMRationalNumber> zahlen{QIMRationalNumber("99,0")};
    // Notiz is absent and Art is not evaluable. The negated tests are FALSCH for both as well, so
    // "not in the list" does not hold merely because there is no value.
    for (const char* ohneWert : {"Notiz@-2@1@1", "Art@-2@1@1"}) {
        // Even a list that holds the empty text itself does not match an absent value.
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
    // The missing entry in the list might turn out to be 99, so the answer is uncertain. If that
    // entry is not evaluable, the answer is FALSCH, as the next line shows.
    EXPECT_EQ(lauf->istNichtInListe(EINMAL, name, {QIMString("11"), TEXT_LEER}), UNSICHER);
    EXPECT_EQ(lauf->istNichtInListe(EINMAL, name, {QIMString("11"), TEXT_NICHT_PRUEFUNGSRELEVANT}), FALSCH);
    // The numbers are compared by value, so the text 99 matches 99,0.
    EXPECT_EQ(lauf->istInZahlenListe(EINMAL, name, zahlen), WAHR);
    EXPECT_EQ(lauf->istNichtInZahlenListe(EINMAL, name, zahlen), FALSCH);
    EXPECT_EQ(lauf->istNichtInZahlenListe(EINMAL, name, {ZAHL_LEER}), UNSICHER);
    EXPECT_EQ(lauf->istNichtInZahlenListe(EINMAL, name, {ZAHL_NICHT_PRUEFUNGSRELEVANT}), FALSCH);
    // The pattern has to cover the whole text; a single digit does not match "99".
    EXPECT_EQ(lauf->passtNichtZuMuster(0, lauf->getText(EINMAL, name), "[0-9]"), WAHR);
}

TEST(Vergleiche, HoldUncertainlyForAnAbsentOperandAndNeverForOneThatMustNotBeEvaluated) {
    const std::vector<std::string> gegeben{"Betrag@-2@1@1=5", "Text@-2@1@1=5", "Datum@-2@1@1=07.03.2015"};
    const std::vector<std::string> ungueltig{"Betrag@-2@1@1=!", "Text@-2@1@1=!", "Datum@-2@1@1=!"};
    const struct {
        const char* art;
        std::vector<std::string> werte;
        bool teilpruefung;
        // For the operators >, !=, <, ==, >=, <= and the four tolerances: the field against 5, then 5 against it.
        const char *zahlLinks, *zahlRechts;
        // sonst is the result expected from the text, list and pattern tests. WAHR also marks the
        // one case in which the dates can be compared.
        Wahrheitswert sonst;
    } faelle[] = {
        {"given", gegeben, false, "FFFWWWFFFF", "FFFWWWFFFF", WAHR},
        {"absent", {}, false, "FUUFFUFFUU", "UUFFUFFFUU", FALSCH},
        {"not evaluable", ungueltig, false, "FFFFFFFFFF", "FFFFFFFFFF", FALSCH},
        {"outside the partial check", gegeben, true, "FFFFFFFFFF", "FFFFFFFFFF", FALSCH},
    };
    // The letter is picked by the numeric value of the result, so this relies on WAHR, UNSICHER
    // and FALSCH being 0, 1 and 2.
    const auto kuerzel = [](Wahrheitswert wert) { return "WUF"[static_cast<int>(wert)]; };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.art);
        TestLaufzeit lauf(fall.werte);
        if (fall.teilpruefung) {
            // Only Summe belongs to the check now, so Betrag, Text and Datum are given but must
            // not be evaluated.
            lauf.pruefeNur({"Summe@-2@1@1"});
        }
        const QIMRationalNumber zahl = lauf->getZahl(EINMAL, "Betrag@-2@1@1");
        const QIMString text = lauf->getText(EINMAL, "Text@-2@1@1");
        const QIMDate datum = lauf->getDatum(EINMAL, "Datum@-2@1@1");
        const QIMDate tag = lauf->erstelleDatum("07.03.2015", "dd.MM.yyyy");
        const QIMRationalNumber fuenf(5);

        std::string links;
        std::string rechts;
        std::string daten;
        // The order must match the expected strings, one letter for each operator. The values 6
        // and 7 are not part of the test.
        for (const int op : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11}) {
            links += kuerzel(lauf->vergleiche(op, zahl, fuenf));
            rechts += kuerzel(lauf->vergleiche(op, fuenf, zahl));
            // Dates are compared with the first six operators only, in both directions, which
            // gives twelve letters.
            if (op <= KLEINER_GLEICH) {
                daten += kuerzel(lauf->vergleicheDatum(op, datum, tag));
                daten += kuerzel(lauf->vergleicheDatum(op, tag, datum));
            }
        }
        EXPECT_EQ(links, fall.zahlLinks);
        EXPECT_EQ(rechts, fall.zahlRechts);
        // Equal dates fail the first three operators and pass the last three, twice each. Unlike a
        // number, an absent date never gives UNSICHER here.
        EXPECT_EQ(daten, fall.sonst == WAHR ? "FFFFFFWWWWWW" : "FFFFFFFFFFFF");

        // Each test, negated or not, is chosen to hold for the value 5, so any FALSCH comes from
        // the state of the field.
        const std::pair<const char*, Wahrheitswert> tests[] = {
            {"text ==", lauf->vergleicheText(GLEICH, text, QIMString("5"))},
            {"text !=", lauf->vergleicheTextMitLiteral(UNGLEICH, text, "6")},
            {"in list", lauf->istInListe(EINMAL, "Text@-2@1@1", {QIMString("5")})},
            {"not in list", lauf->istNichtInListe(EINMAL, "Text@-2@1@1", {QIMString("6")})},
            {"in numbers", lauf->istInZahlenListe(EINMAL, "Betrag@-2@1@1", {fuenf})},
            {"not in numbers", lauf->istNichtInZahlenListe(EINMAL, "Betrag@-2@1@1", {QIMRationalNumber(6)})},
            {"not like", lauf->passtNichtZuMuster(0, text, "6")},
        };
        for (const auto& [test, ergebnis] : tests) {
            EXPECT_EQ(ergebnis, fall.sonst) << test;
        }
    }
}

TEST(Datumswerte, AreReadInTheFieldsFormatAndCompleted) {
    // The tables keep pointers to these formats, so they are static and outlive each use.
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

    // The format has no year, and the run fills in 2015.
    EXPECT_EQ(lauf->getDatum(EINMAL, "Beginn@-2@1@1").getDatum(), date(2015, 5, 15));
    EXPECT_EQ(kurz(lauf->getQuartal(lauf->getDatum(EINMAL, "Beginn@-2@1@1"))), "2");
    // The day 00 is read as the first of the month. With false in the next line the same value is
    // completed to the last day, the 29th in the leap year 2016.
    EXPECT_EQ(lauf->getDatum(EINMAL, "Etwa@-2@1@1").getDatum(), date(2016, 2, 1));
    EXPECT_EQ(lauf->getTeilbekanntesDatum(id("Etwa@-2@1@1"), false, "dd.MM.yyyy").getDatum(), date(2016, 2, 29));
    EXPECT_EQ(lauf->getDatumBereichAnfang(id("Zeit@-2@1@1")).getDatum(), date(2016, 1, 1));
    // A range given in months begins on the first day of its first month and ends on the last day
    // of its last one.
    EXPECT_EQ(lauf->getDatumBereichEnde(id("Zeit@-2@1@1")).getDatum(), date(2016, 2, 29));
    EXPECT_EQ(kurz(lauf->getJahr(lauf->getDatum(EINMAL, "Datum@-2@1@1"))), "?");
    EXPECT_EQ(kurz(lauf->getQuartal(lauf->getDatum(EINMAL, "Beginn@-2@1@2"))), "0+-");

    // January to February and March to April do not touch. Row 3 begins in April, which row 2
    // still covers, so the wider range overlaps; the empty rows up to 9 do not matter.
    EXPECT_EQ(lauf->ueberschneidenSichZeitraeume(EINMAL, "Zeit@-2@1@1-2"), FALSCH);
    EXPECT_EQ(lauf->ueberschneidenSichZeitraeume(EINMAL, "Zeit@-2@1@1-9"), WAHR);
    // Beginn holds a single date and no range, which throws instead of giving FALSCH.
    EXPECT_THROW(lauf->ueberschneidenSichZeitraeume(EINMAL, "Beginn@-2@1@1"), std::runtime_error);
}

TEST(Datumswerte, BadDataGiveNoDateAndNoException) {
    TestLaufzeit lauf({"Text@-2@1@1=31.02.2015", "Text@-2@1@2=abc", "Text@-2@1@3=01.01.0000"});
    const auto ausText = [&](const char* feld) { return lauf->getTeilbekanntesDatum(id(feld), true, "dd.MM.yyyy"); };
    const auto n = [](std::int64_t zahl) { return QIMRationalNumber(zahl); };
    // 65537 is 65536 + 1 and 4294967297 is 2^32 + 1: cut down to 16 or 32 bits, each would turn
    // into a valid 1. They have to be rejected at their full size.
    for (const QIMDate& datum :
         {ausText("Text@-2@1@1"), ausText("Text@-2@1@2"), lauf->getDatum(EINMAL, "Text@-2@1@1"),
          lauf->erstelleDatum("abc", "dd.MM.yyyy"), lauf->erstelleDatum(n(31), n(2), n(2015)),
          lauf->erstelleDatum(n(65537), n(1), n(2015)), lauf->erstelleDatum(n(1), n(4294967297), n(2015)),
          lauf->erstelleDatum(n(1), n(1), n(20), n(0))}) {
        EXPECT_TRUE(datum.getDatum().is_not_a_date());
        // Bad text is a third state, neither absent nor marked as not evaluable. Still, no
        // comparison may hold for it, not even UNGLEICH.
        EXPECT_FALSE(datum.istLeer() || datum.istNichtPruefungsrelevant());
        EXPECT_EQ(lauf->vergleicheDatum(UNGLEICH, datum, lauf->getAktuellesDatum()), FALSCH);
    }
    // The year 0000 is treated differently from the bad texts above: the result is marked as not
    // evaluable.
    EXPECT_TRUE(ausText("Text@-2@1@3").istNichtPruefungsrelevant());
    // An absent part makes the whole date absent, so the reason is kept.
    EXPECT_TRUE(lauf->erstelleDatum(ZAHL_LEER, n(1), n(2015)).istLeer());
    // With four numbers the last two form the year, 20 and 15 giving 2015.
    EXPECT_EQ(lauf->erstelleDatum(n(2), n(3), n(20), n(15)).getDatum(), date(2015, 3, 2));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

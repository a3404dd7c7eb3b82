/*
 * These tests sum, count and compare over lists of fields, where some places hold no value. kurz
 * writes a result as a fraction and adds + or - if missing values could still raise or lower it;
 * "?" means that it must not be evaluated. In a list, ranges such as 1-99 span several places, and
 * e takes the number at the same position of the indices passed in. One test also requires that
 * evaluating lists that are already parsed does not allocate.
 */
#include <gmock/gmock.h>

#include "rules/runtime/feld_gruppen_iterator.h"
#include "tests/rules/runtime/test_laufzeit.h"
#include "tests/support/allocation_counter.h"

namespace mirdakrules_25_0::test {
namespace {

// Fills rows 1 to 99 of Betrag, so a list over the whole column has no gap.
std::vector<std::string> volleSpalte(const std::string& betrag) {
    std::vector<std::string> werte;
    for (int zeile = 1; zeile <= 99; ++zeile) {
        werte.push_back("Betrag@-2@1@" + std::to_string(zeile) + "=" + betrag);
    }
    return werte;
}

TEST(Aggregate, FlagsTellWhetherMissingValuesCouldMoveTheResult) {
    TestLaufzeit lauf({"Betrag@-2@1@1=10,00", "Betrag@-2@1@2=-2,50", "Betrag@-2@1@3=10", "Summe@-2@1@1=!",
                       "PBetrag@8@1@1=1", "PBetrag@5@1@3=2", "Teilbetrag@-2@1@4@2=7"});
    // zehner is the number of values equal to 10, and maxZeile is the highest row that holds a
    // value.
    struct Case {
        const char *liste, *summe, *max, *min, *anzahl, *zehner, *maxZeile;
    };
    // Rows 1 to 3 give 10 - 2,5 + 10 = 35/2. Over rows 1 to 99 the figures stay the same but
    // become open: a missing value could move the sum both ways, the maximum and the counts only
    // up, the minimum only down. One value that is not evaluable turns the whole result into "?",
    // even beside a good one.
    const Case cases[] = {
        {"", "0", "0", "0", "0", "0", "0"},
        {"Betrag@-2@1@1-3", "35/2", "10", "-5/2", "3", "2", "3"},
        {"Betrag@-2@1@1-99", "35/2+-", "10+", "-5/2-", "3+", "2+", "3+"},
        {"Betrag@-2@1@2,Betrag@-2@1@5", "-5/2+-", "-5/2+", "-5/2-", "1+", "0+", "2+"},
        {"Betrag@-2@1@5", "0+-", "0+-", "0+-", "0+", "0+", "0+"},
        {"Betrag@-2@1@1,Summe@-2@1@1", "?", "?", "?", "?", "?", "?"},
        {"PBetrag@1-500@1@1-99", "3+-", "2+", "1-", "2+", "0+", "3+"},
        {"Teilbetrag@-2@1@1-5@1-9", "7+-", "7+", "7-", "1+", "0+", "2+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.liste);
        EXPECT_EQ(kurz(lauf->summe(EINMAL, c.liste)), c.summe);
        EXPECT_EQ(kurz(lauf->maxWert(EINMAL, c.liste)), c.max);
        EXPECT_EQ(kurz(lauf->minWert(EINMAL, c.liste)), c.min);
        EXPECT_EQ(kurz(lauf->zaehleVorhandene(EINMAL, c.liste)), c.anzahl);
        EXPECT_EQ(kurz(lauf->zaehleGleicheZahlen(EINMAL, QIMRationalNumber(10), c.liste)), c.zehner);
        EXPECT_EQ(kurz(lauf->getMaxVorhandeneZeile(EINMAL, c.liste)), c.maxZeile);
    }
    // Compared as text, only row 3 matches, because row 1 was written "10,00". As numbers both
    // count.
    EXPECT_EQ(kurz(lauf->zaehleGleicheTexte(EINMAL, "10", "Betrag@-2@1@1-3")), "1");
    // The two lists are multiplied pair by pair: 10 * -2,5 + -2,5 * 10 = -50. With rows 2 to 9 in
    // the second list, rows 4 to 9 have no partner and the result stays open.
    EXPECT_EQ(kurz(lauf->summeProdukte(EINMAL, "Betrag@-2@1@1-2,Betrag@-2@1@2-3")), "-50");
    EXPECT_EQ(kurz(lauf->summeProdukte(EINMAL, "Betrag@-2@1@1-2,Betrag@-2@1@2-9")), "-50+-");
    // The result has to come from the values themselves; a maximum that started at 0 would be
    // wrong here.
    EXPECT_EQ(kurz(lauf->maxWert({QIMRationalNumber(-5), QIMRationalNumber(-3)})), "-3");
    EXPECT_EQ(kurz(lauf->minWert({QIMRationalNumber(3), QIMRationalNumber(7)})), "3");
}

TEST(Aggregate, AFullColumnOfTheLargestAmountsAddsUpToTheCentWithoutAllocating) {
    std::vector<std::string> werte = volleSpalte("999999999999,99");
    werte.push_back("PBetrag@3@1@7=1");  // the first participant
    TestLaufzeit lauf(werte);
    const IMetaDataValidierung& meta = lauf.datenart.meta();
    // The lists are parsed before counting begins, so that only the evaluation is measured.
    const FeldListe spalte("Betrag@e@1@1-99,Summe@e@1@1", meta);
    const FeldListe zeile("Betrag@-2@1@e", meta);
    const FeldListe beteiligter("PBetrag@e@1@1-99,PSumme@e@1@1", meta);
    const Indizes siebteZeile{1, 1, 7};

    // Counting starts here. The results are kept in variables and compared after the count has
    // been read, since building strings for the comparison may allocate.
    const AllocationCounter allocations;
    const QIMRationalNumber summe = lauf->summe(EINMAL, spalte);
    // All 99 rows of Betrag are filled but Summe is missing, so the answer could still change.
    const Wahrheitswert teilweise = lauf->sindTeilweiseVorhanden(EINMAL, spalte);
    const Wahrheitswert alle = lauf->sindAlleVorhanden(siebteZeile, zeile);
    const Wahrheitswert einer = lauf->istEinerVorhanden({1, 1, 1}, beteiligter);
    const Wahrheitswert keiner = lauf->istKeinerVorhanden({2, 1, 1}, beteiligter);
    const QIMRationalNumber summeBeteiligter = lauf->summe({1, 1, 1}, beteiligter);
    const QIMRationalNumber betrag = lauf->getZahl(siebteZeile, zeile.front());
    EXPECT_EQ(allocations.count(), 0);

    // 99 * 999999999999,99 is exactly 98999999999999,01.
    EXPECT_EQ(summe.getWert(), RationalNumber("98999999999999,01"));
    EXPECT_EQ(teilweise, UNSICHER);
    EXPECT_EQ(alle, WAHR);
    EXPECT_EQ(einer, WAHR);
    EXPECT_EQ(keiner, UNSICHER);
    EXPECT_EQ(kurz(summeBeteiligter), "1+-");
    EXPECT_EQ(kurz(betrag), "99999999999999/100");
}

TEST(Aggregate, APartialCheckOfSomeParticipantsCannotSumOverAll) {
    TestLaufzeit lauf({"PSumme@1@1@1=1", "PSumme@2@1@1=2"});
    lauf.pruefeNur({"PSumme@1@1@1", "PSumme@2@1@1"});
    EXPECT_EQ(kurz(lauf->summe(EINMAL, "PSumme@1-2@1@1")), "3");
    // Participants 1 and 2 are both in the check, so their sum is certain. A range up to 500
    // reaches beyond them and cannot be evaluated.
    EXPECT_EQ(kurz(lauf->summe(EINMAL, "PSumme@1-500@1@1")), "?");
    EXPECT_EQ(kurz(lauf->zaehleVorhandene(EINMAL, "PSumme@1-2@1@1")), "?");

    // A 0 stands for all participants, so the wide range may be summed again and is merely open
    // because of the missing ones.
    lauf.pruefeNur({"PSumme@0@1@1"});
    EXPECT_EQ(kurz(lauf->summe(EINMAL, "PSumme@1-500@1@1")), "3+-");
}

TEST(Aggregate, GroupsCountEachLeadingCombinationOnce) {
    FeldGruppenIterator gruppe("x@1-2@1@1,A@e@e@e,B@e@e@e", {1, 1, 1});
    std::vector<std::string> folge;
    // The next field is fetched before hatNaechstes is asked, so the loop condition tells whether
    // the fetch just made gave a field. The first entry, x, only supplies the combinations and is
    // not returned itself.
    for (auto feld = gruppe.naechsterIdentifier(); gruppe.hatNaechstes(); feld = gruppe.naechsterIdentifier()) {
        folge.push_back(reference(feld));
    }
    EXPECT_THAT(folge, testing::ElementsAre("A@1@1@1", "B@1@1@1", "A@2@1@1", "B@2@1@1"));
    EXPECT_THROW(FeldGruppenIterator("", EINMAL), std::out_of_range);

    TestLaufzeit lauf({"PName@1@1@1=A", "PBetrag@1@1@1=1", "PBetrag@2@1@4=1", "PSumme@3@1@1=1", "Summe@-2@1@1=!"});
    // Participant 1 has both PName and PBetrag but counts once, and participant 2 has PBetrag,
    // which makes 2.
    EXPECT_EQ(kurz(lauf->zaehleGruppen(EINMAL, "x@1-2,PName@e@1@1,PBetrag@e@1@1-99")), "2");
    // A semicolon starts another set of groups. PBetrag adds participants 1 and 2, PSumme adds 3,
    // and the + comes from places without a value.
    EXPECT_EQ(kurz(lauf->zaehleGruppen(EINMAL, "x@1-500,PBetrag@e@1@1-99;x@1-3,PSumme@e@1@1")), "3+");
    EXPECT_EQ(kurz(lauf->zaehleGruppen(EINMAL, "x@-2,Summe@e@1@1")), "?");
}

}  // namespace
}  // namespace mirdakrules_25_0::test

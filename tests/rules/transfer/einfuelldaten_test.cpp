/*
 * Checks how transfer definitions turn source values into results for the target. A definition
 * names source groups with a kind of repetition, variants with one list of targets for each group,
 * and the repetitions that use each variant. fuelle checks the values, runs the definitions and
 * gives one list of texts for each definition with results. The tests go through the kinds of
 * repetition, the joining, summing and converting of values, and the refusal of tables or settings
 * that do not fit.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "tests/rules/transfer/test_quelle.h"
#include "tests/support/wirft.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using namespace wiederholungsart;

struct EinfuelldatenTest : testing::Test, TestQuelle {};

TEST_F(EinfuelldatenTest, MapsEachRepetitionThatHasValuesInAscendingOrder) {
    // Shows as the question mark after the group number in the expected texts.
    benutzerEntscheidet = true;
    // The repetitions are listed backwards to show that the results are sorted. Repetition 2 has
    // no value and 4 is not listed, so only 1 and 3 appear.
    definiere({{"Betrag[1,1]", JEDE}}, {{{ziel("Betrag[1,-1];Teilbetrag[1,-1,-1]"), ziel("Text[1,9]", RUNDEN)}}},
              {{0, {3, 2, 1}}});
    const Werte werte{{"Betrag[1,1]", "1,50"}, {"Betrag[1,3]", "3,00"}, {"Betrag[1,4]", "4,00"}};
    EXPECT_EQ(fuelle(werte), (Listen{{"1? Betrag[1,1] > Betrag[1,1] Teilbetrag[1,1,-1]=1,50; Text[1,9]=2",
                                      "3? Betrag[1,3] > Betrag[1,1] Teilbetrag[1,1,-1]=3,00; Text[1,9]=3"}}));
    // The first -1 in a target stands for the next free row: with row 1 taken in the target data
    // it becomes 2. A second -1 stays as it is.
    EXPECT_THAT(fuelle(werte, {{"Betrag[1,1]", "9,00"}}).at(0).at(0),
                testing::HasSubstr("> Betrag[1,2] Teilbetrag[1,2,-1]="));
}

TEST_F(EinfuelldatenTest, AnswersAListForEachDefinitionWithResults) {
    // Notiz has no value, yet it is listed with an empty one because Name gives the group a value.
    definiere({{"Notiz[1,1]", ERSTE}, {"Name[1,1]", ERSTE}}, {{{ziel("Notiz[1,1]")}, {ziel("Name[1,1]")}}}, {{0, {1}}});
    definiere({{"Datum[1,1]", ERSTE}, {"", ERSTE}}, {}, {{7, {1}}});  // would throw, but does not apply
    // No repetition is assigned to the variant, so there is no result.
    definiere({{"Name[1,1]", ERSTE}}, {{{ziel("Text[1,1]")}}}, {});
    // Only repetition 2 is assigned, while the value stands in 1.
    definiere({{"Name[1,1]", ERSTE}}, {{{ziel("Text[1,2]")}}}, {{0, {2}}});
    // The last number is the position of the repeating index, counted from 0. Here the first index
    // repeats.
    definiere({{"Name[1,1]", ERSTE, 0}}, {{{ziel("Text[1,3]")}}}, {{0, {1}}});
    EXPECT_EQ(fuelle({{"Name[1,1]", "N"}}),
              (Listen{{"1 Notiz[1,1] > Notiz[1,1]=", "1 Name[1,1] > Name[1,1]=N"}, {"1 Name[1,1] > Text[1,3]=N"}}));
}

TEST_F(EinfuelldatenTest, JoinsTheValuesOfAGroupAndOnlyCutsThem) {
    // The word null counts as no value, like the absent Text, so neither adds a space. The joined
    // text is cut to the 20 characters that fit, which drops the end of 12,50, and the conversion
    // FOLGE_JAHR is not applied to it.
    definiere({{"Name[1,1];Notiz[1,1];Text[1,1];Betrag[1,1]", ERSTE}}, {{{ziel("Text[1,1]", FOLGE_JAHR)}}}, {{0, {1}}});
    EXPECT_EQ(fuelle({{"Name[1,1]", "Erika Musterfrau"}, {"Notiz[1,1]", "null"}, {"Betrag[1,1]", "12,50"}}),
              (Listen{{"1 Name[1,1] Notiz[1,1] Text[1,1] Betrag[1,1] > Text[1,1]=Erika Musterfrau 12,"}}));
}

TEST_F(EinfuelldatenTest, TheFirstRepetitionIsTheLowestOnlyWhenNoOtherGroupDecides) {
    definiere({{"Text[1,1]", ERSTE}, {"Betrag[1,1]", JEDE}, {"Summe[1,1]", JEDE}},
              {{{ziel("Name[1,1]")}, {ziel("Betrag[1,1]")}, {}}}, {{0, {1, 3, 2}}});
    Werte werte{{"Text[1,2]", "b"}, {"Text[1,3]", "c"}, {"Summe[1,1]", "0,00"}};
    // Text is filled in 2 and 3, and the lower one wins. The 0,00 of Summe does not pull the
    // choice to repetition 1.
    EXPECT_EQ(fuelle(werte), (Listen{{"2 Text[1,2] > Name[1,1]=b", "2 Betrag[1,2] > Betrag[1,1]="}}));
    // Betrag now has its only value in repetition 3, and Text follows it there although 2 is still
    // filled.
    werte.emplace_back("Betrag[1,3]", "3,00");
    EXPECT_EQ(fuelle(werte), (Listen{{"3 Text[1,3] > Name[1,1]=c", "3 Betrag[1,3] > Betrag[1,1]=3,00"}}));
}

TEST_F(EinfuelldatenTest, AFieldThatDoesNotRepeatGoesToTheLowestRepetitionOrToAll) {
    // Repetition 4 uses the first variant and 2 and 3 the second, so Betrag goes to a different
    // target depending on its repetition.
    const auto definiereMit = [&](int art) {
        definiere({{"Name[1,1]", art}, {"Betrag[1,1]", JEDE}},
                  {{{ziel("Name[1,1]")}, {ziel("Betrag[1,1]")}}, {{ziel("Name[1,1]")}, {ziel("Summe[1,1]")}}},
                  {{0, {4}}, {1, {2, 3}}});
    };
    definiereMit(EINMAL);
    definiereMit(GEMEINSAM);
    // Must come before the third definition and leaves the second as it was, so both forms of
    // GEMEINSAM can be compared in one run.
    wertFuerAlleGruppen = true;
    definiereMit(GEMEINSAM);

    const std::string name = " Name[1,1] > Name[1,1]=";
    const std::string zwei = "2 Betrag[1,2] > Summe[1,1]=2,00";
    const std::string drei = "3 Betrag[1,3] > Summe[1,1]=3,00";
    const std::string vier = "4 Betrag[1,4] > Betrag[1,1]=4,00";
    // EINMAL names the field in group 2 only. GEMEINSAM names it in all three groups but gives the
    // value to the lowest, unless the setting above hands it to each.
    EXPECT_EQ(fuelle({{"Name[1,1]", "N"}, {"Betrag[1,2]", "2,00"}, {"Betrag[1,3]", "3,00"}, {"Betrag[1,4]", "4,00"}}),
              (Listen{{"2" + name + "N", zwei, drei, vier},
                      {"2" + name + "N", zwei, "3" + name, drei, "4" + name, vier},
                      {"2" + name + "N", zwei, "3" + name + "N", drei, "4" + name + "N", vier}}));
}

TEST_F(EinfuelldatenTest, DropsAGroupWithoutAnyValue) {
    // The shared field gives its value to group 1 only, so group 2 would be empty and is dropped.
    // The b in row 2 is not read, and the repeated 1 yields no second result.
    definiere({{"Text[1,1]", GEMEINSAM}}, {{{ziel("Name[1,1]")}}}, {{0, {1, 2, 1}}});
    EXPECT_EQ(fuelle({{"Text[1,1]", "a"}, {"Text[1,2]", "b"}}), (Listen{{"1 Text[1,1] > Name[1,1]=a"}}));
}

TEST_F(EinfuelldatenTest, SumsTheRepetitionsAndThenConverts) {
    definiere({{"Betrag[1,1]", SUMME}}, {{{ziel("Summe[1,1]"), ziel("Betrag[1,1]", RUNDEN_UND_VORZEICHEN_WECHSEL)}}},
              {{0, {1, 2, 3}}});
    // 1,25 and 2,25 make 3,50, which rounds to 4 and then changes its sign. Rounding each amount
    // first would have given 3. The absent row 2 is not named as a source.
    EXPECT_EQ(fuelle({{"Betrag[1,1]", "1,25"}, {"Betrag[1,3]", "2,25"}}),
              (Listen{{"1 Betrag[1,1] Betrag[1,3] > Summe[1,1]=3,50; Betrag[1,1]=-4,00"}}));
}

TEST_F(EinfuelldatenTest, MergesTheSumsOfVariantsForEachTargetApart) {
    benutzerEntscheidet = true;
    // Both variants have the same targets, but each is used by a different repetition, so their
    // sums have to be brought together.
    const Variante variante{{ziel("Summe[1,1]")}, {ziel("Betrag[1,1]", VORZEICHEN_WECHSEL)}, {ziel("Text[1,1]")}};
    definiere({{"Betrag[1,1]", SUMME}, {"Betrag[1,1]", SUMME}, {"Text[1,1]", JEDE}}, {variante, variante},
              {{0, {4}}, {1, {2}}});
    // 1,50 from one variant and 2,25 from the other become one sum under the lowest group, 2. The
    // targets stay apart because the second one changes the sign. Sums carry no question mark even
    // though the user decides; the single fields do.
    EXPECT_EQ(fuelle({{"Betrag[1,2]", "1,50"}, {"Betrag[1,4]", "2,25"}, {"Text[1,4]", "d"}}),
              (Listen{{"2 Betrag[1,2] Betrag[1,4] > Summe[1,1]=3,75", "2 Betrag[1,2] Betrag[1,4] > Betrag[1,1]=-3,75",
                       "2? Text[1,2] > Text[1,1]=", "4? Text[1,4] > Text[1,1]=d"}}));
}

TEST_F(EinfuelldatenTest, MergesTwoSumsOfOneGroupAndPassesOverAnEmptySourceGroup) {
    const Variante variante{{ziel("Summe[1,1]")}, {ziel("Summe[1,1]")}};
    definiere({{"", EINMAL}, {"Betrag[1,1]", SUMME}}, {variante, variante}, {{0, {1}}, {1, {1, 2}}});
    // The first variant sums only repetition 1 and the second 1 and 2, so 1,00 and 3,00 merge into
    // 4,00. The group without source fields keeps one empty result for each variant.
    EXPECT_EQ(fuelle({{"Betrag[1,1]", "1,00"}, {"Betrag[1,2]", "2,00"}}),
              (Listen{{"1  > Summe[1,1]=", "1 Betrag[1,1] Betrag[1,2] > Summe[1,1]=4,00", "1  > Summe[1,1]="}}));
}

TEST_F(EinfuelldatenTest, AMergedSumMustFitItsTarget) {
    definiere({{"Betrag[1,1]", JEDE}}, {{{ziel("Betrag[1,1]")}}}, {{0, {1}}});  // its result must not leak
    // Each variant sums one amount that fits by itself. Only the merged total has a digit too
    // many, so the check has to come after merging.
    definiere({{"Betrag[1,1]", SUMME}}, {{{ziel("Summe[1,1]")}}, {{ziel("Summe[1,1]")}}}, {{0, {1}}, {1, {2}}});
    EXPECT_THAT(
        [&] {
            fuelle({{"Betrag[1,1]", "999999999999,99"}, {"Betrag[1,2]", "0,01"}});
        },
        wirft("Der Wert '1000000000000,00' ist für das Feld '/Haupt/Summe' nicht gültig."_l9));
}

TEST_F(EinfuelldatenTest, ChecksSourceAndTargetValuesFirst) {
    // No definition is set up in this test, so the errors come from checking the values
    // themselves, first in the source and then in the target.
    EXPECT_THAT([&] { fuelle({{"X[1,1]", "a"}}); }, wirft("Feld X unbekannt."));
    EXPECT_THAT(
        [&] {
            fuelle({}, {{"Summe[1,1]", "a"}});
        },
        wirft("Der Wert 'a' ist für das Feld '/Haupt/Summe' nicht gültig."_l9));
}

TEST(ZuordnungsDefinitionTest, RefusesTablesThatDoNotFitTogether) {
    TestQuelle quelle;
    // Brackets must be there, closed and filled, and no field may be empty. Each field needs an
    // index at the repeating position, which G[1] lacks, and a sum needs a source field.
    for (const TestQuelle::Gruppe& gruppe : std::vector<TestQuelle::Gruppe>{{"F", JEDE},
                                                                            {"F[]", JEDE},
                                                                            {"F[1,12", JEDE},
                                                                            {"F[1,1];", JEDE},
                                                                            {"F[1,1];G[1]", JEDE},
                                                                            {"F[1]", JEDE, -1},
                                                                            {"", SUMME}}) {
        EXPECT_THROW(quelle.definiere({gruppe}, {}, {}), std::runtime_error) << gruppe.felder;
    }
    // An index that is no number fails in the conversion, whose exception does not derive from
    // std::runtime_error and needs its own expectation.
    EXPECT_THROW(quelle.definiere({{"F[1,x]", JEDE}}, {}, {}), boost::bad_lexical_cast);
    EXPECT_THROW(quelle.definiere({{"F[1,1]", JEDE}}, {{{ziel("")}}}, {}), std::runtime_error);
    // A variant needs a list of targets for each source group, but here one list faces two groups.
    EXPECT_THROW(quelle.definiere({{"F[1,1]", JEDE}, {"G[1,1]", JEDE}}, {{{ziel("F[1,1]")}}}, {}), std::runtime_error);
    const char* const gruppen[] = {"F[1,1]", nullptr};
    EXPECT_THROW(ZuordnungsDefinition(0, gruppen, nullptr, "", 0, 1, quelle.zielDatenart.modell(), false, {JEDE}, {}),
                 std::runtime_error);
}

TEST(ZuordnungsDefinitionTest, RefusesToRunWithWhatItCannotUse) {
    // Returns a function so that the matcher can run it and catch the exception. Each run builds
    // its own source, so no case affects the next.
    const auto fuelle = [](TestQuelle::Gruppe gruppe, int variante, bool mitQuellMeta = true) {
        return [=] {
            TestQuelle quelle;
            ZuordnungsDefinition& definition = quelle.definiere({gruppe}, {{{ziel("Text[1,1]")}}}, {{variante, {1}}});
            // Replaces the metadata after the definition is made, so that null can stand for
            // metadata that were not set.
            definition.setQuellMeta(mitQuellMeta ? quelle.getMeta() : nullptr);
            quelle.fuelle({{"Text[1,1]", "a"}});
        };
    };
    const std::string fehler = "Fehler in der Zuordnungsdefinition 0: ";
    EXPECT_THAT(fuelle({"Text[1,1]", 5}, 0), wirft("Unbekannte Wiederholungsart 5"));
    // There is one variant, so 0 is the only valid number, and both neighbours are refused.
    EXPECT_THAT(fuelle({"Text[1,1]", JEDE}, 1), wirft(fehler + "Die Variante 1 ist unbekannt."));
    EXPECT_THAT(fuelle({"Text[1,1]", JEDE}, -1), wirft(fehler + "Die Variante -1 ist unbekannt."));
    EXPECT_THAT(fuelle({"Text[1,1]", JEDE}, 0, false),
                wirft(fehler + "Die Metadaten der Quelldatenart sind nicht gesetzt."));
    // Index position 2 repeats, but the value given is Text[1,1], which has only the positions 0
    // and 1.
    EXPECT_THAT(fuelle({"Text[1,1,1]", JEDE, 2}, 0), wirft("Ein Wert des Feldes Text hat zu wenige Indizes."));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

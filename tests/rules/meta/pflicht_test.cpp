/*
 * Tests which fields are mandatory for a set of fields and whether a subset already meets that
 * duty. Without local rules the global field or the whole set decides; setLokalePflichtInfos then
 * adds rules in four lists, for additive fields, additive sets, form fields and form sets. The
 * fixture turns its value sets into pointer sets for both queries. The last tests leave the
 * queries aside and work directly on a rule, its index range and its field references.
 */
#include <limits>
#include <optional>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/meta/meta_lokale_pflicht_info.h"
#include "tests/rules/meta/mengen.h"
#include "tests/support/test_datenart.h"
#include "tests/support/wirft.h"

namespace mirdakrules_25_0::test {
namespace {

constexpr int OHNE = OHNE_UNTERSACHBEREICH;
constexpr int VARIABEL = Feldangabe::VARIABEL;

class PflichtTest : public ::testing::Test {
protected:
    // The query receives pointers into this set, so the set must outlive the call.
    boost::any pflichtFelder(const IdentifierWerte& menge) const {
        return modell_.getWertParams("PflichtFelder", {zeigerAuf(menge)});
    }

    // Keeps three answers apart: met, not met, and no answer at all, as when the second set is not
    // contained in the first. Swapping the arguments therefore changes the meaning.
    std::optional<bool> erfuellt(const IdentifierWerte& menge, const IdentifierWerte& teilmenge) const {
        const boost::any antwort =
            modell_.getWertParams("PflichtmengenPruefung", {zeigerAuf(menge), zeigerAuf(teilmenge)});
        return antwort.empty() ? std::nullopt : std::optional(boost::any_cast<bool>(antwort));
    }

    TestDatenart datenart_;
    // Bound to datenart_, which must be declared before it, since members are initialised in the
    // order of their declaration. The same holds for alle_ and the identifiers it copies.
    MetaDatenartVZApp& modell_ = datenart_.modell();

    const Feldangabe textDerZeile_{"Text", {1, VARIABEL}};
    const Feldangabe betragDerZeile_{"Betrag", {1, VARIABEL}};
    const Feldangabe dieSumme_{"Summe", {1, 1}};
    const IdentifierImpl text_{"Text", 1, 3, OHNE};
    const IdentifierImpl betrag_{"Betrag", 1, 3, OHNE};
    const IdentifierImpl summe_{"Summe", 1, 1, OHNE};
    const IdentifierWerte alle_{text_, betrag_, summe_};
};

TEST_F(PflichtTest, OneFormGivesItsOwnFieldsAndSeveralTheGlobalOnes) {
    const IdentifierImpl partner("/Partner/PBetrag", 1, 2, 7);
    // With one running number the mandatory field keeps it, and its row becomes 0. As soon as
    // numbers 1 and 2 occur together, the running number becomes 0 too, and with two forms the
    // global "Name" replaces the form's own field.
    EXPECT_EQ(uebernimm(pflichtFelder({partner})), (IdentifierWerte{{"/Partner/PName", 1, 0, 7}}));
    EXPECT_EQ(uebernimm(pflichtFelder({partner, {"PSumme", 2, 1, 7}})), (IdentifierWerte{{"/Partner/PName", 0, 0, 7}}));
    EXPECT_EQ(uebernimm(pflichtFelder({partner, summe_})), (IdentifierWerte{{"/Haupt/Angaben/Name", 0, 0, OHNE}}));
}

TEST_F(PflichtTest, AFaultyQuestionForMandatoryFieldsGetsTheEmptyValue) {
    EXPECT_TRUE(pflichtFelder({}).empty());
    // The two identifiers differ in the sub-area alone, and a question across sub-areas has no
    // answer. Like the other faulty questions it gives an empty value, not an exception.
    EXPECT_TRUE(pflichtFelder({{"PName", 1, 1, 3}, {"PName", 1, 1, 4}}).empty());
    EXPECT_TRUE(pflichtFelder({{"x", 1, 1, OHNE}}).empty());
    EXPECT_TRUE(pflichtFelder({{"Summe", Indizes(), OHNE}}).empty());
    EXPECT_TRUE(modell_.getWertParams("PflichtFelder", {}).empty());
}

TEST_F(PflichtTest, WithoutLocalRulesOnlyTheWholeSetOrAGlobalFieldSuffices) {
    EXPECT_EQ(erfuellt(alle_, alle_), true);
    EXPECT_EQ(erfuellt(alle_, {summe_}), false);
    // Here the subset holds fields that the set lacks, so the question itself does not apply.
    EXPECT_EQ(erfuellt({summe_}, alle_), std::nullopt);

    const IdentifierImpl jederName("Name", 0, 0, OHNE);
    EXPECT_EQ(erfuellt({jederName, summe_}, {jederName}), true);
    // Naming the field for one place is not enough when the set has it with 0, 0 for all places.
    EXPECT_EQ(erfuellt({jederName, summe_}, {{"Name", 1, 1, OHNE}}), false);
    EXPECT_THAT(([&] {
                    erfuellt({{"x", 1, 1, OHNE}}, alle_);
                }),
                wirft<std::invalid_argument>("Feld <x> in Regelmenge nicht definiert"));
}

TEST_F(PflichtTest, ANullInASetIsAFaultyParameterLikeAnyOther) {
    IdentifierMenge mitNull = zeigerAuf({summe_});
    mitNull.insert(nullptr);
    // The null stands in the first set, in the second, and in both. The message is the one for a
    // wrong count.
    const std::vector<boost::any> faelle[] = {
        {mitNull, zeigerAuf(alle_)},
        {zeigerAuf(alle_), mitNull},
        {IdentifierMenge{nullptr}, IdentifierMenge{nullptr}},
    };
    for (const auto& parameter : faelle) {
        EXPECT_THAT([&] { modell_.getWertParams("PflichtmengenPruefung", parameter); },
                    wirft("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein"));
    }
}

TEST_F(PflichtTest, AnAdditiveFieldRuleWorksInBothDirections) {
    // Text and amount belong to the same row, whose number the rule leaves open within 1 to 99.
    // The amount in row 3 therefore calls for the text in row 3, and the global "Name" is still
    // added.
    modell_.setLokalePflichtInfos({{modell_, {textDerZeile_, betragDerZeile_}, {textDerZeile_}, "1-1", "1-99"}}, {}, {},
                                  {});
    EXPECT_EQ(uebernimm(pflichtFelder({betrag_})),
              (IdentifierWerte{{"/Haupt/Text", 1, 3, OHNE}, {"/Haupt/Angaben/Name", 1, 0, OHNE}}));
    EXPECT_EQ(erfuellt({text_, betrag_}, {text_}), true);
    EXPECT_EQ(erfuellt({text_, betrag_}, {betrag_}), false);
    // With the text in row 3 and the amount in row 4 there is no row in which the rule finds both.
    EXPECT_EQ(erfuellt({text_, {"Betrag", 1, 4, OHNE}}, {text_}), false) << "another row";
}

TEST_F(PflichtTest, AnAdditiveSetRuleNeedsAllItsConditions) {
    const std::vector<Feldangabe> zeile{textDerZeile_, betragDerZeile_};
    // The rule gives the same answers whether its first list names all three fields or is empty;
    // what counts is that both conditions lie in the subset.
    const std::vector<Feldangabe> ergaenzungen[] = {{textDerZeile_, betragDerZeile_, dieSumme_}, {}};
    for (const auto& ergaenzung : ergaenzungen) {
        modell_.setLokalePflichtInfos({}, {{modell_, ergaenzung, zeile, "1-1", "1-99", true}}, {}, {});
        EXPECT_EQ(erfuellt(alle_, {text_, betrag_}), true);
        EXPECT_EQ(erfuellt(alle_, {text_, summe_}), false);
    }
}

TEST_F(PflichtTest, AFormRuleNeedsOneFieldOrTheSetAndHoldsForItsFormOnly) {
    // The open running number may only be 1, so the second field means "Text" at 1, 3, which is
    // text_.
    const auto regel = [&](const char* vordruck) {
        return MetaLokalePflichtInfo(modell_, {dieSumme_, {"Text", {VARIABEL, 3}}}, vordruck, "1-1");
    };
    modell_.setLokalePflichtInfos({}, {}, {regel("Haupt")}, {});
    EXPECT_EQ(erfuellt(alle_, {text_}), true);
    EXPECT_EQ(erfuellt(alle_, {betrag_}), false);

    // Each call replaces all four lists. If the form field rule from before still held, text_
    // alone would go on being enough.
    modell_.setLokalePflichtInfos({}, {}, {}, {regel("Haupt")});
    EXPECT_EQ(erfuellt(alle_, {text_}), false);
    EXPECT_EQ(erfuellt(alle_, {text_, summe_}), true);

    // Both rules belong to another form than the fields asked about, so the whole set is needed
    // again.
    modell_.setLokalePflichtInfos({}, {}, {regel("Partner")}, {regel("Partner")});
    EXPECT_EQ(erfuellt(alle_, {text_, summe_}), false);
}

TEST_F(PflichtTest, ARuleIsTriedBetweenTheIndicesOfTheSetThatLieInItsRange) {
    const MetaLokalePflichtInfo regel(modell_, {}, {betragDerZeile_}, "1-1", "1-9");
    // The rows are 2, 5, 3 and 10. Row 10 exceeds the limit of 9 and drops out, and the range runs
    // from 2 to 5. "Text" counts although the rule does not name it.
    const IndexBereich bereich =
        regel.bildeIndexBereich({{"Text", 1, 2, OHNE}, {"Betrag", 1, 5, OHNE}, text_, {"Text", 1, 10, OHNE}});
    EXPECT_EQ(bereich.getUntereGrenzen(), (Indizes{1, 2}));
    EXPECT_EQ(bereich.getObereGrenzen(), (Indizes{1, 5}));
}

TEST_F(PflichtTest, ARuleHoldsAtTheFirstIndexVectorThatFitsWithoutWalkingTheRest) {
    // The group level of "Teilbetrag" is open: the set alone bounds it, here to all 2147483647 groups.
    const MetaLokalePflichtInfo regel(modell_, {Feldangabe{"Teilbetrag", {1, VARIABEL, 1}}}, "Haupt", "1-1");
    const auto teilbetrag = [](int gruppe, int zeile) {
        return IdentifierImpl("Teilbetrag", {1, gruppe, zeile}, OHNE);
    };
    // The rule needs a group that has row 1. In the second case group 2 fails and group 3 fits, in
    // the third the search must go on to the last group, 5, and in the fourth neither group has
    // row 1.
    const struct {
        IdentifierWerte menge;
        bool erfuellt;
    } faelle[] = {
        {{teilbetrag(1, 1), teilbetrag(std::numeric_limits<int>::max(), 1)}, true},
        {{teilbetrag(2, 2), teilbetrag(3, 1), teilbetrag(5, 2)}, true},
        {{teilbetrag(2, 2), teilbetrag(5, 1)}, true},
        {{teilbetrag(2, 2), teilbetrag(5, 2)}, false},
    };
    for (const auto& fall : faelle) {
        // The rule has a single field, so needing the whole set and needing one field must give
        // the same verdict.
        EXPECT_EQ(regel.istMengeErfuellt(fall.menge, OHNE), fall.erfuellt);
        EXPECT_EQ(regel.istVordruckFeldErfuellt(fall.menge, "Haupt", OHNE), fall.erfuellt);
    }
}

TEST(FeldangabeTest, TakesVariablePlacesFromTheVectorAndTheContext) {
    const Feldangabe angabe{"F", {VARIABEL, 5}, VARIABEL};
    // The open first place takes 3 from the vector, the fixed 5 ignores the 7, and the open
    // sub-area takes 2 from the context.
    EXPECT_EQ(angabe.konkretisiere({3, 7}, 2), IdentifierImpl("F", 3, 5, 2));
    // With no vector the open place stays open, and a context of 0 means no sub-area.
    EXPECT_EQ(angabe.konkretisiere({}, 0), IdentifierImpl("F", VARIABEL, 5, OHNE));
    EXPECT_EQ((Feldangabe{"F", {1, 1}, 4}.konkretisiere({3, 7}, 2)), IdentifierImpl("F", 1, 1, OHNE));
}

TEST(LeseBereichTest, NeedsTwoNumbersOrNothing) {
    EXPECT_EQ(leseBereich(""), std::pair(0, 0));
    EXPECT_EQ(leseBereich("1-99"), std::pair(1, 99));
    EXPECT_THROW(leseBereich("x-1"), boost::bad_lexical_cast);
    // A single number is refused because the part after the hyphen is missing; only the empty text
    // may stand for no range and gives 0, 0.
    EXPECT_THROW(leseBereich("5"), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace mirdakrules_25_0::test

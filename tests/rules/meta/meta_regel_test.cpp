/*
 * Looks up one rule, R1 of the form "Partner", and has it work out the fields it refers to for a
 * given error. The fixture writes the rule into the tables; suche fetches it through the model,
 * and referenzen passes the error field on to it. The answer contains newly made identifiers that
 * belong to the caller, which is why the test hands it to uebernimm.
 */
#include "rules/meta/meta_regel.h"

#include "tests/rules/meta/mengen.h"
#include "tests/support/test_datenart.h"
#include "tests/support/wirft.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using boost::any_cast;

// Positions in the field table of TestTabellen, by which a rule refers to its fields. Inserting a
// field before them makes these numbers point to others.
constexpr int SUMME = 10;
constexpr int PBETRAG = 13;
constexpr int PSUMME = 14;

class MetaRegelTest : public ::testing::Test {
protected:
    const IMetaRegel* suche(const std::string& text) const {
        return any_cast<const IMetaRegel*>(datenart_.modell().getWertParams("MetaRegel", {text}));
    }

    // The parameter type matters: the any must hold exactly a const IIdentifier*, and the address
    // of an IdentifierImpl passed directly would be stored as another type.
    boost::any referenzen(const IIdentifier* fehlerfeld) const {
        return suche("R1")->getWertParams("ReferenzierteFeldIdentifier", {fehlerfeld});
    }

    TestDatenart datenart_{
        {.regeln = {{
             .name = "R1",
             .pfad = "/Partner/R1",
             .fehlercode = "17",
             .feldgruppen = {{"Partner", {PBETRAG, PSUMME}}},
             .feldReferenzen = {{SUMME, "1,1", OHNE_UNTERSACHBEREICH}, {PBETRAG, "1,-1", -1}, {PSUMME, "-1,1", -1}},
             .fehlerfeld = "PBetrag",
         }}}};
};

TEST_F(MetaRegelTest, IsFoundByNameByPathAndInItsContainer) {
    const IMetaRegel* regel = suche("/Partner/R1");
    ASSERT_NE(regel, nullptr);
    EXPECT_EQ(suche("R1"), regel);
    EXPECT_EQ(suche("R2"), nullptr);
    EXPECT_THAT(
        any_cast<std::vector<const IMetaRegel*>>(datenart_.modell().findeFormular("Partner")->getWert("RegelListe")),
        ::testing::ElementsAre(regel));
    // The error code needs no parameter; a surplus one is ignored.
    EXPECT_EQ(any_cast<std::string>(regel->getWertParams("Fehlercode", {1})), "17");
    EXPECT_EQ(any_cast<const IMetaFeld*>(regel->getWert("Fehlerfeld")), &datenart_.feld("PBetrag"));
    EXPECT_THAT(regel->getRefFelder().at("Partner"),
                ::testing::ElementsAre(&datenart_.feld("PBetrag"), &datenart_.feld("PSumme")));
}

TEST_F(MetaRegelTest, ReferencesTakeThePlaceOfTheError) {
    // A -1 in a reference is filled from the error at 1, 7 in sub-area 3. "1,-1" thus becomes 1,
    // 7, the error itself, and "-1,1" becomes 1, 1 in sub-area 3, while "Summe" has fixed indices
    // and no sub-area.
    const IdentifierImpl fehler("/Partner/PBetrag", 1, 7, 3);
    EXPECT_EQ(uebernimm(referenzen(&fehler)),
              (IdentifierWerte{{"/Haupt/Summe", 1, 1, OHNE_UNTERSACHBEREICH}, fehler, {"/Partner/PSumme", 1, 1, 3}}));
}

TEST_F(MetaRegelTest, RefusesAnythingButAConcreteErrorField) {
    // The first case fails because the error field is compared by its full path, not its name. The
    // others have the right path but a 0 as row, an open sub-area, one index too many, or no
    // sub-area.
    const std::pair<IdentifierImpl, std::string> faelle[] = {
        {{"PBetrag", 1, 1, 1}, "Der übergebene Parameter muss das Fehlerfeld sein."_l9},
        {{"/Partner/PBetrag", 1, 0, 1}, "Für das Fehlerfeld müssen konkrete Indices angegeben werden."_l9},
        {{"/Partner/PBetrag", 1, 1, -1},
         "Für das Fehlerfeld muss ein konkreter Index für den USB angegeben werden."_l9},
        {{"/Partner/PBetrag", {1, 1, 1}, 1},
         "Index-Angaben von /Partner/PBetrag passen nicht zu den Index-Angaben des übergebenen Fehlerfelds."_l9},
        {{"/Partner/PBetrag", 1, 1, -2},
         "Das Fehlerfeld spezifiziert keinen USB obwohl /Partner/PBetrag über den USB iteriert."_l9},
    };
    for (const auto& fall : faelle) {
        EXPECT_THAT([&] { referenzen(&fall.first); }, wirft(fall.second));
    }
    // A null pointer has the right type, yet it is reported as a wrong data type.
    EXPECT_THAT([&] { referenzen(nullptr); }, wirft("Falscher Datentyp fuer Parameter (erwartet: IIdentifer.)"));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

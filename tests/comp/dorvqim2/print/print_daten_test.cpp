/*
 * Tests the read-only view that the print engine gets of a declaration: finding fields and values,
 * describing fields from the metadata and translating codes into display texts. Values are set on
 * the declaration and read back through the view, while the validator supplies the metadata.
 * Lookups that fail answer with a neutral value and mostly leave a log line, which the tests
 * compare as well.
 */
#include "tests/support/print_fixture.h"
#include "tests/support/test_datenart.h"
#include "util/latin9.h"

namespace dorv::print2::test {
namespace {

using qim2::QIMIdentifier;
using testing::ElementsAre;

using View = PrintFixture;

TEST_F(View, FindsOnlyFirstRowsAndOnlyByPath) {
    const QIMIdentifier name = field("6000016");
    const std::string secondRowOnly = field("6007011").getName();
    erkl->setWert(name, "Meier");
    // Index {1, 2} fills only the second row, so the iterator lookup further down must fail for
    // this path although a value exists.
    erkl->setWert(QIMIdentifier(secondRowOnly, {1, 2}), "Halle");
    EXPECT_EQ(view.getWert(name), "Meier");
    EXPECT_EQ(view.getFeldname(name), "6000016/1.1");
    EXPECT_TRUE(view.existiertFeld(name.getName()));
    EXPECT_FALSE(view.existiertFeld("6000016"));

    std::shared_ptr<qim2::IPrintDatenIterator> it;
    ASSERT_TRUE(view.getIterator(name.getName(), it));
    EXPECT_FALSE(view.getIterator(secondRowOnly, it));
    EXPECT_EQ(it->getWert(), "Meier");
    // Iteration does not end at the requested field but goes on to the next one in the
    // declaration.
    it->next();
    EXPECT_EQ(it->getIdentifier()->getName(), "/Vorsatzdat/Vorsatzdaten/Zeitraum");

    std::string path;
    EXPECT_TRUE(view.getPfadName("6000016", path));
    EXPECT_FALSE(view.getPfadName("1", path));
    // Comes after the failed lookup on purpose: that call must not have changed the path.
    EXPECT_EQ(path, name.getName());
}

TEST_F(View, TakesAnIndexPerLevelWhereNamesAreNotUnique) {
    mirdakrules_25_0::test::TestTabellen tabellen;
    tabellen.beschreibung.feldnamenEindeutig = false;
    const mirdakrules_25_0::test::TestDatenart datenart(tabellen);
    // Only the address is stored, so the local datenart has to outlive each use of the view.
    validator.meta = &datenart.modell();
    // The path has three levels and therefore takes three indices, not the two used with unique
    // names. "/Haupt" has a single level and is rejected with an exception.
    erkl->setWert(QIMIdentifier("/Haupt/Posten/Teilbetrag", {1, 1, 1}), "1,00");
    EXPECT_TRUE(view.existiertFeld("/Haupt/Posten/Teilbetrag"));
    EXPECT_THROW(view.existiertFeld("/Haupt"), std::invalid_argument);
    std::string path;
    EXPECT_FALSE(view.getPfadName("Name", path));
}

TEST_F(View, DescribesFields) {
    // Calls seven getters for one field, which is why an unknown field logs seven equal lines.
    const auto describe = [&](const QIMIdentifier& id) {
        return view.getKennzahl(id) + "|" + view.getSachbereich(id) + "|" + view.getFeldtyp(id) + "|" +
               view.getFormat(id) + "|" + std::to_string(view.getNachkommastellen(id)) + view.istSonderdruck(id) +
               (view.istErsteSeiteFeld(id) ? "|first page" : "");
    };
    // An amount has two decimals and no format. The date below reports -1 decimals, which differs
    // from the 0 of an unknown field.
    EXPECT_EQ(describe(field("6001201")), "159|20|GeldBetragMitCent||2");
    EXPECT_EQ(describe(field("6000303")), "132|15|Datum|dd.MM.yyyy|-1");
    EXPECT_THAT(log.lines, ElementsAre());
    EXPECT_EQ(describe(QIMIdentifier("/X/1")), "||||0");
    EXPECT_EQ(log.lines, std::vector<std::string>(7, "3 Meta-Informationen zum Feld /X/1 nicht gefunden"));
}

TEST_F(View, GivesDisplayTexts) {
    EXPECT_EQ(view.getOberflaechenwert("6000602", "22"), "Kommanditgesellschaft");
    // A code missing from a field's list comes back unchanged and without a log line; a field that
    // has no list gives an empty text and logs one.
    EXPECT_EQ(view.getOberflaechenwert("6000602", "00"), "00");
    EXPECT_EQ(view.getOberflaechenwert("6000016", "x"), "");
    EXPECT_EQ(view.getOberflaechenwert("vorgang", "01"), "01");
    EXPECT_EQ(view.getOberflaechenwert("1", "x"), "x");
    EXPECT_THAT(log.lines, ElementsAre("4 Oberflaechenwerte konnte nicht bestimmt werden, Feldname: 6000016",
                                       "3 Oberflaechenwerte sind inkonsistent für Feld vorgang"_l9,
                                       "3 Meta-Informationen zum Feld 1 nicht gefunden"));
}

}  // namespace
}  // namespace dorv::print2::test

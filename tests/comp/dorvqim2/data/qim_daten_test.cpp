/*
 * Exercises the container for declaration values through its public calls and through the
 * interfaces of the rules library: reading and writing, iteration, equality, field names, private
 * keys and the dump to the log. The tests share no state, and each builds its own data. Several
 * rest on the same contract, namely that values come out sorted by identifier and that an empty
 * value differs from a missing one.
 */
#include <stdexcept>

#include <boost/make_shared.hpp>
#include <gmock/gmock.h>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "rules/api/defdaten_steuernummer.h"
#include "talv_2015/meta/meta.h"
#include "tests/support/host_log.h"

namespace dorv::qim2 {
namespace {

using testing::ElementsAre;
using testing::Pair;

// getWert gives "" in both cases, so only hasWert tells them apart. An empty value also blocks a
// later addWert.
TEST(QIMDaten, TellsAnEmptyValueFromAnAbsentOne) {
    QIMDaten daten("");
    const QIMIdentifier id("/A/X");
    EXPECT_FALSE(daten.getIterator()->hasNext());
    EXPECT_FALSE(daten.hasWert(id));
    EXPECT_EQ(daten.getWert(id), "");

    EXPECT_TRUE(daten.addWert(id, ""));
    EXPECT_FALSE(daten.addWert(id, "1"));
    EXPECT_TRUE(daten.hasWert(id));
    EXPECT_EQ(daten.getWert(id), "");
    // The form is the first part of the path: "/A/X" belongs to A and not to X.
    EXPECT_TRUE(enthaeltVordruck(daten, "A"));
    EXPECT_FALSE(enthaeltVordruck(daten, "X"));
    // A default IdentifierImpl is refused with an exception and not treated as an absent value.
    EXPECT_THROW(daten.getWert(mirdakrules_25_0::IdentifierImpl()), std::invalid_argument);
}

// The refused values come back in a map keyed by plain pointers, so the identifiers must outlive
// the call. They are used below while daten is still alive.
TEST(QIMDaten, OwnsTheIdentifiersOfTheValuesThatATakeOverRefuses) {
    QIMDaten daten("");
    daten.setWert(QIMIdentifier("/A/X"), "x");
    daten.setWert(QIMIdentifier("/A/Y"), "y");
    std::map<const mirdakrules_25_0::IIdentifier*, std::string> abgelehnte;
    // boost::any is read back by exact type, therefore the pointers are cast to the interface
    // types, even the null one.
    const std::vector<boost::any> parameter{static_cast<mirdakrules_25_0::IDaten*>(&daten),
                                            static_cast<const mirdakrules_25_0::IDefdatenSteuernummer*>(nullptr),
                                            &abgelehnte};
    for (int lauf = 0; lauf < 2; ++lauf) {
        dorv_77_2015::getMetaInstanz()->getWertParams("DatenuebernahmeInnerhalbVonVZ", parameter);
        // The second pass must yield the same pointers again. New ones would be further keys and
        // raise the size to 4.
        ASSERT_EQ(abgelehnte.size(), 2);
    }
    for (const auto& [id, wert] : abgelehnte) {
        EXPECT_EQ(daten.getWert(*id), wert);
    }
}

TEST(QIMDaten, ServesTheHostsIterator) {
    QIMDaten daten("");
    daten.setWert(QIMIdentifier("/A/Y"), "y");
    daten.setWert(QIMIdentifier("/A/X", {2, 3}, 4), "x");

    // Starts with "/A/X", which was set last: the order is that of the identifiers and not that of
    // insertion.
    const auto it = daten.getPrintIterator();
    EXPECT_THAT(it->getIdentifier()->getIndizes(), ElementsAre(2, 3));
    EXPECT_EQ(it->getWert(), "x");
    it->next();
    EXPECT_EQ(it->getIdentifier()->getName(), "/A/Y");
    it->next();
    EXPECT_FALSE(it->hasNext());
}

// Each step leaves just one difference: the prefix, a missing value, another value and finally a
// header field.
TEST(QIMDaten, EqualityCoversValuesHeaderAndPrefix) {
    QIMDaten a("");
    QIMDaten b("");
    EXPECT_FALSE(a == QIMDaten("p"));
    a.setWert(QIMIdentifier("A"), "1");
    EXPECT_FALSE(a == b);
    b.setWert(QIMIdentifier("A"), "2");
    EXPECT_FALSE(a == b);
    b.setWert(QIMIdentifier("A"), "1");
    EXPECT_TRUE(a == b);
    b.setDatenLieferant("x");
    EXPECT_FALSE(a == b);
}

// A plain block puts its prefix before the indexed path, where the first index goes to the first
// part, the last to the last, and a part without an index shows "*". A declaration gives only the
// field and its indices.
TEST(QIMDaten, ADeclarationNamesFieldsInShort) {
    const QIMIdentifier id("/A/B/C", {2, 5});
    EXPECT_EQ(QIMDaten("/Block").getFeldname(id), "/Block/A[2]/B[*]/C[5]");
    EXPECT_EQ(QIMErklDaten().getFeldname(id), "C/2.5");
}

TEST(QIMErklDaten, KeepsOnePrivateKeyButEveryUnreadableSubArea) {
    QIMErklDaten daten;
    const QIMIdentifier id("/A/X");
    daten.addPrivateKennnummer(id, "erste");
    // Another sub-area and context make this a different identifier, so it does not clash with the
    // first key.
    daten.addPrivateKennnummer(QIMIdentifier("/A/X", {1, 1}, -2, "ANDERER"), "zweite");
    EXPECT_THAT([&] { daten.addPrivateKennnummer(id, "dritte"); },
                testing::ThrowsMessage<PrivateKennnummerFehler>(
                    testing::StrEq("Unter /A/X ist bereits eine private Kennnummer hinterlegt worden")));
    // The failed attempt must not have replaced the first key.
    EXPECT_EQ(daten.getPrivateKennnummer(id), "erste");
    EXPECT_EQ(daten.getPrivateKennnummer(QIMIdentifier("/A/Y")), "");

    daten.addNichtParsbarenUntersachbereich(id, "b");
    daten.addNichtParsbarenUntersachbereich(id, "a");
    // The same identifier may occur repeatedly, and the entries keep their order of insertion, "b"
    // before "a".
    EXPECT_THAT(daten.getNichtParsbareUntersachbereiche(), ElementsAre(Pair(id, "b"), Pair(id, "a")));
}

TEST(QIMNutzdatenListe, DumpsIdentifiersButNoValues) {
    const auto daten = boost::make_shared<QIMErklDaten>();
    daten->setStNr("geheim");
    daten->setWert(QIMIdentifier("/A", {1, 2, 3}, 7, "K"), "geheim");
    QIMNutzdatenListe liste;
    liste.add(daten);
    // Positions count from 0, so 1 is already past the single entry.
    EXPECT_THROW(liste.get(1), std::out_of_range);

    test::HostLog log;
    // A null log is accepted and adds nothing to the lines expected below.
    liste.log(nullptr);
    liste.log(&log);
    // The complete list is compared, so a line with the value "geheim" would fail. The number set
    // through setStNr is listed as a field of its own, which makes two.
    EXPECT_THAT(
        log.lines,
        ElementsAre(
            "2 QIMNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen:", "2 QIMNutzdatenListe  - 1. Nutzdatensatz:",
            "2 QIMErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten",
            "2 QIMDaten  Nutzdaten mit 2 Feldern.", "1 QIMDaten  /A (1, 2, 3), Usb: 7, Index Lieferung: K",
            "1 QIMDaten  /Vorsatzdat/Vorsatzdaten/StNr (1, 1), Usb: -2, Index Lieferung: DEFAULT"));
}

}  // namespace
}  // namespace dorv::qim2

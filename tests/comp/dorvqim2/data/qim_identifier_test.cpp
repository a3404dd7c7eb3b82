/*
 * Covers the identifier of a value: its order, its conversion from the library's own identifier
 * type, and the free functions that derive names and paths from it. The order matters beyond this
 * class, as containers sorted by identifier rely on it. Conversion insists on at least two
 * indices, whichever way the identifier is made.
 */
#include "comp/dorvqim2/data/qim_identifier.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "tests/support/test_datenart.h"
#include "util/latin9.h"

namespace dorv::qim2 {
namespace {

using mirdakrules_25_0::IdentifierImpl;
using mirdakrules_25_0::IIdentifier;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(QIMIdentifier, OrdersByNameThenSubAreaThenIndicesThenContext) {
    // Sub-area outranks the indices, so both entries with {9, 9} precede {1, 2} in sub-area 1. A
    // shorter list of indices comes before its extension, and names compare as text, which puts
    // "100" before "9".
    const QIMIdentifier ascending[] = {
        QIMIdentifier("10", {9, 9}, USB_MINUS_ZWEI),
        QIMIdentifier("10", {9, 9}),
        QIMIdentifier("10", {1, 2}, 1),
        QIMIdentifier("10", {1, 2}, 1, "ZWEIT"),
        QIMIdentifier("10", {1, 2, 0}, 1),
        QIMIdentifier("10", {1, 3}, 1),
        QIMIdentifier("100"),
        QIMIdentifier("9"),
        QIMIdentifier("Ä"_l9),
    };
    for (const QIMIdentifier& a : ascending) {
        for (const QIMIdentifier& b : ascending) {
            // Both elements lie in one array, so their addresses give the expected order for each
            // of the 81 pairs.
            EXPECT_EQ(a < b, &a < &b) << &a - ascending << " and " << &b - ascending;
            EXPECT_EQ(a == b, &a == &b) << &a - ascending << " and " << &b - ascending;
        }
    }
}

TEST(QIMIdentifier, CopiesAForeignIdentifierOnlyWithTwoIndices) {
    const IdentifierImpl foreign("A", 2, 3, 4);
    QIMIdentifier id;
    // A null pointer yields the same identifier as the default constructor.
    EXPECT_EQ(id, QIMIdentifier(static_cast<const IIdentifier*>(nullptr)));
    id = foreign;
    // The foreign identifier was made without a context, and the copy gets "DEFAULT".
    EXPECT_EQ(id, QIMIdentifier("A", {2, 3}, 4, "DEFAULT"));
    EXPECT_TRUE(QIMIdentifier(&foreign) == *id.clone());

    const auto refuses = ThrowsMessage<std::invalid_argument>(StrEq("Es sind immer mindestens zwei Indizes anzugeben"));
    EXPECT_THAT([] { QIMIdentifier("A", {1}); }, refuses);
    // Assignment applies the same rule as construction, so one index is not filled up to two.
    EXPECT_THAT([&] { id = IdentifierImpl("B", std::vector{1}, 4); }, refuses);
}

TEST(QIMIdentifier, GivesItsTexts) {
    // In the path the first index goes to the first part and the last to the last; those between
    // fill the parts in order, and "*" marks a part left over. Thus {2, 7, 5} on four parts gives
    // 2, 7, * and 5. A single part takes the last index, 4 in "/X[4]", and has no form name. The
    // short name adds "@" and the sub-area if that is not the default.
    const struct {
        QIMIdentifier id;
        const char* field;
        const char* form;
        const char* indexedPath;
        const char* shortName;
    } cases[] = {
        {QIMIdentifier("/A/B/C", {2, 5}), "C", "A", "/A[2]/B[*]/C[5]", "C/2.5"},
        {QIMIdentifier("/A/B/C/D", {2, 7, 5}, 3), "D", "A", "/A[2]/B[7]/C[*]/D[5]", "D/2.5@3"},
        {QIMIdentifier("/X", {1, 4}, USB_MINUS_ZWEI), "X", "", "/X[4]", "X/1.4@-2"},
        {QIMIdentifier("6000023"), "6000023", "", "", "6000023/1.1"},
        // An unknown number is no path, whatever it holds.
        {QIMIdentifier("x/6000016"), "x/6000016", "", "", "x/6000016/1.1"},
        {QIMIdentifier("6007002/Vorsatzdat/ID"), "6007002/Vorsatzdat/ID", "", "", "6007002/Vorsatzdat/ID/1.1"},
        {QIMIdentifier(), "", "", "", "/1.1"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(getFeldnameOhnePfad(expected.id), expected.field);
        EXPECT_EQ(getVordruckname(expected.id), expected.form);
        EXPECT_EQ(getIndizierterPfad(expected.id), expected.indexedPath);
        EXPECT_EQ(getKurzname(expected.id), expected.shortName);
    }
}

TEST(QIMIdentifier, AsksTheMetaModelForAPath) {
    const mirdakrules_25_0::test::TestDatenart datenart;
    EXPECT_EQ(getPfadName("Notiz", &datenart.modell()), "/Haupt/Angaben/Notiz");
    // An unknown field throws, and the message carries the reason given by the metadata lookup
    // after the colon.
    EXPECT_THAT(
        [&] { getPfadName("X", &datenart.modell()); },
        ThrowsMessage<std::runtime_error>(StrEq("Es liegen keine entsprechenden Meta-Informationen zum Feld \"X\" vor: "
                                                "Meta-Informationen zum Feld \"X\" koennen nicht geladen werden")));
}

}  // namespace
}  // namespace dorv::qim2

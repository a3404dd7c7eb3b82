/*
 * Covers field identifiers, made of a name, a sub-area and positions, together with the patterns
 * and paths used around them. The tests fix how an index vector is split into these parts, how
 * identifiers are ordered and when a pattern with zeros matches. Path helpers are checked
 * separately on plain strings.
 */
#include "rules/ids/identifier.h"

#include <gmock/gmock.h>

#include "rules/ids/pfad.h"

namespace mirdakrules_25_0 {
namespace {

using testing::ElementsAre;

TEST(IdentifierImpl, AFullVectorBeginsWithTheSubArea) {
    const IdentifierImpl id("X", {3, 1, 7}, false);
    EXPECT_EQ(id, IdentifierImpl("X", 1, 7, 3));
    EXPECT_THAT(getVolleIndizes(*id.clone()), ElementsAre(3, 1, 7));
    EXPECT_EQ(getLetzterIndex(id), 7);

    // The flag true discards the vector, and an empty vector has the same effect. Without
    // positions there is no last index, so asking for it throws.
    for (const IdentifierImpl& bare : {IdentifierImpl("X", {3, 1, 7}, true), IdentifierImpl("X", {}, false)}) {
        EXPECT_THAT(getVolleIndizes(bare), ElementsAre(OHNE_UNTERSACHBEREICH));
        EXPECT_THROW(getLetzterIndex(bare), std::out_of_range);
    }
}

TEST(IdentifierImpl, OrdersByNameSubAreaAndPositions) {
    // Sorted by name, then sub-area, then positions. Positions compare element by element, so {1}
    // < {1, 2} < {2}. The byte E4 must sort after B, which requires an unsigned comparison. Array
    // addresses supply the expected result for every pair.
    const IdentifierImpl ascending[] = {{"A", 9, 9, -2}, {"A", {1}, 1},   {"A", 1, 2, 1},
                                        {"A", {2}, 1},   {"B", 1, 1, -2}, {"\xE4", 1, 1, -2}};
    for (const IdentifierImpl& a : ascending) {
        for (const IdentifierImpl& b : ascending) {
            EXPECT_EQ(a < b, &a < &b);
            EXPECT_EQ(a == b, &a == &b);
        }
    }
}

TEST(IdentifierImpl, ZeroInAPatternMatchesAnythingInSmallAndLargeSets) {
    // Zero also matches any sub-area, but it does not make up for a missing position: {0} fails
    // against the two positions 1 and 7.
    const std::pair<IdentifierImpl, bool> patterns[] = {
        {{"X", 1, 7, 3}, true},  {{"X", 0, 0, 0}, true},  {{"X", 1, 0, 3}, true}, {{"X", 0, 7, 0}, true},
        {{"X", 1, 0, 2}, false}, {{"X", 0, 8, 0}, false}, {{"X", {0}, 0}, false}, {{"Y", 0, 0, 0}, false},
    };
    const IdentifierImpl id("X", 1, 7, 3);
    for (const int others : {0, 20}) {
        for (const auto& [pattern, matches] : patterns) {
            MusterJeFeld set{{pattern.getName(), {pattern}}};
            for (int i = 0; i < others; ++i) {
                // The sub-areas 100 to 119 never match 3, so they enlarge the set without changing
                // the answer.
                set["X"].emplace("X", 1, 7, 100 + i);
            }
            EXPECT_EQ(istInMenge(id, &set), matches) << testing::PrintToString(getVolleIndizes(pattern));
        }
    }
    // No set at all means no restriction.
    EXPECT_TRUE(istInMenge(id, nullptr));
}

TEST(Pfad, SplitsAtSlashes) {
    // The first step counts only after a leading slash, so A/B has none. Text without a slash
    // yields three empty strings.
    const std::array<const char*, 4> cases[] = {
        {"/A/B/C", "A", "C", "/A/B"}, {"/A", "A", "A", ""}, {"A/B", "", "B", "A"}, {"A", "", "", ""}, {"", "", "", ""},
    };
    for (const auto& [path, first, last, parent] : cases) {
        EXPECT_EQ(ersterPfadTeil(path), first);
        EXPECT_EQ(letzterPfadTeil(path), last);
        EXPECT_EQ(pfadOhneLetztenTeil(path), parent);
    }
}

}  // namespace
}  // namespace mirdakrules_25_0

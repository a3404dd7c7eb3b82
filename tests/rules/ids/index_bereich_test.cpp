/*
 * Tests boxes of index ranges, the field references that are parsed into them and the directory
 * that shortens a walk through them. A box has a lower and an upper bound for each position, the
 * first being the sub-area. Its iterator runs through the combinations, and with a directory it
 * leaves out branches without entries. Pinning or lowering a bound narrows the box before the
 * walk. The helpers walk and corners turn a box into plain vectors for comparison.
 */
#include "rules/ids/index_bereich.h"

#include <climits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "rules/ids/feld_spezifikation.h"
#include "rules/ids/index_verzeichnis.h"

namespace mirdakrules_25_0 {
namespace {

using Combinations = std::vector<std::vector<int>>;

Combinations walk(const IndexBereich& box) {
    Combinations combinations;
    for (auto iterator = box.begin(); iterator.hatNaechstes();) {
        // Each combination is written into a fresh vector at the end of the list.
        iterator.naechstes(combinations.emplace_back());
    }
    return combinations;
}

Combinations corners(const IndexBereich& box) {
    return {box.getUntereGrenzen().alsVektor(), box.getObereGrenzen().alsVektor()};
}

// An upper bound below the lower one still yields the lower corner, and a box without positions
// yields one empty combination.
TEST(IndexBereich, WalksTheLastPositionFastestAndYieldsAtLeastItsLowerCorner) {
    EXPECT_EQ(walk({{1, 1, 1}, {2, 1, 2}}), (Combinations{{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 1, 2}}));
    EXPECT_EQ(walk({{1, 1, 1}, {0, 1, 0}}), (Combinations{{1, 1, 1}}));
    EXPECT_EQ(walk(IndexBereich()), Combinations(1));
}

// Lower bounds are visited even when the directory has no such entry, which explains {1, 1, 1} and
// {400, 7, 1}. Names are ignored: A and B together supply 3 and 5 below {2, 1}. The key of C made
// with 2 is found because sub-area 400 with position 7 exists, although 9 does not.
TEST(IndexBereich, SkipsBranchesThatTheDirectoryLacksButNoLowerBound) {
    IndexVerzeichnis directory;
    for (const IdentifierImpl& id : {IdentifierImpl("A", 1, 3, 2), {"B", 1, 5, 2}, {"A", 7, 2, 400}}) {
        directory.fuegeEin(id);
    }
    EXPECT_EQ(walk({{1, 1, 1}, {500, 99'999, 99}, &directory}),
              (Combinations{{1, 1, 1}, {2, 1, 1}, {2, 1, 3}, {2, 1, 5}, {400, 1, 1}, {400, 7, 1}, {400, 7, 2}}));
    EXPECT_TRUE(directory.enthaelt(IndexVerzeichnis::bildeSchluessel(IdentifierImpl("C", 7, 9, 400), 2)));
    EXPECT_FALSE(directory.enthaelt({2, 1, 3, 1}));
}

TEST(IndexBereich, CountsItsCombinations) {
    // More than 100 combinations are too large. A range of 1 to 0 makes the product 0, yet the
    // range of 101 beside it still counts as too large. The box of 500 * 99,999 * 99 holds about
    // 4.9 billion combinations, so the count stops at INT_MAX.
    const std::tuple<IndexBereich, int, bool> cases[] = {
        {{}, 1, false},
        {{{1, 1}, {2, 50}}, 100, false},
        {{{1, 1}, {1, 101}}, 101, true},
        {{{1, 1}, {0, 101}}, 0, true},
        {{{1, 1, 1}, {500, 99'999, 99}}, INT_MAX, true},
        {{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}, INT_MAX, true},
    };
    for (const auto& [box, count, tooLarge] : cases) {
        EXPECT_EQ(box.getAnzahl(), count);
        EXPECT_EQ(box.istZuGross(), tooLarge) << count;
    }
}

TEST(IndexBereich, PinsThePositionsAfterTheSubArea) {
    // Zero leaves a position open. A value outside its range gives false and is not applied, but
    // valid pins before it remain: {2, 120} fixes the 2 and keeps 1 to 99. Surplus indices are
    // accepted only if they are zero.
    const std::tuple<Indizes, bool, Combinations> cases[] = {
        {{0, 5}, true, {{-2, 1, 5}, {-2, 3, 5}}},      {{4}, false, {{-2, 1, 1}, {-2, 3, 99}}},
        {{2, 120}, false, {{-2, 2, 1}, {-2, 2, 99}}},  {{0, 0, 0}, true, {{-2, 1, 1}, {-2, 3, 99}}},
        {{0, 0, 1}, false, {{-2, 1, 1}, {-2, 3, 99}}},
    };
    for (const auto& [indices, fits, expected] : cases) {
        IndexBereich box({-2, 1, 1}, {-2, 3, 99});
        EXPECT_EQ(box.schraenkeEin(indices), fits);
        EXPECT_EQ(corners(box), expected);
    }
}

TEST(IndexBereich, LowersOnlyRangesAndNotBelowTheirStart) {
    IndexBereich box({5, 1, 1}, {5, 99, 99});
    // Nothing changes for a single value or when the limit equals the current bound, hence false.
    // A limit of 0 is raised to the lower bound 1, so the range never becomes empty.
    EXPECT_FALSE(box.begrenzeObereGrenze(0, 2));
    EXPECT_FALSE(box.begrenzeObereGrenze(1, 99));
    EXPECT_TRUE(box.begrenzeObereGrenze(1, 7));
    EXPECT_TRUE(box.begrenzeObereGrenze(2, 0));
    EXPECT_EQ(corners(box), (Combinations{{5, 1, 1}, {5, 7, 1}}));
    EXPECT_THROW(box.begrenzeObereGrenze(3, 1), std::out_of_range);
    EXPECT_THROW(box.setzeUntereGrenze(3, 1), std::out_of_range);
    EXPECT_THROW(box.setzeObereGrenze(3, 1), std::out_of_range);
}

TEST(FeldSpezifikation, ReadsNameAndBox) {
    EXPECT_EQ(FeldSpezifikation("6000023@-2@1@4").erzeugeIdentifier(), IdentifierImpl("6000023", 1, 4, -2));
    EXPECT_EQ(FeldSpezifikation("6000023").erzeugeIdentifier(), IdentifierImpl("6000023", {}, true));

    // The e takes the value at the same place of the given indices, here 2, and 1-99 becomes a
    // range.
    FeldSpezifikation rows("6000017@e@-2@1-99", {2, 1, 4});
    EXPECT_EQ(corners(rows.getBereich()), (Combinations{{2, -2, 1}, {2, -2, 99}}));
    EXPECT_TRUE(rows.istBereich(2));
    EXPECT_FALSE(rows.istUsbBereich() || rows.istBereich(3));

    // Setting an index fixes both bounds and may go beyond the former range, so exactly one
    // combination is left.
    rows.setzeIndex(2, 120);
    FeldIterator iterator = rows.iterator();
    EXPECT_EQ(iterator.naechsteIndizes(), Indizes({2, -2, 120}));
    EXPECT_FALSE(iterator.hatNaechstes());
}

TEST(FeldSpezifikation, RefusesMalformedPositions) {
    // An e without given indices is malformed; with too few of them it throws std::out_of_range
    // instead.
    for (const char* reference : {"X@e", "X@1@-2", "X@-3", "X@1-", "X@"}) {
        EXPECT_THROW(FeldSpezifikation{reference}, boost::bad_lexical_cast) << reference;
    }
    EXPECT_THROW(FeldSpezifikation("X@e@e", {1}), std::out_of_range);
}

TEST(IndexFilter, TheLastPositionHasItsOwnQuery) {
    const IndexFilter filter{false, true, false};
    EXPECT_FALSE(istEbeneOffen(filter, 0));
    // Level 2 is open although the last level is closed, so istEbeneOffen does not consult the
    // setting for the last one. A default filter leaves everything open.
    EXPECT_TRUE(istEbeneOffen(filter, 1) && istEbeneOffen(filter, 2));
    EXPECT_FALSE(istLetzteEbeneOffen(filter));
    EXPECT_TRUE(istEbeneOffen({}, 0) && istLetzteEbeneOffen({}));
}

TEST(IndexVektor, TheShorterOrdersFirst) {
    // Length decides before content, unlike the positions of an IdentifierImpl, where {1, 1} would
    // come before {2}.
    EXPECT_LT(IndexVektor({2}), IndexVektor({1, 1}));
    EXPECT_LT(IndexVektor({1, 2}), IndexVektor({1, 3}));
    EXPECT_EQ(IndexVektor({1, 2}), IndexVektor({1, 2}));
}

}  // namespace
}  // namespace mirdakrules_25_0

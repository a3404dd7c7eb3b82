/*
 * Compares the value store with a std::map that receives the same operations, using random
 * identifiers from generators with fixed seeds. Lookups, lower bounds and complete walks must
 * agree with the map, also when values change during a walk. Two further tests fill the store by
 * column and row in opposite orders and check which names it lists.
 */
#include "comp/dorvqim2/data/feld_werte.h"

#include <limits>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "comp/dorvqim2/data/qim_daten.h"

namespace dorv::qim2 {
namespace {

/// Few enough that they collide, enough to split pages, and with the rare forms among them.
QIMIdentifier anyIdentifier(std::mt19937& random) {
    constexpr int MIN = std::numeric_limits<int>::min();
    // All choices are evaluated before one is taken, and they must share one type, which is why
    // the random index is cast to int.
    const auto pick = [&](auto... choices) { return std::array{choices...}[random() % sizeof...(choices)]; };
    std::vector<int> indizes{pick(1, 1, 2, MIN), pick(static_cast<int>(random() % 200), 1, MIN)};
    // About one identifier in ten gets a third index, and about one in ten a context other than
    // the default.
    if (random() % 10 == 0) {
        indizes.push_back(pick(0, 1));
    }
    return QIMIdentifier(pick("/A", "/A/X", "/B", "\xC4"), indizes, pick(-2, 1, 2, MIN),
                         random() % 10 == 0 ? pick("", "A", "Z") : "DEFAULT");
}

TEST(FeldWerte, BehavesLikeASortedMap) {
    std::mt19937 random(1);
    FeldWerte werte;
    std::map<QIMIdentifier, std::string> model;
    for (int i = 0; i < 6000; ++i) {
        const QIMIdentifier id = anyIdentifier(random);
        // Every seventh value is empty, so that a stored empty value is told apart from an absent
        // one.
        const std::string wert = i % 7 == 0 ? "" : std::to_string(i);
        if (i % 3 == 0) {
            werte.set(id, wert);
            model[id] = wert;
        } else {
            // add must refuse an identifier that is present and keep its value, just as emplace
            // does.
            ASSERT_EQ(werte.add(id, wert), model.emplace(id, wert).second);
        }

        const QIMIdentifier probe = anyIdentifier(random);
        // contains is asked first because model[probe] would insert a missing identifier and
        // falsify the model.
        ASSERT_EQ(werte.finde(probe), model.contains(probe) ? std::optional(model[probe]) : std::nullopt);
        // ab has to start at the first identifier not less than the probe, as lower_bound does,
        // even if the probe itself has no value.
        QIMDatenIterator from(werte.ab(probe));
        const auto expected = model.lower_bound(probe);
        ASSERT_EQ(from.hasNext(), expected != model.end());
        ASSERT_TRUE(!from.hasNext() || from.getIdentifier() == expected->first);
    }

    EXPECT_EQ(werte.size(), model.size());
    QIMDatenIterator it(werte.anfang());
    for (const auto& [id, wert] : model) {
        ASSERT_TRUE(it.hasNext());
        ASSERT_EQ(it.getIdentifier(), id);
        ASSERT_EQ(it.getWert(), wert);
        it.next();
    }
    EXPECT_FALSE(it.hasNext());
}

TEST(FeldWerte, AWalkSeesWhatChangesUnderIt) {
    std::mt19937 random(2);
    FeldWerte werte;
    std::map<QIMIdentifier, std::string> model;
    // Writes the same new value to the model and to the store, whether the identifier exists or
    // not.
    const auto change = [&](const QIMIdentifier& id) { werte.set(id, model[id] = std::to_string(random())); };
    for (int i = 0; i < 500; ++i) {
        change(anyIdentifier(random));
    }

    QIMDatenIterator it(werte.anfang());
    for (auto expected = model.begin(); expected != model.end(); ++expected, it.next()) {
        ASSERT_TRUE(it.hasNext());
        // One time in five the current value is overwritten, otherwise a random identifier is
        // changed or inserted. The iterator must keep its place and show the new value; the map's
        // own iterator stays valid under insertion.
        change(random() % 5 == 0 ? expected->first : anyIdentifier(random));
        ASSERT_EQ(it.getIdentifier(), expected->first);
        ASSERT_EQ(it.getWert(), expected->second);
    }
    EXPECT_FALSE(it.hasNext());
}

TEST(FeldWerte, TakesRowsInAscendingAndDescendingOrder) {
    constexpr int ROWS = 1000;
    FeldWerte up;
    FeldWerte down;
    down.reserviereText(3 << 20);  // takes the arena into huge pages
    for (int row = 0; row < ROWS; ++row) {
        up.add(up.getSpalte("A"), {.index = row}, std::to_string(row));
        // Row 0 of one store meets row 999 of the other, yet both must be equal in the end,
        // whatever the order of insertion.
        down.add(down.getSpalte("A"), {.index = ROWS - 1 - row}, std::to_string(ROWS - 1 - row));
    }
    EXPECT_TRUE(up == down);
    for (int row = 0; row < ROWS; ++row) {
        ASSERT_FALSE(up.add(up.getSpalte("A"), {.index = row}, "again")) << row;
    }
    // Still equal, so the refused calls left no trace of "again".
    EXPECT_TRUE(up == down);
}

TEST(FeldWerte, ListsOnlyNamesWithValues) {
    FeldWerte werte;
    werte.getSpalte("A");
    werte.add(QIMIdentifier("D"), "1");
    werte.add(QIMIdentifier("B", {1, 2}), "2");
    werte.set(QIMIdentifier("B", {1, 2}), "3");
    werte.add(QIMIdentifier("B"), "4");
    werte.getSpalte("C");

    // A and C have a column but no value and are left out. B counts 2, since the second set
    // replaced a value and did not add one.
    EXPECT_THAT(werte.getNamen(), testing::ElementsAre(testing::FieldsAre("B", 2), testing::FieldsAre("D", 1)));
    EXPECT_EQ(werte.anfang().name(), "B");
    // C is empty, so the search goes on to the next name that has a value.
    EXPECT_EQ(werte.ab(QIMIdentifier("C", {5, 5})).name(), "D");
    EXPECT_EQ(werte.finde(QIMIdentifier("C")), std::nullopt);
}

}  // namespace
}  // namespace dorv::qim2

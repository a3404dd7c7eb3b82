#include "rules/values/muster.h"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

namespace mirdakrules_25_0 {
namespace {

TEST(Muster, MatchesTheWholeTextOfAnyLength) {
    const Muster digits("\\d+");
    const std::string longest(99'999, '7');
    EXPECT_TRUE(digits.passt(longest));
    EXPECT_FALSE(digits.passt(longest + "x"));
    EXPECT_FALSE(digits.passt({}));
    EXPECT_TRUE(Muster("a|ab").passt("ab"));
}

TEST(Muster, GivesItsGroups) {
    const Muster muster("(a+)(b)?(c)");
    EXPECT_THAT(muster.gruppen("aac"), testing::Optional(testing::ElementsAre("aa", "", "c")));
    EXPECT_EQ(muster.gruppen("aacc"), std::nullopt);
}

TEST(Muster, AnAssignedPatternReplacesTheCompiledOne) {
    Muster muster("a");
    ASSERT_TRUE(muster.passt("a"));
    muster = Muster("b");
    EXPECT_TRUE(muster.passt("b"));
}

TEST(Muster, IsCompiledOnFirstUseAndOnlyOnce) {
    const Muster malformed("(");
    EXPECT_THROW(malformed.passt("x"), std::runtime_error);
    EXPECT_THROW(getKompiliertesMuster("("), std::runtime_error);
    EXPECT_EQ(&getKompiliertesMuster("x+"), &getKompiliertesMuster(std::string("x+")));
}

TEST(Muster, ThreadsMayShareIt) {
    const Muster shared("[0-9]+");
    std::atomic<int> matches = 0;
    std::vector<std::thread> threads(4);
    for (std::thread& thread : threads) {
        thread = std::thread([&] {
            for (int i = 0; i < 100; ++i) {
                const std::string text = std::to_string(i);
                matches += shared.passt(text) && Muster(text).passt(text) ? 1 : 0;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(matches, 400);
}

}  // namespace
}  // namespace mirdakrules_25_0

/*
 * The shared generator is sampled often enough that every possible value should turn up, which
 * lets the tests compare whole sets.
 */
#include "util/random.h"

#include <gmock/gmock.h>

namespace dorv::util {
namespace {

TEST(RandomGenerator, ExcludesTheUpperBound) {
    RandomGenerator& random = RandomGenerator::getInstance();
    std::set<int> drawn;
    // With three equally likely values, missing one in 500 draws is practically impossible.
    for (int i = 0; i < 500; ++i) {
        drawn.insert(random.randomInt(-1, 2));
        ASSERT_GE(random.randomNumber(), 0);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_THROW(random.randomInt(5, 5), std::range_error);
}

TEST(RandomGenerator, DrawsFromTheAlphabetAndAvoidsExclusions) {
    std::set<char> signs;
    for (int i = 0; i < 5000; ++i) {
        const std::string text = RandomGenerator::getInstance().randomString(3, {"5", "AB"});
        ASSERT_EQ(text.size(), 3);
        ASSERT_EQ(text.find("AB"), std::string::npos);
        signs.insert(text.begin(), text.end());
    }
    // The set is sorted. 5 is missing because it was excluded, 0 and O because they are not drawn
    // at all.
    EXPECT_EQ(std::string(signs.begin(), signs.end()), "12346789ABCDEFGHIJKLMNPQRSTUVWXYZ");
}

}  // namespace
}  // namespace dorv::util

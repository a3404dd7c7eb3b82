/*
 * Checks how a path text becomes steps and how a pattern of such steps is matched against the
 * location of one element.
 */
#include "util/xml/path.h"

#include <typeinfo>

#include <gtest/gtest.h>

namespace dorv::util::xml {
namespace {

TEST(Path, ParsesSteps) {
    // Writing back is not a plain round trip: "A/B/" gains a leading slash and loses its trailing
    // one, and what follows "]" within a step is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"/", ""}, {"A/B/", "/A/B"}, {"/A[2]x/@id", "/A[2]/@id"}, {"//C", "///C"}, {"A]B[1", "/A]B[1"}};
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(toPathText(parsePath(text)), written);
    }
    EXPECT_THROW(parsePath("A[x]"), std::bad_cast);
}

TEST(Path, MatchesALocation) {
    const Path location = parsePath("/A[1]/B[2]/C[1]");
    const std::pair<const char*, PathMatch> cases[] = {
        {"/A/B[2]/C", PathMatch::FULL}, {"/A/B", PathMatch::INSIDE}, {"/A/B[1]", PathMatch::NONE},
        {"/A[0]", PathMatch::NONE},     {"/a", PathMatch::NONE},     {"/A/B/@C", PathMatch::NONE},
        {"/A/B/C/D", PathMatch::NONE},  {"//C", PathMatch::FULL},    {"//A//B//C", PathMatch::FULL},
        {"//B", PathMatch::INSIDE},     {"/A//", PathMatch::FULL},   {"/A/B/C//", PathMatch::NONE},
        {"//C//B", PathMatch::NONE},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(matchPath(parsePath(pattern), location), expected) << pattern;
    }
}

TEST(Path, ManyGapsDoNotExplode) {
    // No step is named B, so no early success cuts the search short; trying each way to spread the
    // gaps over 200 steps would not finish.
    EXPECT_EQ(matchPath(parsePath(std::string(60, '/') + "B"), Path(200, {.name = "A"})), PathMatch::NONE);
}

}  // namespace
}  // namespace dorv::util::xml

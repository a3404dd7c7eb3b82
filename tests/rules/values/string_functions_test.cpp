#include "rules/values/string_functions.h"

#include <climits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

using testing::ElementsAre;

TEST(StringFunctions, SplitAndJoinKeepEmptyPieces) {
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(joinChar({"", "a", "", "b", ""}, ','), ",a,,b,");
    EXPECT_EQ(join({}, ", "), "");

    std::vector<std::string> pieces{"x"};
    split("", ',', pieces);
    EXPECT_THAT(pieces, ElementsAre("x", ""));
    EXPECT_THAT(splitListe("", ','), ElementsAre());
}

TEST(StringFunctions, ReplaceDoesNotSearchTheReplacement) {
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(replaceAll("x", "", "y"), "x");
    EXPECT_EQ(ersetzeUmlaute("Fläche Maße-2 ÄÖÜöüé"_l9), "Flaeche_Masse_2_AeOeUeoeue_");
}

TEST(StringFunctions, TrimsWhiteSpace) {
    EXPECT_EQ(trim(" \ta b\t", " \t"), "a b");
    EXPECT_EQ(trim("  ", " "), "");
    EXPECT_EQ(trimRechts("  ", " "), "  ");
    for (const char* blank : {"", " \t ", " \t\n\r\n\t "}) {
        EXPECT_TRUE(istLeerraum(blank)) << blank;
    }
    for (const char* other : {"\t \t", " x ", "\xE4"}) {
        EXPECT_FALSE(istLeerraum(other)) << other;
    }
}

TEST(StringFunctions, NeverReadsBeyondTheText) {
    EXPECT_FALSE(beginntMitLeerzeichen(""));
    EXPECT_FALSE(endetMitLeerzeichen(""));
    EXPECT_TRUE(istGleichAb("abc", "bc", 1, 9));
    EXPECT_FALSE(istGleichAb("abc", "", 4, 1));
}

TEST(StringFunctions, ReadsIntegers) {
    const std::tuple<const char*, long, std::optional<int>> cases[] = {
        {"+012", 12, 12},
        {"-2147483648", INT_MIN, INT_MIN},
        {"2147483648", INT_MAX, std::nullopt},
        {"-99999999999999999999", INT_MIN, std::nullopt},
        {" \t-12abc", -12, std::nullopt},
        {"1 ", 1, std::nullopt},
        {"+-1", 0, std::nullopt},
        {"", 0, std::nullopt},
    };
    for (const auto& [text, leading, whole] : cases) {
        EXPECT_EQ(toLong(text), leading) << text;
        EXPECT_EQ(leseInt(text), whole) << text;
    }

    std::vector<int> numbers{0};
    parseIntListe("1,-2", numbers);
    EXPECT_THAT(numbers, ElementsAre(0, 1, -2));
    EXPECT_THROW(parseIntListe("1,,3", numbers), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace mirdakrules_25_0

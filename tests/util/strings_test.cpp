/*
 * Byte strings are trimmed, searched, cut, split, filtered and padded without regard to the
 * locale. Texts with umlauts are given in Latin-9, one byte per character. Functions that return a
 * new string are tested on literals; those that change their argument need a variable, whose
 * remainder is checked as well.
 */
#include "util/strings.h"

#include <gmock/gmock.h>

#include "util/latin9.h"

namespace dorv::util {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

constexpr auto NOT_FOUND = std::string::npos;

TEST(Strings, TrimsEitherEnd) {
    EXPECT_EQ(trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(trim("\t\t"), "");
    EXPECT_EQ(trimLeft("00100", "0"), "100");
    EXPECT_EQ(trimRight("00100", "0"), "001");
    // The pair is copied because trimInPlace changes its argument.
    for (auto [text, expected] : {std::pair<std::string, std::string>{" a b ", "a b"}, {"  ", ""}}) {
        EXPECT_EQ(trimInPlace(text), expected);
    }
}

// The signs next to A, Z, a and z in ASCII catch a range that is off by one. Comparison treats
// bytes as unsigned, so ä sorts after z.
TEST(Strings, MapsTheCaseOfAsciiLettersOnly) {
    EXPECT_EQ(toLower("@AZ[Ä"_l9), "@az[Ä"_l9);
    EXPECT_EQ(toUpper("`az{ä"_l9), "`AZ{ä"_l9);
    EXPECT_EQ(compareIgnoreCase("Abc", "aBC"), 0);
    EXPECT_LT(compareIgnoreCase("a", "B"), 0);
    EXPECT_GT(compareIgnoreCase("ä"_l9, "z"), 0);
}

// The whole match must end within the limit: "bc" at 1 needs 3 bytes. A zero byte ends the search
// even inside a longer view.
TEST(Strings, IndexOfStaysWithinTheLimit) {
    EXPECT_EQ(indexOf("abcabc", "bc", 2), -1);
    EXPECT_EQ(indexOf("abcabc", "bc", 3), 1);
    EXPECT_EQ(indexOf("a\0bc"sv, "bc", 9), -1);
    EXPECT_EQ(indexOf("abc", "", 1), 0);
    EXPECT_EQ(indexOf("abc", "", 0), -1);
}

TEST(Strings, FindsBytesThatADeclarationMayNotHold) {
    EXPECT_EQ(findFirstNotAllowedChar("ab\n", false), 2);
    EXPECT_EQ(findFirstNotAllowedChar(" ~\t\r\n¡ä€ÿ"_l9, true), NOT_FOUND);
    // The loop also visits the literal's terminating zero, so that byte is tested too.
    for (const char byte : "\x1F\x7F\x80\xA0") {
        EXPECT_EQ(findFirstNotAllowedChar(std::string{'a', byte}, true), 1) << int{byte};
    }
}

TEST(Strings, RecognisesByteOrderMarksWithoutReadingPastTheEnd) {
    for (const char* text :
         {"\xEF\xBB\xBF<", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "+/v8", "+/v/", "\xDD\x73\x66\x73"}) {
        EXPECT_TRUE(hasByteOrderMark(text));
    }
    for (const char* text : {"", "\xEF\xBB", "+/v", "+/v7", "<?xml"}) {
        EXPECT_FALSE(hasByteOrderMark(text));
    }
    EXPECT_FALSE(hasByteOrderMark(nullptr));
}

// Without the separator each function returns the whole text.
TEST(Strings, TakesSubstringsAtSeparators) {
    const struct {
        std::string (*function)(std::string_view, std::string_view);
        const char* expected;
    } cases[] = {
        {substringBefore, "a"}, {substringFrom, "::b::c"}, {substringBeforeLast, "a::b"}, {substringAfterLast, "c"}};
    for (const auto& [function, expected] : cases) {
        EXPECT_EQ(function("a::b::c", "::"), expected);
        EXPECT_EQ(function("a:b", "::"), "a:b");
    }
    EXPECT_EQ(substringAfterLast("abc", ""), "abc");
}

// Every step works on what the last one left: after "05" and "56" are cut, "03.2015 12:34"
// remains. A missing separator, or a count beyond the length, takes everything.
TEST(Strings, CuttingLeavesTheRemainder) {
    std::string text = "05.03.2015 12:34:56";
    EXPECT_EQ(cutFirst(text, '.'), "05");
    EXPECT_EQ(cutLast(text, ':'), "56");
    EXPECT_EQ(cutLeft(text, 3), "03.");
    EXPECT_EQ(cutRight(text, 3), ":34");
    EXPECT_EQ(cutLast(text, ':'), "2015 12");
    EXPECT_EQ(text, "");

    text = "1212";
    EXPECT_EQ(cutRight(text, 2), "12");
    EXPECT_EQ(cutRight(text, 9), "12");
    EXPECT_EQ(text, "");
}

TEST(Strings, SplittingKeepsEmptyPieces) {
    // Each character of the second argument is a separator of its own.
    EXPECT_THAT(split("a;,b;", ";,"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ";"), ElementsAre(""));

    std::string text = "a==b==c";
    std::string after;
    // The input is also the first output, so the function must cope with overwriting its own
    // source.
    splitAtFirst(text, "==", text, after);
    EXPECT_EQ(text + '|' + after, "a|b==c");
    splitAtFirst("abc", "==", text, after);
    EXPECT_EQ(text + '|' + after, "abc|");
}

// Removing "ab" from "aabb" leaves "ab", which is then removed as well; replacing passes over the
// text once and keeps it.
TEST(Strings, RemovingRescansAndReplacingDoesNot) {
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("aabb", "ab", ""), "ab");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(removeAll("aabb", "ab"), "");
    EXPECT_EQ(removeAll("ababa", "aba"), "ba");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeAll("a-b-c", '-'), "abc");
}

TEST(Strings, FiltersByCharacterClass) {
    EXPECT_EQ(keepAlnum("Größe 1-é"_l9), "Gre1");
    EXPECT_EQ(keepAlnumGerman("Größe 1-é"_l9), "Größe1"_l9);
    // The slash and colon border on the digits in ASCII, and ² does not count as one.
    EXPECT_EQ(extractDigits("9/0:²"_l9), "90");
}

TEST(Strings, PadsAndJoins) {
    EXPECT_EQ(padLeft("7", 3, '0'), "007");
    EXPECT_EQ(padLeft("1234", 3, '0'), "1234");
    EXPECT_EQ(padRight("7", 3, '.'), "7..");
    EXPECT_EQ(ensurePrefix(ensurePrefix("a", "/"), "/"), "/a");
    EXPECT_EQ(ensureSuffix(ensureSuffix("a", "/"), "/"), "a/");
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"a"}), "a");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
}

// The result has five characters, which fits a limit of 4 but not of 3; too long a result is
// dropped whole, not cut.
TEST(Strings, FormatStringAllowsOneByteMoreThanAsked) {
    EXPECT_EQ(formatString(4, "%s%03d", "ab", 7), "ab007");
    EXPECT_EQ(formatString(3, "%s%03d", "ab", 7), "");
}

}  // namespace
}  // namespace dorv::util

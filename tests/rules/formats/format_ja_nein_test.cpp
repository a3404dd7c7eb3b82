/*
 * Tests fields that take a fixed text for yes, or one each for yes and no. The caller may replace
 * these texts for the screen; input is then checked against the replacements and converted back to
 * the internal ones.
 */
#include "rules/formats/format_ja_nein.h"

#include <gmock/gmock.h>

#include "tests/rules/formats/pruefung.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

TEST(FormatJa, TakesOnlyTheYesText) {
    const FormatDefinitionJa format({"X"});
    Pruefung intern;
    EXPECT_EQ(intern.key(format, "X"), "");
    EXPECT_EQ(intern.text(format, "x"),
              "'$F/1.1$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden."_l9);

    Pruefung anzeige(Angaben{{"WertWahr", "ja"}});
    EXPECT_EQ(anzeige.key(format, "ja"), "");
    // Once a replacement is set, the internal text is no longer valid input.
    EXPECT_EQ(anzeige.key(format, "X"), "feldJaFalsch");
    EXPECT_EQ(anzeige.intern(format, "ja"), "X");
    EXPECT_EQ(anzeige.anzeige(format, "X"), "ja");
    EXPECT_EQ(anzeige.intern(format, ""), "");
}

// Only the yes text is replaced, so 22 stays valid for no. The word "null", which a missing
// setting reads as, must not become an accepted answer.
TEST(FormatJaNein, ReplacesEachTextOnItsOwn) {
    const FormatDefinitionJaNein format({"1", "22"});
    EXPECT_EQ(parameter<int>(format, "MinLaenge"), 1);
    EXPECT_EQ(parameter<int>(format, "MaxLaenge"), 2);

    Pruefung pruefung(Angaben{{"WertWahr", "ja"}});
    EXPECT_EQ(pruefung.key(format, "ja"), "");
    EXPECT_EQ(pruefung.key(format, "22"), "");
    EXPECT_EQ(pruefung.key(format, "null"), "feldJaNeinFalsch");
    EXPECT_THAT(pruefung.text(format, "1"), testing::HasSubstr("'ja' (für Ja) oder '22' (für Nein)"_l9));
    EXPECT_EQ(pruefung.intern(format, "ja"), "1");
    EXPECT_EQ(pruefung.anzeige(format, "22"), "22");
}

// Each value may be replaced once only: 2 becomes 1, and applying the no rule afterwards would
// turn it back into 2.
TEST(FormatJaNein, ConvertsSwappedTextsOnlyOnce) {
    const FormatDefinitionJaNein format({"1", "2"});
    const Pruefung pruefung(Angaben{{"WertWahr", "2"}, {"WertFalsch", "1"}});
    EXPECT_EQ(pruefung.intern(format, "2"), "1");
    EXPECT_EQ(pruefung.intern(format, "1"), "2");
    EXPECT_EQ(pruefung.anzeige(format, "1"), "2");
}

}  // namespace
}  // namespace mirdakrules_25_0::test

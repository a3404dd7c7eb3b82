/*
 * Tests text fields, which are restricted by pattern, line breaks and length or by a list of
 * values. A closed list accepts either its internal values or, if the caller asks for it, the
 * display texts at the same positions; an open list merely offers values. Faults in the definition
 * itself surface when the format is built, before a value is checked.
 */
#include "rules/formats/format_string.h"

#include <gmock/gmock.h>

#include "tests/rules/formats/pruefung.h"

namespace mirdakrules_25_0::test {
namespace {

constexpr std::string_view WERTE[] = {"1", "2", "3"};
// Texts belong to values by position. The doubled "mehr" and the fourth text without a value are
// there for the edge cases below.
constexpr std::string_view TEXTE[] = {"eins", "mehr", "mehr", "ohne Wert"};

// The order shows in values with several faults: "1234\nx" breaks all three rules and is reported
// for the pattern, "1234\n5" matches it and is reported for the line break, not for its 6
// characters. The pattern has to admit line breaks, or the second check would never be reached.
TEST(FormatString, TestsPatternThenLineBreaksThenLength) {
    const FormatDefinitionString format(StringParameter{
        .minLaenge = 2, .maxLaenge = 4, .muster = "[0-9\r\n]+", .fehlertext = "'$Feld$': nicht $Feld.Wert$."});
    Pruefung pruefung;
    EXPECT_EQ(pruefung.key(format, "12"), "");
    EXPECT_EQ(pruefung.key(format, "1234"), "");
    EXPECT_EQ(pruefung.key(format, "1234\nx"), "stringFalschesMuster");
    EXPECT_EQ(pruefung.text(format, "12x"), "'$F/1.1$': nicht 12x.");
    EXPECT_EQ(pruefung.key(format, "1234\n5"), "stringMitNewline");
    EXPECT_EQ(pruefung.key(format, "1\r2"), "stringMitNewline");
    EXPECT_EQ(pruefung.text(format, "1"), "Das Feld '$F/1.1$' muss mindestens 2 Zeichen enthalten.");
    EXPECT_EQ(pruefung.text(format, "12345"), "Das Feld '$F/1.1$' darf maximal 4 Zeichen enthalten.");
    EXPECT_EQ(pruefung.key(FormatDefinitionString(StringParameter{.zeilenumbruch = true}), "a\nb"), "");
}

TEST(FormatString, RefusesAMalformedPatternWhenBuilt) {
    EXPECT_THROW(FormatDefinitionString(StringParameter{.muster = "("}), std::runtime_error);
}

TEST(FormatString, ClosedListTakesValuesOrDisplayTexts) {
    const FormatDefinitionString liste(EnumerationParameter{"Falsch.", WERTE, TEXTE});
    Pruefung intern;
    EXPECT_EQ(intern.key(liste, "2"), "");
    EXPECT_EQ(intern.key(liste, "eins"), "stringFalschesMuster");
    EXPECT_EQ(intern.anzeige(liste, "1"), "1");

    Pruefung anzeige(Angaben{{"KonvertiereEnumerationen", "j"}});
    EXPECT_EQ(anzeige.key(liste, "eins"), "");
    EXPECT_EQ(anzeige.text(liste, "1"), "Falsch.");
    EXPECT_EQ(anzeige.key(liste, "ohne Wert"), "stringFalschesMuster");
    // Two values share this text, and the first one wins; 3 is shown as "mehr" but comes back as
    // 2.
    EXPECT_EQ(anzeige.intern(liste, "mehr"), "2");
    EXPECT_EQ(anzeige.anzeige(liste, "3"), "mehr");
    EXPECT_EQ(anzeige.anzeige(liste, "4"), "4");

    const FormatDefinitionString ohneTexte(EnumerationParameter{"Falsch.", WERTE});
    // A list without texts keeps accepting its values even when conversion is on.
    EXPECT_EQ(anzeige.key(ohneTexte, "1"), "");
    EXPECT_EQ(anzeige.anzeige(ohneTexte, "1"), "1");
    // Four values with three texts: the last value has no partner, which is refused at
    // construction.
    EXPECT_THROW(FormatDefinitionString(EnumerationParameter{"Falsch.", TEXTE, WERTE}), std::out_of_range);
}

// The listed values are suggestions: "abc" is not among them and passes, and only the maximum of 3
// characters limits the input.
TEST(FormatString, OpenListTakesAnyShortText) {
    const FormatDefinitionString liste(OffeneEnumerationParameter{3, WERTE});
    Pruefung pruefung;
    EXPECT_EQ(pruefung.key(liste, "abc"), "");
    EXPECT_EQ(pruefung.key(liste, "abcd"), "stringZuLang");
    EXPECT_THAT(parameter<std::vector<std::string>>(liste, "EnumerationWerte"), testing::ElementsAre("1", "2", "3"));
    EXPECT_EQ(parameter<int>(liste, "MinLaenge"), 1);
}

TEST(FormatString, KeepsEnforcedAndReportedLengthsApart) {
    const FormatDefinitionString format(StringParameter{.maxLaenge = 999, .minLaengeMeta = 6, .maxLaengeMeta = 7});
    EXPECT_EQ(parameter<long>(format, "MinLaenge"), 1);
    EXPECT_EQ(parameter<int>(format, "MaxLaenge"), 999);
    EXPECT_EQ(format.getMinLaengeMeta(), 6);
    EXPECT_EQ(format.getMaxLaengeMeta(), 7);
    EXPECT_TRUE(format.getWert("Muster").empty());
    EXPECT_TRUE(format.getWert("Fehlertext").empty());
    // Eight characters exceed the reported maximum of 7 but not the enforced 999, so the value
    // passes.
    EXPECT_EQ(Pruefung().key(format, "12345678"), "");
}

}  // namespace
}  // namespace mirdakrules_25_0::test

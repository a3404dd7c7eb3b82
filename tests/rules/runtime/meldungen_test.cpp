/*
 * Checks how the runtime words its messages and where they go. Placeholders in a text are resolved
 * against the field of the finding, findings reach the sink under the rule set last, and a skipped
 * rule leaves only a log line. That is why setAktuelleRegel comes before the calls that report
 * something.
 */
#include <gmock/gmock.h>

#include "tests/rules/runtime/test_laufzeit.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

TEST(Meldungen, ResolvePlaceholders) {
    TestLaufzeit lauf({"PBetrag@7@1@4=1,50"});
    lauf->setAktuelleRegel("/Partner/R1", 0, true);
    // The field has the indices 1 and 4, so $#0$ gives 1, $#1 gives 4 and $#+1$ gives 5. A result
    // below zero becomes 0, and 4 + 2147483647 must not overflow 32 bits. Unknown or incomplete
    // index placeholders vanish, while an absent amount reads as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"ohne", "ohne"},
        {"x$$y", "x$y"},
        {"Zeile $#1", "Zeile 4"},
        {"$ #0 $/$#+1$/$#-9$", "1/5/0"},
        {"$#+2147483647$", "2147483651"},
        {"[$#2$$#x$$#+$]", "[]"},
        {"$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Lebenspartner(in) A"},
        {"in $PSumme@e@1@1$.", "in $/Partner/PSumme/1.1@7$."},
        {"$PBetrag@e@e@e.Wert$ statt $PSumme@e@1@1.Wert$", "1,50 statt 0"},
        {"[$PBetrag.Wert$]", "[0]"},
        {"$PBetrag$", "$/Partner/PBetrag/1.1$"},
    };
    for (const auto& [text, erwartet] : cases) {
        EXPECT_EQ(lauf->ersetzePlatzhalter(id("PBetrag@1@1@4"), text), erwartet);
    }
    EXPECT_EQ(lauf->ersetzePlatzhalter(id("PBetrag@1@3@4"), "[$#LfdNr.AnlageNBez$]"), "[]");
}

TEST(Meldungen, GoToTheSinkUnderTheCurrentRule) {
    TestLaufzeit lauf({"PName@7@1@1=A"});
    lauf->setAktuelleRegel("/Partner/R1", 0, true);
    lauf->fuegeFehlerEin("PBetrag", {1, 1, 3}, "1", "Text");
    // The last argument decides between error and hint: true above gives an error, false here a
    // hint, even for an exception.
    lauf->setAktuelleRegel("/Partner/R2", 1, false);
    lauf->fuegeAusnahmeEin(id("PName@1@1@1"), "2", std::runtime_error("kaputt"));

    // The position {1, 1, 3} names the first participant, which the data know as 7, whereas a
    // ready identifier keeps its 1.
    ASSERT_THAT(lauf.sink.summary(), testing::ElementsAre("1 /Partner/PBetrag@7@1@3", "2 /Partner/PName@1@1@1"));
    EXPECT_TRUE(lauf.sink.findings[0].isError);
    EXPECT_FALSE(lauf.sink.findings[1].isError);
    EXPECT_EQ(lauf.sink.findings[1].rule, "/Partner/R2");
    EXPECT_EQ(lauf.sink.findings[1].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt"_l9);
    EXPECT_THAT(lauf.log.lines, testing::IsSupersetOf({"debug: Fuege Fehler ein", "debug: Fuege Hinweis ein"}));
}

TEST(Meldungen, ARuleThatNeedsTheIndexFieldsSaysWhyItIsSkipped) {
    TestTabellen tabellen;
    tabellen.usbIndexFelderNamen = {"PName"};
    // The tables are passed by value, so the second runtime below starts from the same ones.
    EXPECT_TRUE(TestLaufzeit({"PName@7@1@1=1"}, tabellen)->sindUsbIndexFelderGueltig());

    TestLaufzeit lauf({"PSumme@7@1@1=1"}, tabellen);
    lauf->setAktuelleRegel("R", 0, true);
    EXPECT_FALSE(lauf->sindUsbIndexFelderGueltig());
    // Exactly one line is expected, so a second log entry would fail the test as well.
    EXPECT_THAT(lauf.log.lines, testing::ElementsAre(testing::StartsWith(
                                    "info: Regel <R> wird nicht ausgewertet. Regel wird nicht ausgewertet, da")));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

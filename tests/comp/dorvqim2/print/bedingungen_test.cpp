/*
 * Checks the printing conditions against a print state built by hand: a test puts a data field,
 * variables or both in place, evaluates a group of conditions and compares their answers as a
 * string of digits. The field conditions combine the service's current field with the last
 * Sachbereich in the global store, while those about recipient and stamp depend on exported
 * variables. Service, store and log are shared within a test, so what one step sets is still there
 * for the next.
 */
#include "comp/dorvqim2/print/expressions/feld_bedingungen.h"
#include "comp/dorvqim2/print/expressions/versand_bedingungen.h"
#include "host/print2/exceptions.h"
#include "tests/support/print_fixture.h"

namespace dorv::print2::test {
namespace {

using testing::Each;
using testing::ElementsAre;

using Bedingungen = PrintFixture;

/// One digit for each condition.
template <class... Conditions>
std::string evaluate(FormatState& state) {
    // The braced list evaluates the pack from left to right, so the nth digit belongs to the nth
    // template argument, and reordering the lists below changes the expected strings. "0110" means
    // that only the second and third conditions hold.
    return {(Conditions().evaluate(&state, nullptr) ? '1' : '0')...};
}

const auto evaluateWithoutUsb =
    evaluate<Bedingung_hatKennzahl_istSachbereichswechsel, Bedingung_hatKennzahl_keinSachbereichswechsel,
             Bedingung_hatMZI_1, Bedingung_hatMZI_1_istSachbereichswechsel>;
const auto evaluateWithUsb =
    evaluate<Bedingung_hatUSB, Bedingung_hatUSB_hatKennzahl, Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>;
const auto evaluateRecipient = evaluate<Bedingung_fuerFABestimmt, Bedingung_nichtFuerFABestimmt>;

TEST_F(Bedingungen, AskAboutTheCurrentField) {
    // With Sachbereich "55" and no last one stored, row one counts as a change and gives 1011.
    // Once "55" is the last one, both change digits drop to 0 and the no-change digit rises,
    // giving 0110. Row five has no Sachbereich at all, which counts as no change even after "40".
    const struct {
        DataField::Content field;
        bool ofParticipant;
        const char* lastArea;
        const char* expected;
    } cases[] = {
        {{.kennzahl = "100", .sachbereich = "55", .mzi = 1}, true, nullptr, "1011 111"},
        {{.kennzahl = "100", .sachbereich = "55", .mzi = 1}, true, "55", "0110 110"},
        {{.kennzahl = "100", .sachbereich = "55", .mzi = 1}, false, "40", "1011 000"},
        {{.kennzahl = "100", .sachbereich = "55", .mzi = 2}, true, "40", "1000 110"},
        {{.kennzahl = "100", .mzi = 1}, true, "40", "0110 110"},
        {{.sachbereich = "55", .mzi = 1}, true, "40", "0011 101"},
        {{.sachbereich = "55"}, true, "55", "0000 100"},
    };
    for (const auto& c : cases) {
        if (c.lastArea) {
            // Nothing clears this variable between rows, so the row without a last Sachbereich has
            // to stay first.
            global->setStringVariable(CONTEXT_KEY_LETZTER_SB, c.lastArea);
        }
        const char* property = c.ofParticipant ? DataItemSetDORVData2::PROPERTY_UNTERSACHBEREICH : "other";
        service->setCurrentDataField(itemField(c.field, {{property, 7}}));
        EXPECT_EQ(evaluateWithoutUsb(state) + " " + evaluateWithUsb(state), c.expected) << &c - cases;
    }
}

TEST_F(Bedingungen, OnlyThoseAboutTheParticipantThrowOnAFieldWithoutItem) {
    // A null field and a field without an item must behave alike: the first group answers no, the
    // other three throw.
    for (const DataFieldPtr& field : {DataFieldPtr(), DataFieldPtr(new DataField({}))}) {
        service->setCurrentDataField(field);
        EXPECT_EQ(evaluateWithoutUsb(state), "0000");
        EXPECT_THROW(evaluate<Bedingung_hatUSB>(state), IllegalStateException);
        EXPECT_THROW(evaluate<Bedingung_hatUSB_hatKennzahl>(state), IllegalStateException);
        EXPECT_THROW(evaluate<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(state), IllegalStateException);
    }
}

TEST_F(Bedingungen, LogTheirReasonsUpToTheFirstNo) {
    log.lowestLevel = qim2::LEVEL_DEBUG;
    global->setStringVariable(CONTEXT_KEY_LETZTER_SB, "55");
    // Mzi 1 passes and is logged, then the equal Sachbereich gives the first no, so the
    // participant check after it leaves no line.
    service->setCurrentDataField(itemField({.sachbereich = "55", .mzi = 1}));
    evaluate<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(state);
    EXPECT_THAT(log.lines, ElementsAre("1 Mzi ist 1", "1 Letzter Sachbereich ist=55"));
}

TEST_F(Bedingungen, AreFalseWithoutServiceOrStore) {
    removeService();
    // Four, three and two digits make nine. Both recipient answers are 0 here, so "not for" is not
    // simply the negation of "for".
    EXPECT_EQ(evaluateWithoutUsb(state) + evaluateWithUsb(state) + evaluateRecipient(state), "000000000");
    EXPECT_THAT(log.lines, Each("4 Kann Service DataSetServiceDORVData zum Zugriff auf DORVData nicht auffinden - "
                                "Bedingung wird ignoriert"));
    FormatState bare(nullptr);
    EXPECT_EQ(evaluate<Bedingung_mitSendAuthVersendet>(bare), "0");
    EXPECT_EQ(log.lines.back(),
              "4 Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - Bedingung wird ignoriert!");
}

TEST(Recipient, FollowsFromOperatingModePrintModeAndSignature) {
    // The answers are "for" and "not for" the tax office: as a client, in an unknown mode, in none, on a server.
    const struct {
        // Without a print mode, "ja" still settles the client's answer as 01, but "nein" leaves it
        // at 00. The comparison is case sensitive: in mode 2, "Ja" gives 10 like an unsigned case,
        // not 01.
        std::optional<int> printMode;
        const char* signature;
        const char* expected;
        std::size_t clientLogLines;
    } cases[] = {
        {1, "nein", "01 11 11 00 ", 0},  {1, nullptr, "01 11 11 00 ", 1},  {2, "ja", "01 11 11 00 ", 0},
        {2, "Ja", "10 10 10 00 ", 0},    {2, nullptr, "00 10 10 00 ", 2},  {{}, "ja", "01 11 11 00 ", 1},
        {{}, "nein", "00 10 10 00 ", 1}, {{}, nullptr, "00 10 10 00 ", 2},
    };
    for (const auto& c : cases) {
        std::string answers;
        for (const std::string mode : {"client", "unbekannt", "", "server"}) {
            // A new harness for each mode keeps variables and log lines of the previous one out of
            // the counts below.
            PrintHarness h;
            if (!mode.empty()) {
                h.global->setStringVariable("export.dorvprint.betriebsmodus", mode);
            }
            if (c.printMode) {
                h.global->setIntVariable(DORVPRINT2_CONTEXT_PRINT_MODE, *c.printMode);
            }
            if (c.signature) {
                h.global->setStringVariable("export.steuerfall.istSigniert", c.signature);
            }
            answers += evaluateRecipient(h.state) + " ";
            // A server logs nothing. Any mode other than client and server adds two lines to the
            // client's count, so the last row expects 2, 4, 4 and 0.
            EXPECT_EQ(h.log.lines.size(), mode == "server" ? 0 : c.clientLogLines + (mode == "client" ? 0 : 2));
        }
        EXPECT_EQ(answers, c.expected) << &c - cases;
    }
}

TEST_F(Bedingungen, TheStampNeedsASignatureAndAnyDate) {
    const auto stamp = evaluate<Bedingung_mitSendAuthVersendet>;
    global->setStringVariable("export.steuerfall.istSigniert", "ja");
    EXPECT_EQ(stamp(state), "0");
    // The date's presence counts, not its text: even an empty one turns the answer to 1.
    global->setStringVariable("export.meta.datenuebermittlung.datum", "");
    EXPECT_EQ(stamp(state), "1");
    global->setStringVariable("export.steuerfall.istSigniert", "nein");
    EXPECT_EQ(stamp(state), "0");
}

}  // namespace
}  // namespace dorv::print2::test

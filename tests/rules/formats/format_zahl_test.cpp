/*
 * Checks numbers and money amounts against sets of ZahlParameter and compares the reported key,
 * the message text, the converted value and the parameters read back. The constants at the top
 * describe the formats; tables of Fall pair them with a value and an expected result, and Pruefung
 * runs each pair. Since a check reports a single fault, many rows break several rules at once and
 * so fix the order in which the rules are tested. Other tests cover exact comparison of very long
 * numbers, the caller's decimal separator and bounds that cannot be read.
 */
#include "rules/formats/format_zahl.h"

#include <gmock/gmock.h>

#include "tests/rules/formats/pruefung.h"
#include "tests/support/allocation_counter.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::HasSubstr;

// Builds an amount format whose variants differ only in whether a minus sign and a zero are
// allowed. The 16 in maxLaengeMeta matches sign, 12 digits, separator and 2 digits; the 4 matches
// 0,00. ReportsItsParameters reads the 16 back as MaxLaenge.
constexpr ZahlParameter betrag(bool vorzeichen, bool nullErlaubt) {
    return {.vorzeichen = vorzeichen,
            .nullErlaubt = nullErlaubt,
            .vorkommastellen = 12,
            .nachkommastellen = 2,
            .maxNachkommastellen = 2,
            .minLaengeMeta = 4,
            .maxLaengeMeta = 16,
            .geldBetrag = true};
}

constexpr ZahlParameter BETRAG = betrag(true, true);
constexpr ZahlParameter NICHT_NEGATIV = betrag(false, true);
constexpr ZahlParameter NICHT_NULL = betrag(true, false);
constexpr ZahlParameter POSITIV = betrag(false, false);
// The bound is written with a dot although checked values use a comma by default. The maximum
// length of 9 is 6 digits, the separator and 2 digits.
constexpr ZahlParameter BEGRENZT{.nullErlaubt = true,
                                 .vorkommastellen = 6,
                                 .nachkommastellen = 2,
                                 .maxNachkommastellen = 2,
                                 .minLaenge = 4,
                                 .maxLaenge = 9,
                                 .geldBetrag = true,
                                 .maxWert = "200000.00"};
constexpr ZahlParameter VOLLE_EURO{.vorzeichen = true, .vorkommastellen = 3, .nachkommastellen = 0, .geldBetrag = true};
constexpr ZahlParameter GANZZAHL{.vorkommastellen = 3, .nachkommastellen = 0};
constexpr ZahlParameter DREI_STELLEN{.vorzeichen = true, .vorkommastellen = 0, .nachkommastellen = 3};
// Leaves nachkommastellen unset, so the number of decimals may vary from 0 to 2. The length limits
// count the separator: 1,25 has the full 4 characters.
constexpr ZahlParameter BIS_ZWEI_STELLEN{.maxNachkommastellen = 2, .minLaenge = 2, .maxLaenge = 4};
// Sets no limit on the digits before the separator, so very long values get as far as the
// comparison with the bounds. One bound uses a comma and the other a dot; both are read.
constexpr ZahlParameter INTERVALL{.vorzeichen = true,
                                  .nullErlaubt = true,
                                  .fuehrendeNullen = true,
                                  .maxLaenge = 99,
                                  .minWert = "-10,5",
                                  .maxWert = "20.25"};

struct Fall {
    ZahlParameter format;
    std::string wert;
    // Holds the key in ReportsTheFirstFault, empty for a valid value, but only a fragment of the
    // message in WordsTheMessageForTheKindOfNumber.
    std::string erwartet;
};

TEST(FormatZahl, ReportsTheFirstFault) {
    // Rows with several faults fix the precedence. Invalid characters come before the plus sign
    // (+5.00), a forbidden minus before the missing separator (-5), and a forbidden zero before
    // its sign or leading zeros (-0 and 00,00). The two overlong amounts are both 17 characters,
    // so plain length cannot separate them: 14 digits before the separator give stelligkeitZuLang,
    // 13 give zahlZuvieleVorkommastellen. With vorkommastellen 0 a single 0 before the separator
    // is still accepted. Bounds compare by value: 99999,99 lies below 200000.00 although its text
    // sorts higher, and -010,500 equals -10,5.
    const Fall faelle[] = {
        {BETRAG, "-123456789012,34", ""},
        {BETRAG, "0,00", ""},
        {BETRAG, "0,50", ""},
        {BETRAG, "+5,00", "zahlMitPlus"},
        {BETRAG, "+5.00", "zahlHatUngueltigeZeichen"},
        {BETRAG, "1.000,00", "zahlHatUngueltigeZeichen"},
        {BETRAG, "5,", "zahlHatUngueltigeZeichen"},
        {BETRAG, ",50", "zahlHatUngueltigeZeichen"},
        {BETRAG, "1,2,3", "zahlHatUngueltigeZeichen"},
        {BETRAG, "-", "zahlHatUngueltigeZeichen"},
        {BETRAG, "", "zahlHatUngueltigeZeichen"},
        {BETRAG, "12345678901234,00", "stelligkeitZuLang"},
        {BETRAG, "-1234567890123,00", "zahlZuvieleVorkommastellen"},
        {BETRAG, "-0,00", "zahlNullEnthaeltVorzeichen"},
        {BETRAG, "5", "zahlOhneDezimalTrenner"},
        {BETRAG, "5,5", "zahlFalscheAnzahlNachkommastellen"},
        {BETRAG, "5,555", "zahlFalscheAnzahlNachkommastellen"},
        {BETRAG, "-05,00", "zahlHatFuehrendeNullen"},
        {NICHT_NEGATIV, "-5", "zahlMitVorzeichen"},
        {NICHT_NEGATIV, "-0,00", "zahlMitVorzeichen"},
        {NICHT_NULL, "-0,00", "zahlIstNull"},
        {POSITIV, "-0", "zahlIstNull"},
        {POSITIV, "00,00", "zahlIstNull"},
        {POSITIV, "0,01", ""},
        {BEGRENZT, "200000,00", ""},
        {BEGRENZT, "99999,99", ""},
        {BEGRENZT, "200000,01", "zahlZuGross"},
        {GANZZAHL, "-0", "zahlMitVorzeichen"},
        {GANZZAHL, "1,0", "zahlHatDezimalTrenner"},
        {DREI_STELLEN, "-0,125", ""},
        {DREI_STELLEN, "0,12", "zahlFalscheAnzahlNachkommastellen"},
        {DREI_STELLEN, "1,125", "zahlZuvieleVorkommastellen"},
        {BIS_ZWEI_STELLEN, "12", ""},
        {BIS_ZWEI_STELLEN, "1,25", ""},
        {BIS_ZWEI_STELLEN, "1,255", "zahlFalscheAnzahlNachkommastellen"},
        {BIS_ZWEI_STELLEN, "1", "zahlZuKurz"},
        {BIS_ZWEI_STELLEN, "12,25", "zahlZuLang"},
        {INTERVALL, "-010,500", ""},
        {INTERVALL, "-9,9", ""},
        {INTERVALL, "0020,250", ""},
        {INTERVALL, "-10,51", "zahlZuKlein"},
        {INTERVALL, "20,3", "zahlZuGross"},
    };
    Pruefung pruefung;
    for (const Fall& fall : faelle) {
        // One Pruefung can serve all rows because key clears the earlier findings first.
        EXPECT_EQ(pruefung.key(FormatDefinitionZahl(fall.format), fall.wert), fall.erwartet) << fall.wert;
    }
}

TEST(FormatZahl, AcceptsAnAmountWithoutAllocating) {
    const FormatDefinitionZahl betrag(BETRAG);
    const FormatDefinitionZahl begrenzt(BEGRENZT);
    Pruefung pruefung;
    // Counting starts after the formats and the context's owner are built, so only the checks are
    // measured. They call check directly because key also returns a std::string. The value
    // 199999,99 has as many digits as its bound, so the comparison has to look at the digits
    // themselves.
    const AllocationCounter allocations;
    EXPECT_EQ(betrag.check(pruefung.kontext("-123456789012,34"), nullptr), FORMAL_GUELTIG);
    EXPECT_EQ(begrenzt.check(pruefung.kontext("199999,99"), nullptr), FORMAL_GUELTIG);
    EXPECT_EQ(allocations.count(), 0);
}

// Values are chosen to expose fixed-width arithmetic. In cents the first amount is 2^63, one more
// than a signed 64-bit integer holds. The number 18446744073709551617 is 2^64 + 1 and would wrap
// to 1, inside the interval. The last two values differ from 20.25 by far less than a double can
// resolve, yet one must fail and the other pass.
TEST(FormatZahl, JudgesValuesBeyond64Bits) {
    Pruefung pruefung;
    EXPECT_EQ(pruefung.text(FormatDefinitionZahl(BEGRENZT), "92233720368547758,08"),
              "Das Feld '$F/1.1$' darf maximal 6 Vorkommastellen enthalten.");
    const FormatDefinitionZahl intervall(INTERVALL);
    EXPECT_EQ(pruefung.key(intervall, "18446744073709551617"), "zahlZuGross");
    EXPECT_EQ(pruefung.key(intervall, "-18446744073709551617"), "zahlZuKlein");
    EXPECT_EQ(pruefung.key(intervall, "20,25000000000000000000000001"), "zahlZuGross");
    EXPECT_EQ(pruefung.key(intervall, "20,24999999999999999999999999"), "");
}

TEST(FormatZahl, WordsTheMessageForTheKindOfNumber) {
    // Wording depends on the format as well as on the fault: the pattern '-0,00' is offered only
    // where a sign is allowed, and a format with a variable number of decimals names the range 0
    // to 2. Bounds appear as they were written, so 200000.00 keeps its dot and -10,5 its comma.
    const Fall faelle[] = {
        {BETRAG, "5",
         "Feld '$F/1.1$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zulässig."_l9},
        {POSITIV, "5", "vom Format '0,00' mit genau 2"},
        {BETRAG, "+5,00", "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingetragen"_l9},
        {BETRAG, "-0,00", "ohne Vorzeichen eingegeben"},
        {BETRAG, "12345678901234,00", "maximal 15 Stellen umfassen"},
        {BETRAG, "1234567890123,00", "maximal 12 Vorkommastellen und ein negatives Vorzeichen"},
        {POSITIV, "0,00", "muss größer als 0"_l9},
        {NICHT_NULL, "0,00", "muss ungleich 0"},
        {BEGRENZT, "200000,01", "kleiner oder gleich 200000.00 sein"},
        {VOLLE_EURO, "1,00", "Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."_l9},
        {GANZZAHL, "x", "nur einen ganzzahligen Wert"},
        {GANZZAHL, "1234", "maximal 3 Stellen enthalten"},
        {DREI_STELLEN, "0", "vom Format '0,000' oder '-0,000' mit genau 3 Nachkommastellen"},
        {BIS_ZWEI_STELLEN, "x", "eine Zahl mit 0 bis 2 Nachkommastellen"},
        {BIS_ZWEI_STELLEN, "1", "mindestens 2 Zeichen"},
        {BIS_ZWEI_STELLEN, "12345", "maximal 4 Zeichen"},
        {INTERVALL, "x", "muss eine Zahl sein."},
        {INTERVALL, "-11", "oder gleich -10,5 sein"},
    };
    Pruefung pruefung;
    for (const Fall& fall : faelle) {
        EXPECT_THAT(pruefung.text(FormatDefinitionZahl(fall.format), fall.wert), HasSubstr(fall.erwartet));
    }
}

// With a dot as separator the comma becomes the invalid character, and the message swaps both. The
// internal form keeps the comma, so 1.50 is stored as 1,50 and shown as 1.50 again. Without that
// setting the text 1.50 passes through intern unchanged.
TEST(FormatZahl, FollowsTheCallersSeparator) {
    const FormatDefinitionZahl format(POSITIV);
    const Angaben punkt{{"DezimalTrenner", "."}};
    Pruefung pruefung(punkt);
    EXPECT_EQ(pruefung.key(format, "1.50"), "");
    EXPECT_THAT(pruefung.text(format, "1,50"),
                HasSubstr("'0.00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Kommata"));
    EXPECT_EQ(pruefung.intern(format, "1.50"), "1,50");
    EXPECT_EQ(pruefung.anzeige(format, "1,50"), "1.50");
    EXPECT_EQ(Pruefung().intern(format, "1.50"), "1.50");

    // A description takes the raw settings rather than the options built from them. The amount is
    // described as a bare 0, while three fixed decimals give 0.000 with the caller's separator.
    const DarstellungsInformation info = information(punkt);
    EXPECT_EQ(format.beschreibung(&pruefung.datenart.meta(), &info), "0");
    EXPECT_EQ(FormatDefinitionZahl(DREI_STELLEN).beschreibung(&pruefung.datenart.meta(), &info), "0.000");
}

// A bound may hold one separator and needs digits. It is read in the constructor, so a wrong table
// fails before a value is checked.
TEST(FormatZahl, RefusesABoundThatIsNoNumberWhenBuilt) {
    EXPECT_THROW(FormatDefinitionZahl(ZahlParameter{.maxWert = "200.000,00"}), std::runtime_error);
    EXPECT_THROW(FormatDefinitionZahl(ZahlParameter{.minWert = "-"}), std::runtime_error);
}

// Some answers are derived: Feldtyp of an amount depends on its decimals, and DREI_STELLEN reports
// a maximum of 3 although it sets only the exact count. For a format without either setting,
// Nachkommastellen is 0 but Vorkommastellen is empty.
TEST(FormatZahl, ReportsItsParameters) {
    const FormatDefinitionZahl format(BETRAG);
    EXPECT_EQ(parameter<std::string>(format, "Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(parameter<int>(format, "MaxLaenge"), 16);
    EXPECT_TRUE(parameter<bool>(format, "Vorzeichen"));
    EXPECT_TRUE(format.getWert("Muster").empty());
    EXPECT_EQ(parameter<std::string>(FormatDefinitionZahl(VOLLE_EURO), "Feldtyp"), "GeldBetragOhneCent");
    EXPECT_EQ(parameter<int>(FormatDefinitionZahl(DREI_STELLEN), "MaxNachkommastellen"), 3);
    EXPECT_EQ(parameter<int>(FormatDefinitionZahl(INTERVALL), "Nachkommastellen"), 0);
    EXPECT_TRUE(FormatDefinitionZahl(INTERVALL).getWert("Vorkommastellen").empty());
}

}  // namespace
}  // namespace mirdakrules_25_0::test

/*
 * Runs predefined field types such as IDNr, EMail and Steuernummer through check and konvertiere
 * and compares the key, text, result code or converted value. Pruefung builds the context of a
 * check and collects its findings; TaxOffices is passed along where tax numbers are involved. Two
 * tests set a type's own verdict against the length limits and so show when a limit counts.
 */
#include "rules/formats/format_vordefiniert.h"

#include <gmock/gmock.h>

#include "tests/rules/formats/pruefung.h"
#include "tests/support/tax_offices.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

// The limits {1, 1} do not affect an IDNr, as eleven digits pass. Changing only the last digit
// makes the number invalid, while a leading 0 gives FORMAL_TESTWERT, which still reports one
// finding. Type names are case-sensitive, so idnr throws.
TEST(FormatVordefiniert, ReportsTheVerifiersVerdict) {
    const FormatDefinitionVordefiniert idNr({1, 1, "IDNr"});
    Pruefung pruefung;
    EXPECT_EQ(parameter<std::string>(idNr, "Feldtyp"), "IDNr");
    EXPECT_EQ(pruefung.key(idNr, "47136925840"), "");
    EXPECT_EQ(pruefung.text(idNr, "47136925841"), "Feld '$F/1.1$': Ungültige Identifikationsnummer."_l9);
    EXPECT_EQ(pruefung.ergebnis, FORMAL_UNGUELTIG);
    EXPECT_EQ(pruefung.key(idNr, "04713692541"), "testIDNummer");
    EXPECT_EQ(pruefung.ergebnis, FORMAL_TESTWERT);
    EXPECT_THROW(pruefung.key(FormatDefinitionVordefiniert({1, 1, "idnr"}), "1"), std::runtime_error);
}

TEST(FormatVordefiniert, ConvertsATaxNumberWithTheTaxOfficeData) {
    const FormatDefinitionVordefiniert format({13, 13, "Steuernummer"});
    const Pruefung pruefung(Angaben{{"KonvertiereSteuernummer", "j"}});
    const TaxOffices offices;
    // The 99 behind the @ moves to the front, followed by 01 from 901, then 0123 and 45671. The
    // way back must restore the same text.
    EXPECT_EQ(format.konvertiere("901/123/45671@99", &pruefung.optionen, NACH_INTERN, &offices), "9901012345671");
    EXPECT_EQ(format.konvertiere("9901012345671", &pruefung.optionen, ZUR_ANZEIGE, &offices), "901/123/45671@99");
}

TEST(FormatVordefiniert, EveryTypeRefusesTheLongestValueUnderItsOwnKey) {
    const std::pair<std::string_view, std::string_view> typen[] = {
        {"BIC", "ungueltigeBIC"},
        {"IBAN", "ungueltigeIBAN"},
        {"IDNr", "ungueltigeIDNummer"},
        {"EMail", "ungueltigeEmail"},
        {"Verfahrenskennung", "ungueltigeVerfahrenskennung"},
        {"Registrierungsnummer", "ungueltigeRegistrierungsnummer"},
        {"DATUM_MMJJ", "ungueltigesDatumMMJJ"},
        {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ"},
        {"Laenderkuerzel", "ungueltigesLänderkürzel"_l9},
        {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer"},
        {"UStIdNr", "ungueltigeUStIDNr"},
        {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr"},
        {"Steuernummer", "ungueltigeSteuernummer"},
        {"Bundessteuernummer", "ungueltigeBundessteuernummer"},
    };
    const TaxOffices offices;
    Pruefung pruefung;
    pruefung.defdaten = &offices;
    for (const auto& [typ, key] : typen) {
        // Limits of -1 keep a length error from hiding the type's own key.
        const FormatDefinitionVordefiniert format({-1, -1, typ});
        for (const char zeichen : {'9', 'A'}) {
            EXPECT_EQ(pruefung.key(format, std::string(99'999, zeichen)), key) << typ << " " << zeichen;
        }
    }
}

TEST(FormatVordefiniert, LimitsTheLengthOfAValidAddress) {
    const FormatDefinitionVordefiniert email({7, 12, "EMail"});
    Pruefung pruefung;
    EXPECT_EQ(pruefung.key(email, "ab@cd.de"), "");
    EXPECT_EQ(pruefung.key(email, "a@b.de"), "stringZuKurz");
    EXPECT_EQ(pruefung.key(email, "abcdefg@cd.de"), "stringZuLang");
    // One character is also below the minimum of 7, yet the address check speaks first. The 6 and
    // 13 characters above fail on length because they are valid addresses.
    EXPECT_EQ(pruefung.key(email, "a"), "ungueltigeEmail");
}

}  // namespace
}  // namespace mirdakrules_25_0::test

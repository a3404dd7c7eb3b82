/*
 * Checks how a field's value is judged by its predefined type, one level above the bare verifiers:
 * some outcomes carry a verifier's id, others are settled by the checker itself, which may also
 * enter a finding in the sink. The fixture holds the state that steers this, namely the
 * presentation settings and the flag for prefilled data, and builds a new context from it for each
 * call. A test may therefore change a setting between two checks. Conversion between stored and
 * screen form is tested through the same settings.
 */
#include "rules/fieldtypes/vordefinierter_typ_pruefer.h"

#include <gmock/gmock.h>

#include "rules/api/daten_impl.h"
#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/pruef_kontext.h"
#include "tests/support/recording_sink.h"
#include "tests/support/tax_offices.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Result that carries a verifier's id. The 1 in the middle is there even for id 0, a valid value,
// so it does not signal a fault on its own.
constexpr VordefiniertPruefergebnis verdict(int id) {
    return {id, 1, true};
}

// Result settled without a verifier's id: 0 for a skipped check, 1 for a screen form that cannot
// be read, 2 for a test number.
constexpr VordefiniertPruefergebnis decided(int result) {
    return {0, result, false};
}

class TypPruefer : public testing::Test {
protected:
    // The context holds plain pointers to these locals, so it must not outlive the call. The
    // findings go to the shared sink and add up over the checks of one test.
    VordefiniertPruefergebnis check(std::string_view type, std::string_view value) {
        const IdentifierImpl field("F", 1, 1, OHNE_UNTERSACHBEREICH);
        const DarstellungsOptionen options(',', presentation, 2015);
        DatenImpl data;
        return VordefinierterTypPruefer(type).pruefe(
            {value, &field, &sink, false, &options, &offices, nullptr, &data, prefilled});
    }

    Konvertierung convert(std::string_view type, const std::string& value, bool toScreen) const {
        const DarstellungsOptionen options(',', presentation, 2015);
        return VordefinierterTypPruefer(type).konvertiere(value, &options, toScreen, &offices);
    }

    void useScreenForm() { presentation.setWert(DarstellungsInformation::KONVERTIERE_STEUERNUMMER, "j"); }

    DarstellungsInformation presentation;
    bool prefilled = false;
    test::TaxOffices offices;
    test::RecordingSink sink;
};

TEST_F(TypPruefer, PrefilledDataSkipOnlyTheChecksAgainstTaxOfficeData) {
    prefilled = true;
    for (const auto type : {TYP_STEUERNUMMER, TYP_BUNDESSTEUERNUMMER, TYP_BUNDESFINANZAMTSNUMMER, TYP_LAENDERKUERZEL}) {
        EXPECT_EQ(check(type, "abc"), decided(0)) << type;
    }
    // BIC needs no office data, so its check still runs on prefilled data.
    EXPECT_EQ(check(TYP_BIC, "abc"), verdict(101));
    EXPECT_THAT(sink.ids(), IsEmpty());
}

// A leading 0 marks a test number only if the type is the identification number and the check
// digit is right: 04713692542 gets 704 and the date 01.15 is simply valid. The single entry in the
// sink shows that the first three checks reported nothing.
TEST_F(TypPruefer, ReportsAValidTestIdentificationNumber) {
    EXPECT_EQ(check(TYP_IDNR, "47136925840"), verdict(0));
    EXPECT_EQ(check(TYP_IDNR, "04713692542"), verdict(704));
    EXPECT_EQ(check(TYP_DATUM_MMJJ, "01.15"), verdict(0));
    EXPECT_EQ(check(TYP_IDNR, "04713692541"), decided(2));
    ASSERT_THAT(sink.ids(), ElementsAre("testIDNummer"));
    EXPECT_EQ(sink.findings[0].text,
              "Feld '$F/1.1$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."_l9);
}

TEST_F(TypPruefer, VerifiesTheScreenFormOnlyWhenAskedTo) {
    EXPECT_EQ(check(TYP_STEUERNUMMER, "901/123/45671@99"), verdict(1001));
    useScreenForm();
    EXPECT_EQ(check(TYP_STEUERNUMMER, "901/123/45671@99"), verdict(0));
    EXPECT_EQ(check(TYP_STEUERNUMMER, "901/123/45672@99"), verdict(1005));
    // This text cannot be converted to the stored form, so no verifier id exists and the checker
    // reports the fault itself; the wrong check digit above left no entry in the sink.
    EXPECT_EQ(check(TYP_STEUERNUMMER, "901@99"), decided(1));
    EXPECT_THAT(sink.ids(), ElementsAre("ungueltigeSteuernummer"));
}

TEST_F(TypPruefer, ConvertsOnlyTaxNumbersAndOnlyWhenAskedTo) {
    EXPECT_THAT(convert(TYP_STEUERNUMMER, "9901012345671", true), Pair("9901012345671", ""));
    useScreenForm();
    EXPECT_THAT(convert(TYP_STEUERNUMMER, "9901012345671", true), Pair("901/123/45671@99", ""));
    EXPECT_THAT(convert(TYP_STEUERNUMMER, "901/123/45671@99", false), Pair("9901012345671", ""));
    EXPECT_THAT(convert(TYP_IBAN, "x", true), Pair("x", ""));
    // The message for an empty value comes even for a type that is never converted.
    EXPECT_THAT(convert(TYP_IBAN, "", true), Pair("", "Wert mit der Länge 0 wird nicht konvertiert."_l9));
}

TEST_F(TypPruefer, RefusesAnUnknownTypeName) {
    // Prefilled data skip some checks, but must not hide a wrong type name.
    prefilled = true;
    EXPECT_THROW(check("steuernummer", "abc"), std::runtime_error);
    EXPECT_THROW(VordefinierterTypPruefer::getFehlerKey("iban"), std::runtime_error);
}

}  // namespace
}  // namespace mirdakrules_25_0

/*
 * Checks the verification of tax numbers and their conversion to and from the screen form, against
 * tax office data that the tests adjust first. Verification answers 0 for a valid number and
 * another code for a refused one, and throws when the office data itself is faulty. The
 * conversions return the text together with a message that is empty on success. The data is built
 * anew for each test, so a changed state does not reach the next one.
 */
#include "rules/fieldtypes/steuernummer_verifier.h"

#include <gmock/gmock.h>

#include "tests/support/tax_offices.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

using testing::HasSubstr;
using testing::Pair;

class Steuernummer : public testing::Test {
protected:
    /// The check digits that make the twelve digits valid.
    std::string checkDigits(const std::string& stem) const {
        // Tries all ten last digits, so an empty result means that no number with this stem is
        // valid, and a second digit would reveal too weak a check.
        std::string valid;
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (verifier.verify(stem + digit, &offices) == 0) {
                valid += digit;
            }
        }
        return valid;
    }

    void expectFault(const std::string& number, const std::string& text) const {
        EXPECT_THAT([&] { verifier.verify(number, &offices); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(text)));
    }

    test::TaxOffices offices;
    SteuernummerVerifier verifier;
};

TEST_F(Steuernummer, EachProcedureAcceptsAtMostOneCheckDigit) {
    const std::array<const char*, 3> cases[] = {
        {"11er-Verfahren", "990101234567", "1"},
        {"11er-Verfahren", "990101234506", ""},
        {"11er-Verfahren-NRW", "990108150815", "2"},
        {"11er-Verfahren-NRW", "990101234567", ""},
        {"modifiziertes 11er-Verfahren", "990101234567", "5"},
        // The last digit 5 under the factor 2 makes a product of 10, which contributes 1.
        {"modifiziertes 11er-Verfahren", "990101234565", "9"},
        {"12er-Verfahren", "990101234567", ""},
    };
    for (const auto& [procedure, stem, digits] : cases) {
        // Only the procedure changes between the rounds, so the stem 990101234567 gives 1, nothing
        // or 5 depending on it alone.
        offices.states[99].procedure = procedure;
        EXPECT_EQ(checkDigits(stem), digits) << procedure;
    }
}

// The tenth digit 2 with its summand 3 gives 5, which the factor 2 makes exactly 10: that contributes its digit sum 1,
// and the twin is the number that 10 would make valid.
TEST_F(Steuernummer, TheTwoProcedureTakesTheDigitSumOfAProductOfTen) {
    EXPECT_EQ(verifier.verify("9802012342670", &offices), 0);
    EXPECT_EQ(verifier.verify("9802012342671", &offices), 1005);
}

TEST_F(Steuernummer, AnOfficeWithoutLayoutAndProcedureHasNoValidNumber) {
    // Missing data for the state refuses the number with a code, unlike the incomplete data in the
    // next test, which throws.
    offices.states.erase(99);
    EXPECT_EQ(verifier.verify("9901012345671", &offices), 1005);
}

TEST_F(Steuernummer, FaultyTaxOfficeDataThrow) {
    offices.states[99].factors.pop_back();
    expectFault("9901012345671", "notwendigen Faktoren hat nicht die erwartete Länge 12."_l9);
    offices.states[98].summands.clear();
    expectFault("9802012345674", "notwendigen Summanden hat");
    // The summands are still empty here, yet the message is about the pattern, so the exclusions
    // are evaluated first.
    offices.states[98].exclusions = {{"(", ""}};
    expectFault("9802012345674", "Das Negativmuster \"(\" hat eine ungültige Syntax."_l9);
}

TEST_F(Steuernummer, TheProcedureIsChosenByStateOfficeAndMiddlePart) {
    // The result does not matter, only the query: state 98, office 9802 and the 4711 in the sixth
    // to ninth digits.
    verifier.verify("9802047110019", &offices);
    EXPECT_EQ(offices.lastProcedureQuery, std::tuple(98, 9802, 4711));

    // The federal verifier asks without an office, hence -1, and passes the three digits 800. For
    // a wrong check digit it answers 301, where the other verifier has 1005.
    offices.states[91] = offices.states[99];
    EXPECT_EQ(BundessteuernummerVerifier().verify("9116080000006", &offices), 0);
    EXPECT_EQ(offices.lastProcedureQuery, std::tuple(91, -1, 800));
    EXPECT_EQ(BundessteuernummerVerifier().verify("9116080000007", &offices), 301);
}

TEST_F(Steuernummer, ConvertsBetweenScreenAndFederalForm) {
    offices.states[98].prefix = "F";
    offices.states[98].lastSeparator = " ";
    // 9802012345674 splits into 98, 02, 0, 1234, 567 and 4: the state moves behind the @, the
    // fifth digit is dropped and put back on return, and the state's data supplies prefix and
    // separators.
    for (const auto& [federal, screen] :
         {std::pair("9901012345671", "901/123/45671@99"), {"9802012345674", "F02/1234/567 4@98"}}) {
        EXPECT_THAT(verifier.convertToOberflaeche(federal, &offices), Pair(screen, ""));
        EXPECT_THAT(verifier.convertFromOberflaeche(screen, &offices), Pair(federal, ""));
    }
}

TEST_F(Steuernummer, WhatDoesNotConvertComesBackWithAMessage) {
    offices.states[98].separator = "(";
    for (const char* screen : {"901/123/45671@", "901/123/45671@x2", "901-123-45671@99", "801/123/45671@99",
                               "901/123/45671@55", "02(1234(5674@98"}) {
        EXPECT_THAT(verifier.convertFromOberflaeche(screen, &offices),
                    Pair(screen, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_l9));
    }
    // The last digit should be 1, and a number that does not verify is returned as it came.
    EXPECT_THAT(verifier.convertToOberflaeche("9901012345672", &offices),
                Pair("9901012345672", "Konvertiere nur gültige Steuernummmern."_l9));
}

TEST_F(Steuernummer, ConversionsNeedTaxOfficeDataAndTheState) {
    EXPECT_THROW(verifier.convertFromOberflaeche("901/123/45671@99", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.convertToOberflaeche("9901012345671", nullptr), std::runtime_error);
    // Without any @ the conversion throws, whereas an @ with nothing behind it, as in the previous
    // test, only gives a message.
    EXPECT_THROW(verifier.convertFromOberflaeche("901/123/45671", &offices), std::runtime_error);
}

}  // namespace
}  // namespace mirdakrules_25_0

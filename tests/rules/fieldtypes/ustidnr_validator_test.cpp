/*
 * Checks the validators for VAT numbers through the registry that hands them out by country
 * prefix. The first two characters pick the validator, which judges the rest alone. A table of
 * valid numbers, each paired with a copy in which one digit differs, feeds the general tests for
 * wrong digits, lengths and blanks; a second table covers the special cases of single countries.
 */
#include "rules/fieldtypes/vat/ustidnr_validator.h"

#include <set>

#include <gtest/gtest.h>

namespace mirdakrules_25_0 {
namespace {

// One shared instance, so anything added to it would stay for later tests.
UstIdNrValidatorRegistry& registry() {
    return UstIdNrValidatorRegistry::getInstance();
}

// The number needs at least two characters and a registered prefix, since an unknown prefix yields
// a null validator, which would be dereferenced here.
bool isValid(std::string_view number) {
    return registry().getValidator(number.substr(0, 2))->validate(number.substr(2));
}

/// A number of every form, and the same with one digit changed.
const std::pair<std::string, std::string> NUMBERS[] = {
    {"ATU25072667", "ATU25072662"},
    {"BE835909772", "BE835909777"},
    {"BE0822508827", "BE0822508822"},
    {"GBGD166", "GBGD666"},
    {"GBHA903", "GBHA403"},
    {"GB137139177", "GB137139677"},
    {"GB583393412735", "GB583393417735"},
    {"BG442706704", "BG442706709"},
    {"BG9105850937", "BG9105850932"},
    {"DK99037113", "DK99037118"},
    {"DE119627599", "DE119627594"},
    {"EE101938864", "EE101938869"},
    {"FI29397339", "FI29397334"},
    {"FR73423214189", "FR73423214184"},
    {"FR1D696977129", "FR1D696977124"},
    {"FRA5702263465", "FRA5702263460"},
    {"FRLQ458980334", "FRLQ458980339"},
    {"EL218154083", "EL218154088"},
    {"IE2901430Q", "IE2901435Q"},
    {"IE5C42719A", "IE5C42714A"},
    {"IE5112505DH", "IE5112500DH"},
    {"IT46223600985", "IT46223600980"},
    {"LV11843188686", "LV11843188681"},
    {"LT963330618", "LT963330613"},
    {"LT344081756217", "LT344081756212"},
    {"LU03105684", "LU03105689"},
    {"MT10669305", "MT10669300"},
    {"NL037609968B56", "NL037609963B56"},
    {"PL5585016811", "PL5585016816"},
    {"PT060966424", "PT060966429"},
    {"RO78620", "RO78625"},
    {"RO8239512626", "RO8239512621"},
    {"SE535343359183", "SE535343354183"},
    {"SK2840462922", "SK2840462927"},
    {"SI64202097", "SI64202092"},
    {"ESB56740806", "ESB56740801"},
    {"ESR6783099B", "ESR6783094B"},
    {"ES58117892C", "ES58117897C"},
    {"CZ52071383", "CZ52071388"},
    {"CZ683957854", "CZ683957859"},
    {"CZ6512160567", "CZ6512160562"},
    {"HU10497722", "HU10497727"},
    {"CY71702094N", "CY71702099N"},
    {"HR61285605452", "HR61285605457"},
};

TEST(UstIdNrValidator, EveryCountryNoticesAChangedDigitAndAWrongLength) {
    std::set<std::string> countries;
    for (const auto& [valid, changed] : NUMBERS) {
        EXPECT_TRUE(isValid(valid)) << valid;
        // Besides the changed digit: eight zeros too many, the prefix alone, and a cut to six
        // characters, which turns ATU25072667 into ATU250.
        for (const std::string& invalid : {changed, valid + "00000000", valid.substr(0, 2), valid.substr(0, 6)}) {
            EXPECT_FALSE(isValid(invalid)) << invalid;
        }
        countries.insert(registry().getValidator(valid.substr(0, 2))->getLaenderkuerzel());
    }
    // The table holds 28 different prefixes, so each of their validators must report a country
    // code of its own.
    EXPECT_EQ(countries.size(), 28U);
}

TEST(UstIdNrValidator, ABlankIsValidNowhere) {
    for (const auto& [valid, changed] : NUMBERS) {
        // Starts behind the prefix; each round blanks one character in a new copy.
        for (std::size_t i = 2; i < valid.size(); ++i) {
            EXPECT_FALSE(isValid(std::string(valid).replace(i, 1, " "))) << valid << " at " << i;
        }
    }
}

TEST(UstIdNrValidator, KnowsTheCountriesSpecialCases) {
    // Some rows worked out: 76317061 weighted with 1 to 8 sums to 117, which leaves 7 modulo 11,
    // so LT accepts 7 and not the 5 of the second weights. Y1234567 counts as 11234567, which
    // leaves 10 modulo 23, the place of X. For GB the digits 9500000 sum to 107: adding 87 makes
    // 194, twice 97, under the older scheme, while the newer one adds another 55, so 32 fits.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"BG7542031232", true, "a person born after 1999"},
        {"BG7542031233", true, "the same stem under the second scheme"},
        {"BG7542031239", true, "and under the third"},
        {"CZ535101120", true, "a woman born in 1953"},
        {"CZ545101120", false, "nine digits after 1953"},
        {"CZ6521160008", false, "month 21"},
        {"ESX1234567L", true, "X stands for 0"},
        {"ESY1234567X", true, "Y stands for 1"},
        {"ESY1234567x", false, "lower case"},
        {"GB950000032", true, "the newer scheme"},
        {"GB950000087", false, "the older scheme in a range that it never had"},
        {"GB583393412000", false, "branch 0"},
        {"IE5+42719A", false, "neither letter nor digit"},
        {"IT12345679992", true, "office 999"},
        {"LT763170617", true, "the first sum fits"},
        {"LT763170615", false, "only the second sum fits, but the first leaves no 10"},
        {"LT100000810", true, "the first sum leaves 10"},
        {"LV31128012340", true, "a person"},
        {"NL037609968B00", false, "branch 0"},
        {"SE535343359100", false, "branch 0"},
        {"SE535343359195", false, "branch 95"},
        {"SK0022000000", false, "a leading 0"},
    };
    for (const auto& [number, valid, why] : cases) {
        EXPECT_EQ(isValid(number), valid) << number << ": " << why;
    }
}

TEST(UstIdNrValidatorRegistry, HasOneValidatorPerKnownPrefix) {
    const IUstIdNrValidator* france = registry().getValidator("FR");
    // The prefix is taken, so the second validator is refused and the pointer obtained before
    // remains the registered one.
    EXPECT_FALSE(registry().addValidator("FR", UstIdNrValidatorRegistry::erzeugeValidator("FR")));
    EXPECT_EQ(registry().getValidator("FR"), france);
    // Prefixes match exactly: lower case and longer texts find nothing, and Greece is known as EL,
    // not GR.
    for (const char* unknown : {"GR", "de", "", "DEU"}) {
        EXPECT_EQ(registry().getValidator(unknown), nullptr) << unknown;
    }
}

}  // namespace
}  // namespace mirdakrules_25_0

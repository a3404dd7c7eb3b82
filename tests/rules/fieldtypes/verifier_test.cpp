/*
 * Runs values through the verifiers that a factory hands out by type name and compares the error
 * id that comes back, where 0 means accepted. One table pairs types with values and expected ids:
 * the first test takes both from it, the second uses only its keys as the list of types to feed
 * with empty and overlong text. The tax office data travel along as a pointer, and the last test
 * passes none to show which types then let a value through.
 */
#include <map>

#include <gmock/gmock.h>

#include "rules/fieldtypes/feldtyp_vordefiniert.h"
#include "tests/support/tax_offices.h"

namespace mirdakrules_25_0 {
namespace {

/// For each type, values with the error id that they get.
const std::map<std::string_view, std::vector<std::pair<std::string, int>>> VERDICTS = {
    {TYP_BIC, {{"QWERDEFF", 0}, {"qwerYTffXYZ", 0}, {"QWERDEFFX", 101}, {"QWERdeFF", 102}, {"ABCDUSFF", 102}}},
    {TYP_IBAN,
     {{"DE89370400440532013000", 0},
      {"FR1420041010050500013m02606", 0},
      {"GB82WEST12345698765432", 0},
      {"PL72109010140000071219812870", 0},
      {"DE89 370400440532013000", 601},
      {"de89370400440532013000", 602},
      {"DE8937040044053201300", 603},
      {"PL8612767540298", 603},
      {"DE89370400440532013001", 604}}},
    {TYP_IDNR,
     {{"47136925840", 0},
      {"58217495537", 0},
      {"15862349780", 0},
      {"04713692541", 0},
      {"4713692584x", 701},
      {"12345678903", 702},
      {"11112345678", 702},
      {"11223456789", 702},
      {"471369258x", 703},
      {"47136925841", 704}}},
    {TYP_EMAIL,
     {{"a.b+c@mail.example.org", 0},
      {"a@example", 501},
      {"a b@example.org", 501},
      {"a@example.org\n", 501},
      {"a@" + std::string(99'997, '.'), 501}}},
    {TYP_VERFAHRENSKENNUNG, {{"12345678903", 0}, {"1234567890", 1201}, {"04713692541", 1202}, {"12345678904", 1203}}},
    {TYP_REGISTRIERUNGSNUMMER,
     {{"EU276123454", 0},
      {"EU004000081", 0},
      {"EU27612345", 1301},
      {"DE276123454", 1302},
      {"EU999123454", 1303},
      {"EU276123455", 1304},
      {"EU004000080", 1304}}},
    {TYP_DATUM_MMJJ, {{"12.99", 0}, {"13.15", 401}, {"00.15", 401}, {"12/15", 401}, {"1.15", 401}}},
    {TYP_DATUM_TTMMJJ,
     {{"29.02.00", 0},
      {"31.12.15", 0},
      {"29.02.15", 401},
      {"30.02.16", 401},
      {"31.04.15", 401},
      {"32.01.15", 401},
      {"00.01.15", 401},
      {"15.13.15", 401}}},
    {TYP_LAENDERKUERZEL, {{"XA", 0}, {"XC", 801}}},
    {TYP_BUNDESFINANZAMTSNUMMER, {{"9901", 0}, {"990", 201}, {"+990", 201}, {"9902", 202}}},
    {TYP_USTIDNR,
     {{"DE119627599", 0},
      {"GBGD166", 0},
      {"SE535343359183", 0},
      {"de119627599", 901},
      {"LU+3105684", 901},
      {"DE1196", 902},
      {"RO7862", 903},
      {"FR1234567890123", 904},
      {"XX12345", 905},
      {"DE119627594", 905}}},
    {TYP_DEUTSCHE_USTIDNR, {{"119627599", 0}, {"11962759", 1101}, {"019627599", 1102}, {"119627594", 1103}}},
    {TYP_STEUERNUMMER,
     {{"9901012345671", 0},
      {"9901081508159", 0},
      {"9901020030043", 0},
      {"9802012345674", 0},
      {"9802047110019", 0},
      {"9901112345671", 1001},
      {"9902012345679", 1002},
      {"9901000012340", 1003},
      {"9901099912348", 1004},
      {"9901012345672", 1005},
      {"9802012345675", 1005}}},
    {TYP_BUNDESSTEUERNUMMER, {{"9901012345671", 301}}},
};

// Takes the office data as a pointer because nullptr is a legal argument that stands for "no data
// available".
int verify(std::string_view type, const std::string& value, const IDefdatenSteuernummer* offices) {
    return FeldtypVordefiniertFactory::getInstance().getFeldtyp(type).verify(value, offices);
}

// The order of the checks is part of the contract: 471369258x is both too short and contains a
// letter, and it must get 703 for its length, not the 701 that the eleven characters of
// 4713692584x get.
TEST(Verifier, GivesTheIdOfTheFirstFault) {
    const test::TaxOffices offices;
    for (const auto& [type, verdicts] : VERDICTS) {
        for (const auto& [value, id] : verdicts) {
            // One e-mail value is 99,999 characters long, so a failure message shows at most the
            // first 40.
            EXPECT_EQ(verify(type, value, &offices), id) << type << " " << value.substr(0, 40);
        }
    }
}

TEST(Verifier, RefusesEmptyAndOverlongValues) {
    const test::TaxOffices offices;
    for (const auto& [type, verdicts] : VERDICTS) {
        // Digits and capital letters are both tried, so that a type which admits just one of the
        // two still has to refuse the text for its length.
        for (const std::string& value : {std::string(), std::string(99'999, '1'), std::string(99'999, 'A')}) {
            EXPECT_NE(verify(type, value, &offices), 0) << type;
        }
    }
}

TEST(Verifier, WithoutTaxOfficeDataTheTypesThatNeedThemAcceptAnything) {
    for (const auto type : {TYP_STEUERNUMMER, TYP_BUNDESSTEUERNUMMER, TYP_BUNDESFINANZAMTSNUMMER, TYP_LAENDERKUERZEL}) {
        // With office data "abc" could not pass as a tax number; a verifier that cannot look
        // anything up returns 0 even for text of the wrong shape.
        EXPECT_EQ(verify(type, "abc", nullptr), 0) << type;
    }
}

}  // namespace
}  // namespace mirdakrules_25_0

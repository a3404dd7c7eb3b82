/*
 * Checks bank codes and account numbers in stages, from the general shape through the country to
 * the finer rules, and returns the id of the first stage that fails. Both verifiers use fixed
 * country tables and ignore the tax-office data. An account number also has to fit its country's
 * layout before its check digits are computed, so the arithmetic meets only letters and digits.
 */
#include "rules/fieldtypes/bank_verifier.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "rules/fieldtypes/pruefziffern.h"
#include "rules/formats/fehler_keys.h"
#include "rules/values/muster.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

// Codes such as GP and RE have no row in IBAN_LAENDER, so a bank code may name them while an
// account number starting with them is refused.
constexpr std::string_view BIC_LAENDER[] = {
    "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GF",
    "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF", "MQ",
    "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "YT",
};
// The lookup is a binary search, which needs ascending order; a code inserted in the wrong place
// stops the build here.
static_assert(std::is_sorted(std::begin(BIC_LAENDER), std::end(BIC_LAENDER)));

struct IbanLand {
    std::string_view kuerzel;
    std::string_view muster;
};

// Each pattern describes the whole number including the country code, so the DE row stands for 2 +
// 2 + 8 + 10 = 22 characters. The table is searched from the front and need not be sorted.
constexpr IbanLand IBAN_LAENDER[] = {
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
};

/// The first four characters move to the end, and a letter of either case counts as 10 to 35.
bool hatGueltigePruefziffern(std::string_view iban) {
    // Needs at least four characters, which the layout checks in `verify` have ensured.
    const std::string umgestellt = std::string(iban.substr(4)).append(iban.substr(0, 4));
    std::string zahl;
    for (const char c : umgestellt) {
        // The 10 is added for letters only: '7' stays 7, 'b' becomes 1 + 10 = 11, and a leading
        // "DE68", now at the end, becomes "131468".
        zahl += std::to_string(istZiffer(c) ? c - '0' : c - (c >= 'a' ? 'a' : 'A') + 10);
    }
    // The number can be far too long for a built-in integer, so the remainder is taken from its
    // digits.
    return restModulo(getZiffern(zahl), 97) == 1;
}

}  // namespace

int BICVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const Muster AUFBAU("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    if (!AUFBAU.passt(wert)) {
        return FehlerId::BIC_AUFBAU;
    }
    // The layout accepts small letters but the table holds capitals, so "ABCDDEFF" passes and
    // "ABCDdeFF" yields BIC_LAND.
    const bool bekannt = std::binary_search(std::begin(BIC_LAENDER), std::end(BIC_LAENDER), wert.substr(4, 2));
    return bekannt ? FehlerId::KEIN_FEHLER : FehlerId::BIC_LAND;
}

int IBANVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const Muster AUFBAU("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!AUFBAU.passt(wert)) {
        return FehlerId::IBAN_AUFBAU;
    }
    const auto* land = std::find_if(std::begin(IBAN_LAENDER), std::end(IBAN_LAENDER),
                                    [&wert](const IbanLand& l) { return wert.starts_with(l.kuerzel); });
    if (land == std::end(IBAN_LAENDER)) {
        return FehlerId::IBAN_LAND;
    }
    // A German number that is one digit short gets this far and is reported as a layout error, not
    // as an unknown country.
    if (!getKompiliertesMuster(land->muster).passt(wert)) {
        return FehlerId::IBAN_LANDESAUFBAU;
    }
    return hatGueltigePruefziffern(wert) ? FehlerId::KEIN_FEHLER : FehlerId::IBAN_PRUEFZIFFER;
}

}  // namespace mirdakrules_25_0

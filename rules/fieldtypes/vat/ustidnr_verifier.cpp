/*
 * Checks a VAT number in two stages: first shape and length, then the country's own rules through
 * the validator from the registry. UStIdNrVerifier splits the country prefix off the value, while
 * DeutscheUStIdNrVerifier takes the bare digits and supplies "DE" itself. The first step that
 * fails decides the error code, so the order of the checks matters.
 */
#include "rules/fieldtypes/vat/ustidnr_verifier.h"

#include <string_view>

#include "rules/fieldtypes/vat/ustidnr_validator.h"
#include "rules/formats/fehler_keys.h"
#include "rules/values/muster.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

constexpr std::string_view DEUTSCHLAND = "DE";

// Lengths without the country prefix.
constexpr std::size_t DEUTSCHE_LAENGE = 9;
constexpr std::size_t MIN_LAENGE = 5;
constexpr std::size_t MAX_LAENGE = 12;

// A prefix without a validator counts as invalid, so it gives the same error as a number that
// breaks its country's rules.
bool istGueltig(std::string_view land, std::string_view rest) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(land);
    return validator != nullptr && validator->validate(rest);
}

}  // namespace

int UStIdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const Muster AUFBAU("[A-Z]{2}[a-zA-Z0-9]*");
    if (!AUFBAU.passt(wert)) {
        return FehlerId::USTID_AUFBAU;
    }
    // The pattern has ensured at least two characters; on a shorter value substr(2) would throw.
    const std::string_view land = wert.substr(0, 2);
    const std::string_view rest = wert.substr(2);
    // Stands ahead of the general limits, so that "DE1234", whose rest has 4 characters, gives
    // USTID_LAENGE_DEUTSCH and not USTID_ZU_KURZ.
    if (land == DEUTSCHLAND && rest.size() != DEUTSCHE_LAENGE) {
        return FehlerId::USTID_LAENGE_DEUTSCH;
    }
    if (rest.size() < MIN_LAENGE) {
        return FehlerId::USTID_ZU_KURZ;
    }
    if (rest.size() > MAX_LAENGE) {
        return FehlerId::USTID_ZU_LANG;
    }
    return istGueltig(land, rest) ? FehlerId::KEIN_FEHLER : FehlerId::USTID_UNGUELTIG;
}

int DeutscheUStIdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.size() != DEUTSCHE_LAENGE) {
        return FehlerId::DEUTSCHE_USTID_LAENGE;
    }
    if (!nurZiffern(wert) || wert.starts_with('0')) {
        return FehlerId::DEUTSCHE_USTID_AUFBAU;
    }
    return istGueltig(DEUTSCHLAND, wert) ? FehlerId::KEIN_FEHLER : FehlerId::DEUTSCHE_USTID_PRUEFZIFFER;
}

}  // namespace mirdakrules_25_0

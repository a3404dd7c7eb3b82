#include "rules/fieldtypes/finanzamt_verifier.h"

#include "rules/api/defdaten_steuernummer.h"
#include "rules/formats/fehler_keys.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

int LaenderkuerzelVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    const bool gueltig = defdaten == nullptr || defdaten->istLaenderkuerzelGueltig(std::string(wert));
    return gueltig ? FehlerId::KEIN_FEHLER : FehlerId::LAENDERKUERZEL_UNGUELTIG;
}

int BundesfinanzamtsnummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return FehlerId::KEIN_FEHLER;
    }
    if (wert.size() != STELLEN_BUNDESFINANZAMTSNUMMER || !nurZiffern(wert)) {
        return FehlerId::BUFA_AUFBAU;
    }
    return defdaten->istBundesfinanzamtsnummerGueltig(parseInt(wert)) ? FehlerId::KEIN_FEHLER
                                                                      : FehlerId::BUFA_UNBEKANNT;
}

}  // namespace mirdakrules_25_0

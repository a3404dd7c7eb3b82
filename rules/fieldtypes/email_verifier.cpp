/*
 * Accepts a text that fits one pattern: a local part, an at sign and a domain ending in 2 to 13
 * letters.
 */
#include "rules/fieldtypes/email_verifier.h"

#include "rules/formats/fehler_keys.h"
#include "rules/values/muster.h"

namespace mirdakrules_25_0 {

int EMailVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const Muster AUFBAU(R"([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,13})");
    return AUFBAU.passt(wert) ? FehlerId::KEIN_FEHLER : FehlerId::EMAIL_UNGUELTIG;
}

}  // namespace mirdakrules_25_0

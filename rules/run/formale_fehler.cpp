#include "rules/run/formale_fehler.h"

#include <string>

#include "rules/formats/formale_meldung.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

void FehlerMelder::meldeFormalenFehler(const IIdentifier& id, const FormalerFehler& fehler) const {
    if (fehlerMelden_ && logger_.isInfoEnabled()) {
        // The name of an unknown field is any text of the sender's, which must not forge a log line.
        const std::string name = replaceChar(replaceChar(daten_.getFeldname(id), '\r', ' '), '\n', ' ');
        logger_.info("Feld <" + name + "> hat formalen Fehler " + std::string(fehler.fehlerId) + ": " +
                     std::string(fehler.text));
    }
    meldeFormalenFehlerStill(id, fehler);
}

void FehlerMelder::meldeFormalenFehlerStill(const IIdentifier& id, const FormalerFehler& fehler) const {
    if (fehlerMelden_) {
        const std::string text = replaceAll(std::string(fehler.text), "<fieldName>", daten_.getFeldname(id));
        meldeFehler(&ergebnis_, fehler.fehlerId, &id, text, /*nurHinweise=*/false);
    }
}

}  // namespace mirdakrules_25_0

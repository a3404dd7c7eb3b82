/*
 * Filters findings by their error id on the way to another sink. Both methods drop a finding with
 * the id TEST_ID_NUMMER and hand on any other unchanged, along with the ownership of its
 * identifiers.
 */
#include "rules/transfer/rond_ergebnis_impl.h"

#include <utility>

#include "rules/formats/fehler_keys.h"
#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {

void RondErgebnisImpl::fuegeHinweisEin(const std::string& regelName, const std::string& fehlerId,
                                       std::unique_ptr<IIdentifier> feld, std::unique_ptr<IIdentifier> feld2,
                                       const std::string& text, int kategorie) {
    // The identifiers are moved only when the finding is passed on; those of a dropped one are
    // deleted with the parameters.
    if (fehlerId != FehlerKey::TEST_ID_NUMMER) {
        ergebnis_->fuegeHinweisEin(regelName, fehlerId, std::move(feld), std::move(feld2), text, kategorie);
    }
}

void RondErgebnisImpl::fuegeFehlerEin(const std::string& regelName, const std::string& fehlerId,
                                      std::unique_ptr<IIdentifier> feld, std::unique_ptr<IIdentifier> feld2,
                                      const std::string& text, int kategorie) {
    if (fehlerId != FehlerKey::TEST_ID_NUMMER) {
        ergebnis_->fuegeFehlerEin(regelName, fehlerId, std::move(feld), std::move(feld2), text, kategorie);
    }
}

}  // namespace mirdakrules_25_0

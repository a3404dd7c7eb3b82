/*
 * Forwards the calls of a run and keeps copies of what its test case needs: field names with their
 * identifiers, and findings in the order they arrive. The notes are held apart from the caller's
 * objects, which receive the same arguments as without the wrappers.
 */
#include "rules/log/aufzeichnung.h"

#include <utility>

#include "rules/log/testfall_text.h"

namespace mirdakrules_25_0 {

std::string DatenWrapper::getFeldname(const IIdentifier& id) {
    std::string name = daten_->getFeldname(id);
    if (!werte_.contains(name)) {
        werte_.emplace(name, formatiereIdentifier(id));
    }
    return name;
}

void ErgebnisWrapper::fuegeHinweisEin(const std::string& regelName, const std::string& fehlerId,
                                      std::unique_ptr<IIdentifier> feld, std::unique_ptr<IIdentifier> feld2,
                                      const std::string& text, int kategorie) {
    // The copy must be taken before the call below, which gives `feld` away. `feld` is
    // dereferenced here and so must not be null; `feld2` is passed on without being noted.
    eintraege_.push_back({regelName, fehlerId, IdentifierImpl(*feld), text, kategorie, false});
    ergebnis_->fuegeHinweisEin(regelName, fehlerId, std::move(feld), std::move(feld2), text, kategorie);
}

void ErgebnisWrapper::fuegeFehlerEin(const std::string& regelName, const std::string& fehlerId,
                                     std::unique_ptr<IIdentifier> feld, std::unique_ptr<IIdentifier> feld2,
                                     const std::string& text, int kategorie) {
    eintraege_.push_back({regelName, fehlerId, IdentifierImpl(*feld), text, kategorie, true});
    ergebnis_->fuegeFehlerEin(regelName, fehlerId, std::move(feld), std::move(feld2), text, kategorie);
}

}  // namespace mirdakrules_25_0

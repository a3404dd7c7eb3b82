/*
 * Appends each finding to one list, errors and hints alike, and tells them apart only by the
 * entry's kind. The identifiers arrive as owned pointers and are stored as values, so the entries
 * need nothing from the caller afterwards.
 */
#include "rules/api/ergebnis_facade.h"

#include <algorithm>

namespace mirdakrules_25_0 {

void ErgebnisFacade::fuegeHinweisEin(const std::string& regelName, const std::string& fehlerId,
                                     std::unique_ptr<IIdentifier> feld, std::unique_ptr<IIdentifier> feld2,
                                     const std::string& text, int kategorie) {
    // Both pointers are dereferenced without a test, relying on the sink's rule that no identifier
    // is null.
    eintraege_.push_back({fehlerId, ErgebnisFacadeEintrag::HINWEIS, regelName, text, IdentifierImpl(*feld),
                          IdentifierImpl(*feld2), kategorie});
}

void ErgebnisFacade::fuegeFehlerEin(const std::string& regelName, const std::string& fehlerId,
                                    std::unique_ptr<IIdentifier> feld, std::unique_ptr<IIdentifier> feld2,
                                    const std::string& text, int kategorie) {
    eintraege_.push_back({fehlerId, ErgebnisFacadeEintrag::FEHLER, regelName, text, IdentifierImpl(*feld),
                          IdentifierImpl(*feld2), kategorie});
}

int ErgebnisFacade::getAnzahl(int kategorie) {
    // Goes through the virtual overload, so a subclass that overrides that one changes both
    // counts.
    return getAnzahl(std::string(), kategorie);
}

int ErgebnisFacade::getAnzahl(const std::string& /*text*/, int kategorie) {
    return static_cast<int>(std::count_if(eintraege_.begin(), eintraege_.end(),
                                          [&](const auto& eintrag) { return eintrag.kategorie == kategorie; }));
}

}  // namespace mirdakrules_25_0

/*
 * Keeps a format's parameters as a short list of keys and values, and lets a conversion reach the
 * derived class's `wandle` only when there is something to convert.
 */
#include "rules/formats/format_definition.h"

namespace mirdakrules_25_0 {

const boost::any& IFormatDefinition::getWert(std::string_view key) const {
    for (const auto& [eigenerKey, wert] : werte_) {
        if (eigenerKey == key) {
            return wert;
        }
    }
    // An unknown key needs an object that outlives the call, since the caller gets a reference.
    static const boost::any LEER;
    return LEER;
}

void IFormatDefinition::setzeWert(std::string_view key, boost::any wert) {
    for (auto& [eigenerKey, alterWert] : werte_) {
        if (eigenerKey == key) {
            alterWert = std::move(wert);
            return;
        }
    }
    // May move the entries, so a reference from `getWert` must not be held across this call.
    werte_.emplace_back(key, std::move(wert));
}

std::string IFormatDefinition::beschreibung(const IMetaDataValidierung* /*meta*/,
                                            const DarstellungsInformation* /*info*/) const {
    return "";
}

std::string IFormatDefinition::konvertiere(std::string_view wert, const DarstellungsOptionen* optionen, bool richtung,
                                           const IDefdatenSteuernummer* defdaten) const {
    if (wert.empty() || !brauchtKonvertierung(*optionen)) {
        return std::string(wert);
    }
    return wandle(wert, *optionen, richtung, defdaten);
}

}  // namespace mirdakrules_25_0

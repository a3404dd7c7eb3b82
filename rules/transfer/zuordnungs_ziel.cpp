/*
 * Converts a value from a source field's notation to that of a target field, and copies target
 * tables into lists. The first field of each identifier list supplies the meta data, and the
 * source field is asked for the conversion under KEY_WertTransformation.
 */
#include "rules/transfer/zuordnungs_ziel.h"

#include <stdexcept>

#include "rules/meta/quellwerte.h"
#include "rules/transfer/konvertierungsart.h"
#include "rules/transfer/wert_transformation.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

namespace {

const IMetaFeld& getErstesFeld(const IdentifierListe& felder, const IMetaDatenartVZApp& meta) {
    if (felder.empty()) {
        throw std::runtime_error("Die Zuordnung nennt kein Feld.");
    }
    return getMetaFeld(felder.front().getName(), meta);
}

}  // namespace

std::string ZuordnungsZiel::konvertiereWert(const IdentifierListe& quellFelder, const IMetaDatenartVZApp& quellMeta,
                                            const IMetaDatenartVZApp& zielMeta, const std::string& wert,
                                            bool nurKuerzen) const {
    // Returns before any field lookup, so the field lists play no part for such a value.
    if (isNull(wert)) {
        return wert;
    }
    const IMetaFeld& ziel = getErstesFeld(zielFelder_, zielMeta);
    if (nurKuerzen) {
        return kuerzeAufMaxLaenge(wert, ziel);
    }
    const IMetaFeld& quelle = getErstesFeld(quellFelder, quellMeta);
    try {
        return boost::any_cast<std::string>(quelle.getWertParams(
            KEY_WertTransformation, {wert, &ziel, konvertierungsartToString(konvertierung_.getTyp()),
                                     konvertierung_.getWert(), negativeWerteAufNull_}));
    } catch (const std::runtime_error&) {
        // Only a std::runtime_error is replaced. A result that is no std::string raises
        // boost::bad_any_cast, which is not a runtime_error and passes through.
        if (leerBeiFehler_) {
            return "";
        }
        throw;
    }
}

ZuordnungsZielListe::ZuordnungsZielListe(const ZuordnungsZiel* tabelle, bool benutzerEntscheidet)
    : benutzerEntscheidet(benutzerEntscheidet) {
    // Without a default-constructed record at its end, the loop would run past the table.
    for (const ZuordnungsZiel* ziel = tabelle; ziel != nullptr && ziel->istGueltig(); ++ziel) {
        ziele.push_back(*ziel);
    }
}

}  // namespace mirdakrules_25_0

/*
 * Tests values handed in against the metadata, field by field. A value must pass the blank test
 * before its field is looked up, then its indices are counted, and last the field's own validation
 * sees the text. Nothing is stored or returned, so success is a plain return and the first
 * exception ends the whole series.
 */
#include "rules/meta/quellwerte.h"

#include <stdexcept>

#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

const MetaFeld& getMetaFeld(const std::string& name, const IMetaDatenartVZApp& meta) {
    const MetaFeld* feld = meta.findeFeld(name);
    if (feld == nullptr) {
        throw std::runtime_error("Feld " + name + " unbekannt.");
    }
    return *feld;
}

void pruefeIndexAnzahl(const IIdentifier& feld, bool feldnamenEindeutig) {
    // A path such as "/a/b" holds two slashes and so needs two indices.
    const std::size_t erwartet = feldnamenEindeutig ? 2 : countChar(feld.getName(), '/');
    if (feld.getIndizes().size() != erwartet) {
        throw std::runtime_error("Anzahl der Indizes für Feld "_l9 + feld.getName() + " muss " +
                                 std::to_string(erwartet) + " sein.");
    }
}

void pruefeQuellwert(const IIdentifier& feld, const IMetaDatenartVZApp* meta, const std::string& wert) {
    const MetaFeld& metaFeld = getMetaFeld(feld.getName(), *meta);
    // The entry must hold exactly a bool: any_cast converts nothing and throws for another type.
    pruefeIndexAnzahl(feld, boost::any_cast<bool>(meta->getWert(KEY_Feldnamen_Eindeutig)));
    // The result is dropped, so a refused value shows only through an exception.
    metaFeld.getWertParams(KEY_Validierung, {wert});
}

void pruefeQuellwerte(const std::map<IdentifierImpl, std::string>& werte, const IMetaDatenartVZApp* meta) {
    for (const auto& [feld, wert] : werte) {
        if (istLeerraum(wert)) {
            throw std::runtime_error("Für das Feld "_l9 + feld.getName() + " wurde ein ungültiger Wert übergeben. "_l9 +
                                     "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        }
        pruefeQuellwert(feld, meta, wert);
    }
}

}  // namespace mirdakrules_25_0

/*
 * Answers the validation run's questions about fields by finding the field in the owning model and
 * passing on its data. Lookups by path or name go through findeFeld, the others through the
 * model's unique names alone. An unknown field ends in an exception from one shared helper, except
 * for the sub-area and row limits, which have a default answer.
 */
#include "rules/meta/meta_data_validierung_intern.h"

#include <stdexcept>

#include "rules/formats/validator_feld_data.h"
#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {

namespace {

// `gesucht` serves only the message; a null `feld` is the sole cause of the exception.
const MetaFeld& verlange(const MetaFeld* feld, std::string_view gesucht) {
    if (feld == nullptr) {
        throw std::invalid_argument("Feld <" + std::string(gesucht) + "> in Regelmenge nicht definiert");
    }
    return *feld;
}

}  // namespace

// The model and the field data are kept as references and must outlive this object, and the start
// date stays a borrowed pointer. The texts are copied. A year of 0 becomes an empty text, 2024
// becomes "2024".
MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& besitzer,
                                                     const DatenartTabellen& tabellen,
                                                     const ValidatorFeldData& feldData)
    : besitzer_(besitzer),
      feldData_(feldData),
      usbIndexFelderNamen_(tabellen.usbIndexFelderNamen),
      startDatum_(tabellen.vzBeginn),
      rondModus_(tabellen.rondModus),
      anwendung_(tabellen.beschreibung.anwendung),
      datenart_(tabellen.beschreibung.datenart),
      vz_(tabellen.beschreibung.vz == 0 ? "" : std::to_string(tabellen.beschreibung.vz)),
      appVersion_(tabellen.beschreibung.appVersion),
      version_(tabellen.beschreibung.version) {}

const MetaFeld& MetaDataValidierungIntern::getFeld(std::string_view nameOderPfad) const {
    return verlange(findeFeld(nameOderPfad), nameOderPfad);
}

// A path is not accepted here, unlike in getFeld.
const MetaFeld& MetaDataValidierungIntern::getFeldNachName(std::string_view name) const {
    return verlange(besitzer_.getFeldNachUniqueName(name), name);
}

// A year-based data type with `vz` 2024 completes dates with 2024, any other with 2000.
int MetaDataValidierungIntern::getJahrFuerDatumsergaenzung() const {
    return istVZbasiert() ? besitzer_.getBeschreibung().vz : ERSATZJAHR;
}

const std::map<std::string_view, const IFormatDefinition*>& MetaDataValidierungIntern::getFeldFormate() const {
    return feldData_.getFormate();
}

const std::string& MetaDataValidierungIntern::getUniqueName(std::string_view nameOderPfad) const {
    return getFeld(nameOderPfad).getUniqueName();
}

const std::string& MetaDataValidierungIntern::getPfadName(std::string_view name) const {
    return getFeldNachName(name).getPfadName();
}

PfadeUndMaxIndices MetaDataValidierungIntern::getPfadeUndMaxIndices(std::string_view name) const {
    return getFeldNachName(name).getPfadeUndMaxIndices();
}

int MetaDataValidierungIntern::getInterneNummer(std::string_view name) const {
    return getFeldNachName(name).getInterneNummer();
}

const std::string& MetaDataValidierungIntern::getFormular(std::string_view name) const {
    return getFeldNachName(name).getFormularName();
}

// An unknown name gets the answer of a form without sub-areas, so hatUSB returns false for it and
// does not throw.
int MetaDataValidierungIntern::getMaxUSB(std::string_view name) const {
    const MetaFeld* feld = besitzer_.getFeldNachUniqueName(name);
    return feld == nullptr ? OHNE_UNTERSACHBEREICH : feld->getMaxUSB();
}

bool MetaDataValidierungIntern::hatUSB(std::string_view name) const {
    return getMaxUSB(name) != OHNE_UNTERSACHBEREICH;
}

// Rows count from 1, so 0 cannot be confused with the default limit of a known field.
int MetaDataValidierungIntern::getMaxZeile(std::string_view name) const {
    const MetaFeld* feld = besitzer_.getFeldNachUniqueName(name);
    return feld == nullptr ? 0 : feld->getMaxZeile();
}

}  // namespace mirdakrules_25_0

/*
 * Finds the transformation for a field type and runs it once the kind of conversion has been
 * tested. The table maps a type name to a function that returns one shared object per
 * transformation class. On that object, konvertiere answers constants itself and sends other kinds
 * through pruefeKonvertierungsart to the virtual transformiere.
 */
#include "rules/transfer/wert_transformation.h"

#include <stdexcept>

#include "rules/transfer/feldtyp_transformationen.h"
#include "rules/transfer/konvertierungsart.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

namespace {

// The object is built on the first call, which the language makes safe across threads. "Zahl" and
// "GeldBetragMitCent" get the same one, so a transformation must not keep state between calls.
template <class Transformation>
const WertTransformation& getInstanz() {
    static const Transformation instanz;
    return instanz;
}

// Holds functions instead of objects, so the table can be constexpr while the objects are built on
// first use.
constexpr std::pair<std::string_view, const WertTransformation& (*)()> TRANSFORMATIONEN[] = {
    {"String", getInstanz<WertTransformationString>},
    {"NichtAbgeschlosseneEnumeration", getInstanz<WertTransformationString>},
    {"Zahl", getInstanz<WertTransformationZahl>},
    {"GeldBetragOhneCent", getInstanz<WertTransformationZahl>},
    {"GeldBetragMitCent", getInstanz<WertTransformationZahl>},
    {"Datum", getInstanz<WertTransformationDatum>},
    {"DatumBereich", getInstanz<WertTransformationDatumBereich>},
    {"Ja", getInstanz<WertTransformationJa>},
    {"JaNein", getInstanz<WertTransformationJaNein>},
    {"Enumeration", getInstanz<WertTransformationEnumeration>},
    {"EMail", getInstanz<WertTransformationVordefiniert>},
    {"BIC", getInstanz<WertTransformationVordefiniert>},
    {"IBAN", getInstanz<WertTransformationVordefiniert>},
    {"Bundesfinanzamtsnummer", getInstanz<WertTransformationVordefiniert>},
    {"Laenderkuerzel", getInstanz<WertTransformationVordefiniert>},
    {"Steuernummer", getInstanz<WertTransformationVordefiniert>},
    {"UStIdNr", getInstanz<WertTransformationVordefiniert>},
    {"DATUM_MMJJ", getInstanz<WertTransformationVordefiniert>},
    {"DATUM_TTMMJJ", getInstanz<WertTransformationVordefiniert>},
    {"Bundessteuernummer", getInstanz<WertTransformationVordefiniert>},
    {"deutscheUStIdNr", getInstanz<WertTransformationVordefiniert>},
    {"Verfahrenskennung", getInstanz<WertTransformationVordefiniert>},
    {"Registrierungsnummer", getInstanz<WertTransformationVordefiniert>},
    {"IDNr", getInstanz<WertTransformationVordefiniert>},
};

}  // namespace

std::string WertTransformation::konvertiere(const std::string& wert, const TypisierterWert& anweisung,
                                            const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    // This must come before the test: WertTransformationZahl does not list KONSTANTE_ZUORDNUNG, so
    // a constant for a number field would throw there.
    if (anweisung.getTyp() == KONSTANTE_ZUORDNUNG) {
        return anweisung.getWert();
    }
    pruefeKonvertierungsart(anweisung.getTyp(), quelle.getName());
    return transformiere(wert, anweisung, quelle, ziel);
}

void WertTransformation::pruefeKonvertierungsart(int art, const std::string& feldname) const {
    if (!erlaubteArten_.contains(art)) {
        // For a number that is no Konvertierungsart, konvertierungsartToString throws first, and
        // its message takes the place of this one.
        throw std::runtime_error("Die Konvertierungsart '" + konvertierungsartToString(art) +
                                 "' wird für das Feld '"_l9 + feldname + "' nicht unterstützt\n"_l9);
    }
}

const WertTransformation& getWertTransformation(std::string_view feldtyp) {
    for (const auto& [name, instanz] : TRANSFORMATIONEN) {
        // Case counts here, unlike in parseKonvertierungsart: "zahl" is not found.
        if (name == feldtyp) {
            return instanz();
        }
    }
    throw std::runtime_error("Der Feldtyp '" + std::string(feldtyp) + "' wird nicht unterstützt."_l9);
}

std::string kuerzeAufMaxLaenge(const std::string& wert, const IMetaFeld& ziel) {
    const int maxLaenge = boost::any_cast<int>(ziel.getWert(KEY_MaxLaenge));
    // A negative length stands for no maximum. With 3, "Meier" becomes "Mei"; with 10 it stays
    // whole, since substr stops at the end.
    return maxLaenge < 0 ? wert : wert.substr(0, maxLaenge);
}

}  // namespace mirdakrules_25_0

/*
 * Leaves the judgement of a predefined field type to its verifier and turns the outcome into a
 * formal result. `check` passes on a finished answer, adds the length test for e-mail addresses,
 * or looks up and reports the message of the fault found. Conversion goes to the same verifier.
 */
#include "rules/formats/format_vordefiniert.h"

#include <stdexcept>

#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/formale_meldung.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertParameter& parameter)
    : parameter_(parameter), pruefer_(parameter.feldtyp) {
    setzeWert(KEY_Feldtyp, pruefer_.getTypName());
    setzeWert(KEY_MinLaenge, parameter.minLaenge);
    setzeWert(KEY_MaxLaenge, parameter.maxLaenge);
}

int FormatDefinitionVordefiniert::check(const PruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    const VordefiniertPruefergebnis ergebnis = pruefer_.pruefe(kontext);
    if (!ergebnis.verifiziert) {
        // Without a verified value there is no fault to translate, so the verifier's own result is
        // handed on and nothing is reported here.
        return ergebnis.rueckgabe;
    }
    if (ergebnis.fehlerId == FehlerId::KEIN_FEHLER) {
        return parameter_.feldtyp == TYP_EMAIL ? pruefeLaenge(kontext) : FORMAL_GUELTIG;
    }
    const std::string_view key = VordefinierterTypPruefer::getFehlerKey(parameter_.feldtyp);
    // Looked up only once there is a fault, so a type without a message key does not throw for a
    // value that passes.
    if (isNull(key)) {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + pruefer_.getTypName() +
                                 "' wird nicht unterstützt."_l9);
    }
    return meldeFormalenFehler(key, getFehlertext(key, ergebnis.fehlerId, kontext), kontext);
}

int FormatDefinitionVordefiniert::pruefeLaenge(const PruefKontext& kontext) const {
    return pruefeTextlaenge(kontext, parameter_.minLaenge, parameter_.maxLaenge);
}

bool FormatDefinitionVordefiniert::brauchtKonvertierung(const DarstellungsOptionen& optionen) const {
    // Depends on the option alone, so `konvertiere` hands values of every predefined type to the
    // verifier while it is on.
    return optionen.istKonvertiereSteuernummer();
}

std::string FormatDefinitionVordefiniert::wandle(std::string_view wert, const DarstellungsOptionen& optionen,
                                                 bool richtung, const IDefdatenSteuernummer* defdaten) const {
    return pruefer_.konvertiere(std::string(wert), &optionen, richtung, defdaten).first;
}

}  // namespace mirdakrules_25_0

/*
 * Decides on a value of a predefined field type in up to three steps: turn the screen form back,
 * run the type's verifier, then single out test identification numbers. pruefe and konvertiere
 * both ask giltOberflaechenform, so checking and converting agree on which types have their screen
 * form in use.
 */
#include "rules/fieldtypes/vordefinierter_typ_pruefer.h"

#include <stdexcept>

#include "rules/fieldtypes/feldtyp_tabelle.h"
#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/formale_meldung.h"
#include "rules/formats/pruef_kontext.h"
#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

constexpr const char* TEST_ID_MELDUNG =
    "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."_l9;

// KEIN_FEHLER does not mean a valid value here: after a reported error it only leaves the caller
// nothing more to report, and rueckgabe carries the outcome.
VordefiniertPruefergebnis entschieden(int rueckgabe) {
    return {FehlerId::KEIN_FEHLER, rueckgabe, false};
}

bool giltOberflaechenform(const FeldtypEintrag& typ, const DarstellungsOptionen* optionen) {
    return typ.hatOberflaechenform && optionen != nullptr && optionen->istKonvertiereSteuernummer();
}

}  // namespace

std::string_view VordefinierterTypPruefer::getFehlerKey(std::string_view typName) {
    if (const FeldtypEintrag* typ = findeFeldtyp(typName)) {
        return typ->fehlerKey;
    }
    // The established text is misspelt.
    throw std::runtime_error("FeldtypName nicht untersützt!"_l9);
}

VordefiniertPruefergebnis VordefinierterTypPruefer::pruefe(const PruefKontext& kontext) const {
    const FeldtypEintrag& typ = getFeldtypEintrag(typName_);
    // In this mode a type with brauchtFinanzamtsdaten passes before its value is even read, so
    // neither conversion nor verifier runs.
    if (kontext.istRondModus() && typ.brauchtFinanzamtsdaten) {
        return entschieden(FORMAL_GUELTIG);
    }

    std::string_view wert = kontext.getWert();
    const IDefdatenSteuernummer* defdaten = kontext.getDefdatenSteuernummer();
    // Only a value typed in screen form is copied: as the converted one.
    std::string gespeichert;
    if (giltOberflaechenform(typ, kontext.getDarstellungsOptionen())) {
        auto [umgewandelt, fehlertext] = typ.verifier().convertFromOberflaeche(std::string(wert), defdaten);
        if (!isNull(fehlertext)) {
            return entschieden(meldeFormalenFehler(typ.fehlerKey, fehlertext, kontext));
        }
        // wert is only a view, so the converted text has to live in gespeichert, outside this
        // block; umgewandelt ends with the block, while verify still reads wert.
        gespeichert = std::move(umgewandelt);
        wert = gespeichert;
    }

    const int fehlerId = typ.verifier().verify(wert, defdaten);
    // Comes after verify, so that a number with a leading 0 that also fails the verifier gets the
    // verifier's error instead.
    if (fehlerId == FehlerId::KEIN_FEHLER && typ.name == TYP_IDNR && wert.starts_with('0')) {
        return entschieden(meldeFormalenFehler(FehlerKey::TEST_ID_NUMMER, TEST_ID_MELDUNG, kontext));
    }
    // The caller ignores rueckgabe when verifiziert is true, so FORMAL_UNGUELTIG says nothing
    // about the value, even beside KEIN_FEHLER.
    return {fehlerId, FORMAL_UNGUELTIG, true};
}

Konvertierung VordefinierterTypPruefer::konvertiere(const std::string& wert, const DarstellungsOptionen* optionen,
                                                    bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const {
    // Tested before the type is looked up, so an empty value gets this text even for a type that
    // has no screen form.
    if (wert.empty()) {
        return {wert, "Wert mit der Länge 0 wird nicht konvertiert."_l9};
    }
    // An unknown type name is no error here, unlike in pruefe: the value comes back unchanged with
    // an empty error text.
    const FeldtypEintrag* typ = findeFeldtyp(typName_);
    if (typ == nullptr || !giltOberflaechenform(*typ, optionen)) {
        return {wert, ""};
    }
    const IFeldtypVordefiniert& verifier = typ->verifier();
    return zurAnzeige ? verifier.convertToOberflaeche(wert, defdaten) : verifier.convertFromOberflaeche(wert, defdaten);
}

}  // namespace mirdakrules_25_0

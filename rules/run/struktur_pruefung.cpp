/*
 * Tests whether the place named by an identifier exists in its field: number of indices, their
 * range, and the sub-area. Each public check returns true if the place is fine, and otherwise
 * reports one error and returns false. pruefeAnzahlIndizes must have succeeded before
 * pruefeIndexGrenzen, which uses the positions of the identifier's indices to read the field's
 * limits. The first level is the form's number, the last the row, and those between are contexts
 * with messages of their own.
 */
#include "rules/run/struktur_pruefung.h"

#include <string>

namespace mirdakrules_25_0 {

using namespace formaler_fehler;

namespace {

/// The start of the message on an index between the form's and the row.
std::string beschreibeKontext(const MetaFeld& feld, std::size_t ebene, int index) {
    return "Die Instanznummer für Kontext '"_l9 + feld.getPfadeUndMaxIndices()[ebene].first + "' wurde mit " +
           std::to_string(index) + " spezifiziert, es sind aber ";
}

// With three levels, position 0 is the form, 1 a context and 2 the row. Numbers that are too small
// go to the sink without a log line, unlike those that are too large.
void meldeZuKleinenIndex(const IIdentifier& id, const MetaFeld& feld, std::size_t ebene, const FehlerMelder& melder) {
    // Asked first, so the only level of a field counts as the form's number although it is also
    // the last.
    if (ebene == 0) {
        melder.meldeFormalenFehlerStill(id, ZU_KLEINE_LFD_NUMMER);
    } else if (ebene + 1 == feld.getAnzahlEbenen()) {
        melder.meldeFormalenFehlerStill(id, ZU_KLEINE_ZEILE);
    } else {
        // Needs a named string: FormalerFehler holds just a view, and the text must live until the
        // report is done.
        const std::string text =
            beschreibeKontext(feld, ebene, id.getIndizes()[ebene]) + "nur Zahlen größer 0 erlaubt."_l9;
        melder.meldeFormalenFehlerStill(id, {FehlerKey::ZU_KLEINE_KONTEXTNUMMER, text});
    }
}

void meldeZuGrossenIndex(const IIdentifier& id, const MetaFeld& feld, std::size_t ebene, const FehlerMelder& melder) {
    if (ebene == 0) {
        melder.meldeFormalenFehler(id, ZU_GROSSE_LFD_NUMMER);
    } else if (ebene + 1 == feld.getAnzahlEbenen()) {
        melder.meldeFormalenFehler(id, ZU_GROSSE_ZEILE);
    } else {
        const std::string text = beschreibeKontext(feld, ebene, id.getIndizes()[ebene]) + "maximal " +
                                 std::to_string(feld.getMaxIndizes()[ebene]) + " erlaubt.";
        melder.meldeFormalenFehler(id, {FehlerKey::ZU_GROSSE_KONTEXTNUMMER, text});
    }
}

bool pruefeIndexUntergrenzen(const IIdentifier& id, const MetaFeld& feld, const FehlerMelder& melder) {
    const std::vector<int>& indizes = id.getIndizes();
    for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
        // A 0 is refused here although it stands for any index in the fields of a partial check.
        // Those pass only through pruefeAnzahlIndizes and do not get here.
        if (indizes[ebene] < 1) {
            meldeZuKleinenIndex(id, feld, ebene, melder);
            return false;
        }
    }
    return true;
}

bool pruefeIndexObergrenzen(const IIdentifier& id, const MetaFeld& feld, const FehlerMelder& melder) {
    const std::vector<int>& indizes = id.getIndizes();
    for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
        // The limit itself is allowed: with a maximum of 5, index 5 passes and 6 is reported.
        if (indizes[ebene] > feld.getMaxIndizes()[ebene]) {
            meldeZuGrossenIndex(id, feld, ebene, melder);
            return false;
        }
    }
    return true;
}

}  // namespace

bool pruefeAnzahlIndizes(const IIdentifier& id, const MetaFeld& feld, const FehlerMelder& melder) {
    const std::size_t anzahl = id.getIndizes().size();
    if (anzahl == feld.getAnzahlEbenen()) {
        return true;
    }
    // Names the field as the identifier does, not by the placeholder, so meldeFormalenFehler has
    // nothing to replace in this text.
    const std::string text = "Für das Feld '"_l9 + id.getName() + "' wurden " + std::to_string(anzahl) +
                             " Indices spezifiziert, aber " + std::to_string(feld.getAnzahlEbenen()) +
                             " Indices erwartet.";
    melder.meldeFormalenFehler(id, {FehlerKey::FALSCHE_ANZAHL_INDICES, text});
    return false;
}

bool pruefeIndexGrenzen(const IIdentifier& id, const MetaFeld& feld, const FehlerMelder& melder) {
    // All lower bounds come before any upper bound. With the limits (1, 5), the indices (9, 0) are
    // reported for the row that is too small, not for the form's number that is too large.
    return pruefeIndexUntergrenzen(id, feld, melder) && pruefeIndexObergrenzen(id, feld, melder);
}

// The missing sub-area is compared before the range, on both sides. That gives "none named" and
// "none allowed" their own errors, and the tests for too small and too large see only real
// numbers. With a maximum of 4, sub-area 4 passes and 5 is refused.
bool pruefeUntersachbereich(const IIdentifier& id, const MetaFeld& feld, const FehlerMelder& melder) {
    const int usb = id.getInstanznummer();
    if (feld.getMaxUSB() == OHNE_UNTERSACHBEREICH) {
        if (usb == OHNE_UNTERSACHBEREICH) {
            return true;
        }
        melder.meldeFormalenFehler(id, USB_AUF_VORDRUCK_OHNE_USB);
    } else if (usb == OHNE_UNTERSACHBEREICH) {
        melder.meldeFormalenFehler(id, KEIN_USB_ANGEGEBEN);
    } else if (usb < 1) {
        melder.meldeFormalenFehlerStill(id, ZU_KLEINER_USB);
    } else if (usb > feld.getMaxUSB()) {
        melder.meldeFormalenFehler(id, ZU_GROSSER_USB);
    } else {
        return true;
    }
    // Reached from the branches that reported an error; the two valid cases have returned by then.
    return false;
}

}  // namespace mirdakrules_25_0

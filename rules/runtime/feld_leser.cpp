/*
 * Resolves fields and positions to cells and narrows boxes before they are walked. Both public
 * reads end in the private lies, which decides in a fixed order: first the partial check, then
 * whether the field exists, then whether the row is usable, and only then the value.
 */
#include "rules/runtime/feld_leser.h"

#include <algorithm>

#include "rules/runtime/begrenzung.h"

namespace mirdakrules_25_0 {

Zelle FeldLeser::lies(const IIdentifier& id) const {
    return lies(zustand_->getMeta()->findeFeld(id.getName()), id.getName(), getVolleIndizes(id));
}

Zelle FeldLeser::lies(const FeldReferenz& referenz, const Indizes& position) const {
    return lies(referenz.getFeld(*zustand_->getMeta()), referenz.getName(), position);
}

Spalte FeldLeser::getSpalte(const FeldReferenz& referenz, const Indizes& position) const {
    const MetaFeld* feld = referenz.getFeld(*zustand_->getMeta());
    // An unknown field gives an empty column.
    return feld ? zustand_->getSpalte(*feld, position) : Spalte();
}

bool FeldLeser::begrenze(IndexBereich& bereich, Umfang umfang) const {
    if (umfang == Umfang::WieGeschrieben || bereich.anzahlEbenen() == 0) {
        return false;
    }
    if (umfang == Umfang::OffeneDatenAlleZeilen) {
        // The upper end is exclusive: of three levels, 0 and 1 are narrowed and level 2, the rows,
        // stays as written.
        return begrenzeEbenen(bereich, *zustand_, filter_, 0, bereich.anzahlEbenen() - 1);
    }
    const IndexFilter alleOffen;
    bool gekuerzt = umfang == Umfang::OffeneDatenUndUsb && begrenzeUsb(bereich, *zustand_);
    // The operator |= evaluates its right side even if the sub-areas were already cut, so this
    // narrowing is not skipped.
    gekuerzt |= begrenzeOffeneEbenen(bereich, *zustand_, umfang == Umfang::Daten ? alleOffen : filter_, 0);
    setzeVerzeichnisWennZuGross(bereich, *zustand_);
    return gekuerzt;
}

bool FeldLeser::istZeilenbereich(const IndexBereich& bereich) {
    const Indizes& von = bereich.getUntereGrenzen();
    const Indizes& bis = bereich.getObereGrenzen();
    // Corners {1, 1, 1} and {1, 1, 99} qualify. A second corner {1, 2, 99} does not, nor does a
    // run that ends before it starts.
    return von.size() > 2 && !bereich.getVerzeichnis() && von.back() <= bis.back() &&
           std::equal(von.begin(), von.end() - 1, bis.begin());
}

Zelle FeldLeser::lies(const MetaFeld* feld, const std::string& name, const Indizes& position) const {
    // Comes before the test for an unknown field, so a field outside the partial check reads as
    // unusable and not as missing.
    if (istFilterAktiv() && !istTeilpruefungsFeld(IdentifierImpl(name, position, false), *zustand_)) {
        return Zelle::nichtVerwendbar();
    }
    if (!feld || position.empty()) {
        return Zelle(nullptr);
    }
    const Spalte spalte = zustand_->getSpalte(*feld, position);
    const int zeile = position.back();
    return spalte.istNichtAuswertbar(zeile) ? Zelle::nichtVerwendbar() : Zelle(spalte.findeWert(zeile));
}

}  // namespace mirdakrules_25_0

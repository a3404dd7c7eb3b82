/*
 * Reduces the cells that field references span to one number, and records whether that number
 * could still become larger or smaller. Cells are read through leser_; one unusable cell turns the
 * result into ZAHL_NICHT_PRUEFUNGSRELEVANT, while a missing cell or a shortened range only opens
 * the result in the directions that more data could move it. Sum, maximum and minimum differ only
 * in the Combiner they hand to kombiniere, and the counts of equal or present values share zaehle.
 * Where a partial check could hide cells, the counting methods decide that before they read.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "rules/runtime/bedingungs_operator_helper.h"
#include "rules/runtime/begrenzung.h"
#include "rules/runtime/feld_gruppen_iterator.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

using Combiner = BedingungsOperatorHelper::Combiner;

// The first value replaces the start value instead of being combined with it, so {5, 8} gives a
// minimum of 5 whatever a default number holds. An empty set returns that default number
// unchanged.
QIMRationalNumber falte(const std::set<QIMRationalNumber>& werte, const Combiner& combiner) {
    QIMRationalNumber ergebnis;
    bool erstes = true;
    for (const QIMRationalNumber& wert : werte) {
        ergebnis = combiner.kombiniere(ergebnis, wert, std::exchange(erstes, false));
    }
    return ergebnis;
}

// A count has one open direction: a value still to come can add to it, but never take from it.
QIMRationalNumber alsAnzahl(std::int64_t anzahl, bool kannGroesserWerden) {
    return {anzahl, false, kannGroesserWerden, false};
}

/// A count over several sub-areas means nothing in a check that covers only some.
bool zaehltUeberUngepruefte(const FeldListe& liste, const ValidierungsZustand& zustand) {
    return zustand.istTeilpruefung() && std::ranges::any_of(liste, &FeldReferenz::istUsbBereich);
}

// The predicate sees present cells only, because && stops before it for the others. A missing cell
// is not counted but leaves the count open upwards, since its value might have matched.
template <class Praedikat>
QIMRationalNumber zaehle(const FeldLeser& leser, const Indizes& indizes, const FeldListe& liste, Praedikat zaehlt) {
    std::int64_t anzahl = 0;
    bool einerFehlt = false;
    // The visitor returns true for an unusable cell, and the partial count is then dropped.
    const auto [unbrauchbar, gekuerzt] = leser.suche(indizes, liste, Umfang::OffeneDaten, [&](Zelle zelle) {
        anzahl += zelle.istVorhanden() && zaehlt(zelle) ? 1 : 0;
        einerFehlt |= zelle.fehlt();
        return !zelle.istVerwendbar();
    });
    return unbrauchbar ? ZAHL_NICHT_PRUEFUNGSRELEVANT : alsAnzahl(anzahl, einerFehlt || gekuerzt);
}

}  // namespace

QIMRationalNumber BedingungsOperatorHelper::kombiniere(const Indizes& indizes, const FeldListe& liste,
                                                       const Combiner& combiner) const {
    // The box here is only a probe. If cutting it to the known sub-areas shortens it, the
    // reference reaches into sub-areas that the partial check does not cover, and no fold over the
    // rest would stand for the whole.
    for (const FeldReferenz& referenz : liste) {
        if (fehlenUntersachbereiche(referenz)) {
            if (IndexBereich bereich = referenz.getBereich(indizes); begrenzeUsb(bereich, *zustand_)) {
                return ZAHL_NICHT_PRUEFUNGSRELEVANT;
            }
        }
    }

    QIMRationalNumber ergebnis;
    // Stays true until a present cell arrives. It makes the first value replace the start value,
    // and afterwards tells whether there was a value at all.
    bool ohneWert = true;
    bool einerFehlt = false;
    const auto [unbrauchbar, gekuerzt] = leser_.suche(indizes, liste, Umfang::OffeneDatenUndUsb, [&](Zelle zelle) {
        if (zelle.istVorhanden()) {
            ergebnis = combiner.kombiniere(ergebnis, zelle.getZahl(), std::exchange(ohneWert, false));
        }
        einerFehlt |= zelle.fehlt();
        return !zelle.istVerwendbar();
    });

    if (unbrauchbar) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    // With nothing missing and nothing cut off, the result keeps the flags that its values brought
    // along.
    if (!einerFehlt && !gekuerzt) {
        return ergebnis;
    }
    // With 5 and 8 present and a third cell missing, the maximum is 8 and can only grow, the
    // minimum is 5 and can only shrink. Without a single value there is no bound yet, so both
    // directions are open.
    return {ergebnis.getWert(), false, ohneWert || combiner.kannGroesserWerden, ohneWert || combiner.kannKleinerWerden};
}

QIMRationalNumber BedingungsOperatorHelper::summe(const Indizes& indizes, const FeldListe& liste) const {
    return kombiniere(indizes, liste, SummeCombiner);
}

QIMRationalNumber BedingungsOperatorHelper::maxWert(const Indizes& indizes, const FeldListe& liste) const {
    return kombiniere(indizes, liste, MaxWertCombiner);
}

QIMRationalNumber BedingungsOperatorHelper::minWert(const Indizes& indizes, const FeldListe& liste) const {
    return kombiniere(indizes, liste, MinWertCombiner);
}

QIMRationalNumber BedingungsOperatorHelper::maxWert(const std::set<QIMRationalNumber>& werte) {
    return falte(werte, MaxWertCombiner);
}

QIMRationalNumber BedingungsOperatorHelper::minWert(const std::set<QIMRationalNumber>& werte) {
    return falte(werte, MinWertCombiner);
}

// Only the first and the last reference supply factors: 2, 3 and 4, 5 give 2*4 + 3*5 = 23. With a
// single reference both are the same, which gives the sum of squares.
QIMRationalNumber BedingungsOperatorHelper::summeProdukte(const Indizes& indizes, const FeldListe& liste) const {
    if (liste.empty()) {
        return {};
    }
    bool gekuerzt = false;
    std::vector<IndexBereich> bereiche;
    for (const FeldReferenz& referenz : liste) {
        // A cut in any reference counts, even in one between the first and the last.
        gekuerzt |= leser_.begrenze(bereiche.emplace_back(referenz.getBereich(indizes)), Umfang::OffeneDaten);
    }

    QIMRationalNumber ergebnis;
    // The iterators start only after the vector has stopped growing. The walk ends with the
    // shorter box, so surplus positions of the longer one add nothing.
    for (auto erste = bereiche.front().begin(), letzte = bereiche.back().begin();
         erste.hatNaechstes() && letzte.hatNaechstes();) {
        const Zelle a = leser_.lies(liste.front(), erste.naechstes());
        const Zelle b = leser_.lies(liste.back(), letzte.naechstes());
        if (!a.istVerwendbar() || !b.istVerwendbar()) {
            return ZAHL_NICHT_PRUEFUNGSRELEVANT;
        }
        ergebnis = ergebnis + a.getZahl() * b.getZahl();
    }
    // A product that was cut off may have either sign, so both directions are open.
    return gekuerzt ? QIMRationalNumber(ergebnis.getWert(), false, true, true) : ergebnis;
}

QIMRationalNumber BedingungsOperatorHelper::zaehleVorhandene(const Indizes& indizes, const FeldListe& liste) const {
    if (zaehltUeberUngepruefte(liste, *zustand_)) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    // Adds up the boxes as written, before any limit applies, so that positions beyond the
    // supplied data still count as possible.
    std::int64_t moeglich = 0;
    for (const FeldReferenz& referenz : liste) {
        const IndexBereich bereich = referenz.getBereich(indizes);
        if (leser_.istFilterAktiv() && liegtAusserhalbTeilpruefung(referenz.getName(), bereich, *zustand_)) {
            return ZAHL_NICHT_PRUEFUNGSRELEVANT;
        }
        moeglich += bereich.getAnzahl();
    }
    const QIMRationalNumber anzahl = zaehle(leser_, indizes, liste, [](Zelle) { return true; });
    // Replaces the flag from zaehle: 3 values in 10 possible positions give a 3 that can grow,
    // while 10 in 10 are final.
    return anzahl.nichtPruefungsrelevant() ? anzahl : alsAnzahl(anzahl.getGanzzahl(), moeglich > anzahl.getGanzzahl());
}

QIMRationalNumber BedingungsOperatorHelper::zaehleGleicheTexte(const Indizes& indizes, std::string_view text,
                                                               const FeldListe& liste) const {
    if (zaehltUeberUngepruefte(liste, *zustand_)) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    // Comparing the text as it stands in the field; zaehleGleicheZahlen compares parsed numbers
    // instead.
    return zaehle(leser_, indizes, liste, [&](Zelle zelle) { return zelle.getWertText() == text; });
}

QIMRationalNumber BedingungsOperatorHelper::zaehleGleicheZahlen(const Indizes& indizes, const QIMRationalNumber& zahl,
                                                                const FeldListe& liste) const {
    if (zaehltUeberUngepruefte(liste, *zustand_)) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    return zaehle(leser_, indizes, liste, [&](Zelle zelle) { return zelle.getZahl() == zahl; });
}

QIMRationalNumber BedingungsOperatorHelper::zaehleGruppen(const Indizes& indizes, std::string_view gruppen) const {
    std::int64_t anzahl = 0;
    std::int64_t moeglich = 0;
    for (const std::string& referenzen : splitListe(gruppen, ';')) {
        FeldGruppenIterator gruppe(referenzen, indizes);
        if (leser_.istFilterAktiv() && gruppe.istEinerAusserhalbTeilpruefung(*zustand_)) {
            return ZAHL_NICHT_PRUEFUNGSRELEVANT;
        }
        // Must be read before begrenzeAlle, which narrows the ranges and would hide positions that
        // could still be filled.
        moeglich += gruppe.getAnzahl();
        gruppe.begrenzeAlle(*zustand_, leser_.getFilter());
        // hatNaechstes is asked after the fetch, so it tells whether the identifier just fetched
        // is valid, not whether another follows.
        for (auto id = gruppe.naechsterIdentifier(); gruppe.hatNaechstes(); id = gruppe.naechsterIdentifier()) {
            const Zelle zelle = leser_.lies(id);
            if (!zelle.istVerwendbar()) {
                return ZAHL_NICHT_PRUEFUNGSRELEVANT;
            }
            if (zelle.istVorhanden()) {
                ++anzahl;
                // One value settles the combination. Without this, a second filled field in it
                // would be counted again.
                gruppe.beendeKombination();
            }
        }
    }
    return alsAnzahl(anzahl, moeglich > anzahl);
}

QIMRationalNumber BedingungsOperatorHelper::getMaxVorhandeneZeile(const Indizes& indizes,
                                                                  const FeldListe& liste) const {
    // Stays 0 if no cell has a value.
    int vorhanden = 0;
    const Suchergebnis unbrauchbar = leser_.suche(indizes, liste, Umfang::WieGeschrieben, [&](Zelle zelle) {
        vorhanden = std::max(vorhanden, zelle.istVorhanden() ? zelle.getZeile() : 0);
        return !zelle.istVerwendbar();
    });
    if (unbrauchbar.gefunden) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    // With rows 1 to 10 and row 4 the last filled one, a later row could still be filled, so the 4
    // can grow; with row 10 filled it is final. A reference without index levels has no later row.
    const auto reichtWeiter = [&](const FeldReferenz& referenz) {
        const IndexBereich bereich = referenz.getBereich(indizes);
        return bereich.anzahlEbenen() > 0 && bereich.getObereGrenzen().back() > vorhanden;
    };
    return alsAnzahl(vorhanden, std::ranges::any_of(liste, reichtWeiter));
}

}  // namespace mirdakrules_25_0

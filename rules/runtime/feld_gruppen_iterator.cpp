/*
 * Runs two nested loops as a resumable iterator: the outer one over the combinations of the
 * leading box, the inner one over the followers and their positions. For each combination
 * beginneKombination pins the shared positions in every follower's box and restarts the followers,
 * so the boxes are rewritten as the walk goes on.
 */
#include "rules/runtime/feld_gruppen_iterator.h"

#include <algorithm>

#include "rules/runtime/begrenzung.h"

namespace mirdakrules_25_0 {

FeldGruppenIterator::FeldGruppenIterator(const FeldListe& referenzen, const Indizes& aktuelleIndizes)
    : fuehrung_(referenzen.at(0).getBereich(aktuelleIndizes)), fuehrungsIterator_(fuehrung_) {
    for (auto referenz = referenzen.begin() + 1; referenz != referenzen.end(); ++referenz) {
        const IndexBereich bereich = referenz->getBereich(aktuelleIndizes);
        // This iterator is only a placeholder, as beginneKombination replaces it before the first
        // read.
        folger_.push_back({referenz->getName(), bereich, bereich.begin()});
    }
    beginneKombination();
}

IdentifierImpl FeldGruppenIterator::naechsterIdentifier() {
    while (hatNaechstes_) {
        // A follower with no positions left is passed over. Once the index reaches the number of
        // followers, which beendeKombination also brings about, the next leading combination is
        // due.
        if (aktuellerFolger_ < folger_.size()) {
            Folger& folger = folger_[aktuellerFolger_];
            if (folger.iterator.hatNaechstes()) {
                return {folger.name, folger.iterator.naechstes(), false};
            }
            ++aktuellerFolger_;
        } else if (fuehrungsIterator_.hatNaechstes()) {
            beginneKombination();
        } else {
            hatNaechstes_ = false;
        }
    }
    return {};
}

bool FeldGruppenIterator::istEinerAusserhalbTeilpruefung(const ValidierungsZustand& zustand) const {
    return std::ranges::any_of(folger_, [&](const Folger& folger) {
        return liegtAusserhalbTeilpruefung(folger.name, folger.bereich, zustand);
    });
}

void FeldGruppenIterator::begrenzeAlle(const ValidierungsZustand& zustand, const IndexFilter& filter) {
    begrenzeEbenen(fuehrung_, zustand, filter, 0, fuehrung_.anzahlEbenen());
    setzeVerzeichnisWennZuGross(fuehrung_, zustand);
    for (Folger& folger : folger_) {
        // Followers are narrowed from the first level behind the leading ones, because the earlier
        // levels are overwritten with each combination anyway.
        begrenzeOffeneEbenen(folger.bereich, zustand, filter, fuehrung_.anzahlEbenen());
        setzeVerzeichnisWennZuGross(folger.bereich, zustand);
    }
    // The old iterator was made for the box before narrowing, so the walk has to begin anew.
    fuehrungsIterator_ = fuehrung_.begin();
    hatNaechstes_ = true;
    beginneKombination();
}

void FeldGruppenIterator::beginneKombination() {
    const Indizes kombination = fuehrungsIterator_.naechstes();
    for (Folger& folger : folger_) {
        for (std::size_t i = 0; i < kombination.size(); ++i) {
            folger.bereich.setzeUntereGrenze(i, kombination[i]);
            folger.bereich.setzeObereGrenze(i, kombination[i]);
        }
        folger.iterator = folger.bereich.begin();
    }
    aktuellerFolger_ = 0;
}

}  // namespace mirdakrules_25_0

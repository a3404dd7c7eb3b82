#pragma once

// Walks a group of references that share their leading positions. The first reference only supplies those positions;
// for each of their combinations the other references follow one by one. The group
//
//     x@1-2@1@1,A@e@e@e,B@e@e@e
//
// gives A(1,1,1), B(1,1,1), A(2,1,1), B(2,1,1).

#include <cstddef>
#include <string>
#include <vector>

#include "rules/run/validierungs_zustand.h"
#include "rules/runtime/feld_referenz.h"

namespace mirdakrules_25_0 {

class FeldGruppenIterator {
public:
    /// Throws std::out_of_range for the empty list.
    FeldGruppenIterator(const FeldListe& referenzen, const Indizes& aktuelleIndizes);

    /// Turns false only when `naechsterIdentifier` has given the identifier without a name that marks the end.
    bool hatNaechstes() const { return hatNaechstes_; }
    IdentifierImpl naechsterIdentifier();
    /// Skips what is left of the current leading combination.
    void beendeKombination() { aktuellerFolger_ = folger_.size(); }

    /// The number of leading combinations.
    int getAnzahl() const { return fuehrung_.getAnzahl(); }
    bool istEinerAusserhalbTeilpruefung(const ValidierungsZustand& zustand) const;
    /// Narrows all boxes to the data where the filter allows, and starts again.
    void begrenzeAlle(const ValidierungsZustand& zustand, const IndexFilter& filter);

private:
    struct Folger {
        std::string name;
        IndexBereich bereich;
        IndexBereichIterator iterator;
    };

    void beginneKombination();

    IndexBereich fuehrung_;
    IndexBereichIterator fuehrungsIterator_;
    std::vector<Folger> folger_;
    std::size_t aktuellerFolger_ = 0;
    bool hatNaechstes_ = true;
};

}  // namespace mirdakrules_25_0

/*
 * Shortens index boxes to the positions that the validation state knows, and decides whether a
 * field or box lies within a partial check. The limiting functions change the box in place and
 * return whether they cut something, which callers use to mark a result as open. Level 0 is
 * limited by the highest sub-area and the last level by the highest row; the general functions
 * touch only levels that the filter leaves open.
 */
#include "rules/runtime/begrenzung.h"

#include <algorithm>

namespace mirdakrules_25_0 {
namespace {

/// Whether the pattern names one value at a position where the box has several.
bool legtBereichFest(const IdentifierImpl& muster, const IndexBereich& bereich) {
    const Indizes position = getVolleIndizes(muster);
    // The two may differ in length, so only shared levels are compared. A 0 in the pattern fixes
    // nothing; a 2 against a box from 1 to 5 does, but against 2 to 2 it leaves nothing out.
    for (std::size_t i = 0; i < std::min(position.size(), bereich.anzahlEbenen()); ++i) {
        if (position[i] != 0 && bereich.getObereGrenzen()[i] > bereich.getUntereGrenzen()[i]) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool begrenzeUsb(IndexBereich& bereich, const ValidierungsZustand& zustand) {
    return bereich.anzahlEbenen() > 0 && bereich.begrenzeObereGrenze(0, zustand.getMaxIndex(0));
}

bool begrenzeZeilen(IndexBereich& bereich, const ValidierungsZustand& zustand) {
    const std::size_t anzahl = bereich.anzahlEbenen();
    return anzahl > 0 && bereich.begrenzeObereGrenze(anzahl - 1, zustand.getMaxZeilenIndex());
}

bool begrenzeEbenen(IndexBereich& bereich, const ValidierungsZustand& zustand, const IndexFilter& filter,
                    std::size_t von, std::size_t bis) {
    bool gekuerzt = false;
    for (std::size_t i = von; i < bis; ++i) {
        // |= evaluates its right side even after an earlier cut, so the remaining levels are
        // limited too; a || here would skip them. `bis` itself is excluded.
        gekuerzt |= istEbeneOffen(filter, i) && bereich.begrenzeObereGrenze(i, zustand.getMaxIndex(i));
    }
    return gekuerzt;
}

bool begrenzeOffeneEbenen(IndexBereich& bereich, const ValidierungsZustand& zustand, const IndexFilter& filter,
                          std::size_t ab) {
    // Without this exit, the unsigned anzahlEbenen() - 1 below would wrap round to a huge level
    // number.
    if (bereich.anzahlEbenen() == 0) {
        return false;
    }
    // The rows are cut in a statement of their own, so the || in the return cannot skip them. They
    // are left out of begrenzeEbenen because they have their own limit.
    const bool zeilenGekuerzt = istLetzteEbeneOffen(filter) && begrenzeZeilen(bereich, zustand);
    return begrenzeEbenen(bereich, zustand, filter, ab, bereich.anzahlEbenen() - 1) || zeilenGekuerzt;
}

void setzeVerzeichnisWennZuGross(IndexBereich& bereich, const ValidierungsZustand& zustand) {
    if (bereich.istZuGross()) {
        // The box receives the address of the state's index limits, not a copy.
        bereich.setzeVerzeichnis(&zustand.getIndexGrenzen());
    }
}

void setzeVerzeichnisWennZuGross(IndexBereich& bereich, const IndexVerzeichnis* verzeichnis) {
    if (bereich.istZuGross()) {
        bereich.setzeVerzeichnis(verzeichnis);
    }
}

bool istTeilpruefungsFeld(const IIdentifier& id, const ValidierungsZustand& zustand) {
    return passtZuMenge(zustand.getRelevanteJeFeld(), id);
}

bool istAuswertbarUndRelevant(const IIdentifier& id, const ValidierungsZustand& zustand) {
    return !zustand.istNichtAuswertbar(id) && istTeilpruefungsFeld(id, zustand);
}

// Tests the lower corner first, then the extent. For rows 1 to 5 and a pattern fixed to row 1 the
// corner matches, yet rows 2 to 5 are not covered, so the box counts as outside.
bool liegtAusserhalbTeilpruefung(const std::string& name, const IndexBereich& bereich,
                                 const ValidierungsZustand& zustand) {
    // The order matters: find(name) is dereferenced without a look at end(), and relies on the
    // first test having accepted the name.
    return !istAuswertbarUndRelevant(IdentifierImpl(name, bereich.getUntereGrenzen(), false), zustand) ||
           std::ranges::any_of(zustand.getRelevanteJeFeld().find(name)->second,
                               [&](const IdentifierImpl& muster) { return legtBereichFest(muster, bereich); });
}

}  // namespace mirdakrules_25_0

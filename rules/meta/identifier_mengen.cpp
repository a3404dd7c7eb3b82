/*
 * Converts sets of identifiers between the callers' form, pointers named by path, and the model's
 * form, values named by unique name, and compares sets in the latter form. Queries normalise their
 * input first, compute on values, and turn the result back into newly allocated identifiers at the
 * end.
 */
#include "rules/meta/identifier_mengen.h"

#include <algorithm>
#include <stdexcept>

#include "rules/meta/meta_funktionen.h"

namespace mirdakrules_25_0 {

IdentifierWerte normalisiereIdentifier(const IdentifierMenge& menge, const IMetaDataValidierung& meta) {
    IdentifierWerte normalisiert;
    for (const IIdentifier* id : menge) {
        if (id == nullptr) {
            throw std::runtime_error("Die Menge enthaelt einen Nullzeiger.");
        }
        // Identifiers that become equal here are kept once, so the result can be smaller than the
        // input.
        normalisiert.insert(erzeugeMetaIdentifier(*id, meta));
    }
    return normalisiert;
}

IdentifierMenge alsPfadIdentifier(const IdentifierWerte& menge, const IMetaDataValidierung& meta) {
    // Plain values are collected first, so an unknown name throws before anything is allocated for
    // the caller.
    std::vector<IdentifierImpl> mitPfad;
    for (const IdentifierImpl& id : menge) {
        mitPfad.emplace_back(meta.getPfadName(id.getName()), id.getIndizes(), id.getInstanznummer());
    }
    return kopiereFuerAufrufer(mitPfad);
}

IdentifierMenge kopiereFuerAufrufer(const std::vector<IdentifierImpl>& identifier) {
    IdentifierMenge kopien;
    for (const IdentifierImpl& id : identifier) {
        kopien.insert(new IdentifierImpl(id));
    }
    return kopien;
}

int getErsteInstanznummer(const IdentifierWerte& menge) {
    for (const IdentifierImpl& id : menge) {
        if (id.getInstanznummer() != OHNE_UNTERSACHBEREICH) {
            return id.getInstanznummer();
        }
    }
    return OHNE_UNTERSACHBEREICH;
}

bool istEinheitlicheInstanz(const IdentifierWerte& menge) {
    const int erste = getErsteInstanznummer(menge);
    // The emptiness test is needed because all_of is true for an empty set. Instance numbers 2,
    // none, 2 are uniform; 1, 2 are not; a set without any sub-area is.
    return !menge.empty() && std::ranges::all_of(menge, [&](const IdentifierImpl& id) {
        return id.getInstanznummer() == erste || id.getInstanznummer() == OHNE_UNTERSACHBEREICH;
    });
}

// With no targets the answer is true; with targets but no patterns it is false.
bool deckt(const IdentifierWerte& muster, const IdentifierWerte& ziele, const IMetaDataValidierung& meta) {
    return std::ranges::all_of(ziele, [&](const IdentifierImpl& ziel) {
        return std::ranges::any_of(muster, [&](const IdentifierImpl& m) { return passtZu(m, ziel, meta); });
    });
}

// passtZu takes the pattern first and the target second, so both orders are tried. An empty set on
// either side gives false.
bool ueberschneiden(const IdentifierWerte& a, const IdentifierWerte& b, const IMetaDataValidierung& meta) {
    return std::ranges::any_of(a, [&](const IdentifierImpl& x) {
        return std::ranges::any_of(b,
                                   [&](const IdentifierImpl& y) { return passtZu(x, y, meta) || passtZu(y, x, meta); });
    });
}

}  // namespace mirdakrules_25_0

#pragma once

// Which leading positions occur in the data of a run, so that a walk over a large box can skip the empty branches.
// A value in sub-area 3, form 1, row 5 has the keys (3), (3, 1) and (3, 1, 5).

#include <cstddef>
#include <unordered_set>

#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {

class IndexVerzeichnis {
public:
    /// The first `laenge` positions of `id`, the sub-area included.
    static Indizes bildeSchluessel(const IIdentifier& id, unsigned laenge);

    void fuegeEin(const IIdentifier& id) { fuegeEin(getVolleIndizes(id)); }
    void fuegeEin(Indizes volleIndizes);

    bool enthaelt(const Indizes& schluessel) const { return schluessel_.contains(schluessel); }

private:
    struct Hash {
        std::size_t operator()(const Indizes& schluessel) const;
    };

    std::unordered_set<Indizes, Hash> schluessel_;
};

}  // namespace mirdakrules_25_0

#pragma once

// Between lists of identifiers and the sets of pointers that the keyed queries take and answer.

#include <memory>

#include <boost/any.hpp>

#include "rules/meta/identifier_mengen.h"

namespace mirdakrules_25_0::test {

inline IdentifierMenge zeigerAuf(const IdentifierWerte& menge) {
    IdentifierMenge zeiger;
    for (const IdentifierImpl& id : menge) {
        zeiger.insert(&id);
    }
    return zeiger;
}

/// Deletes the identifiers of the answer.
inline IdentifierWerte uebernimm(const boost::any& antwort) {
    IdentifierWerte menge;
    for (const IIdentifier* id : boost::any_cast<IdentifierMenge>(antwort)) {
        const std::unique_ptr<const IIdentifier> besitzer(id);
        menge.emplace(*id);
    }
    return menge;
}

}  // namespace mirdakrules_25_0::test

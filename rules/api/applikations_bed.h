#pragma once

// Application conditions: facts about a declaration that a rule names and only the engine's caller can decide.

#include <map>
#include <string>

#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {

class IDaten;
class ILogger;

class IApplikationsBed {
public:
    virtual ~IApplikationsBed() = default;

    /// `daten` may be a wrapper around the data that the caller handed to the run. `teilpruefung` holds the fields of
    /// a partial check (none in a full one), `formalFehlerhaft` the values that failed the formal pass.
    virtual bool evaluate(IDaten* daten, const IIdentifier& feld, const IdentifierMenge& teilpruefung,
                          const IdentifierMenge& formalFehlerhaft, ILogger* logger) = 0;
};

/// The conditions of a run by name; not owned.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*>;

inline const ApplikationsBedingungen& leereApplikationsBedingungen() {
    static const ApplikationsBedingungen keine;
    return keine;
}

}  // namespace mirdakrules_25_0

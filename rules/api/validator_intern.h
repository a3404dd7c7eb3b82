#pragma once

// The rules of a data type, as the validation run sees them.

#include <map>
#include <string>

namespace mirdakrules_25_0 {

class BedingungsOperatorHelper;
class IdentifierImpl;
struct ValidierungsModus;

/// Both operations run the rules of the mode's rule kind only, and throw for a kind that they do not know.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    virtual void runRules(BedingungsOperatorHelper* laufzeit, const ValidierungsModus* modus) = 0;

    /// Runs the rules attached to each field of `muster`, restricted to the entry's indices (0 stands for any).
    virtual void partialCheck(BedingungsOperatorHelper* laufzeit, const ValidierungsModus* modus,
                              const std::map<std::string, IdentifierImpl>& muster) = 0;
};

}  // namespace mirdakrules_25_0

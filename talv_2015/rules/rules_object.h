#pragma once

// The data type's rules as the validation run calls them: all of them, or those of the fields of a partial check.

#include <map>
#include <string>
#include <vector>

#include "rules/api/validator_intern.h"

namespace dorv_77_2015 {

class Meta_dorv_77_2015;
struct Rule;

/// Has no state that changes, so runs may share one.
class R_dorv_77_2015 : public mirdakrules_25_0::IValidatorIntern {
public:
    explicit R_dorv_77_2015(const Meta_dorv_77_2015* meta) : meta_(meta) {}

    void runRules(mirdakrules_25_0::BedingungsOperatorHelper* laufzeit,
                  const mirdakrules_25_0::ValidierungsModus* modus) override;
    void partialCheck(mirdakrules_25_0::BedingungsOperatorHelper* laufzeit,
                      const mirdakrules_25_0::ValidierungsModus* modus,
                      const std::map<std::string, mirdakrules_25_0::IdentifierImpl>& muster) override;

    /// The global rules first, then the rules of each form that is present.
    void pruefeFehlerRegeln(mirdakrules_25_0::BedingungsOperatorHelper& laufzeit) const;
    /// The same rules, since the data type has no hints.
    void pruefeAlleRegeln(mirdakrules_25_0::BedingungsOperatorHelper& laufzeit) const;

    /// Runs one rule and traces its duration. `indizes` is as for `Rule::run`.
    void pruefeRegel(const Rule& regel, mirdakrules_25_0::BedingungsOperatorHelper& laufzeit,
                     const std::vector<int>& indizes) const;

    /// The assessment year.
    const int jahr = 2015;

private:
    void pruefeGlobaleRegeln(mirdakrules_25_0::BedingungsOperatorHelper& laufzeit) const;
    void pruefeFormularRegeln(mirdakrules_25_0::BedingungsOperatorHelper& laufzeit) const;

    const Meta_dorv_77_2015* meta_;
};

}  // namespace dorv_77_2015

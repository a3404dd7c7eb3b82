#pragma once

// Where the rule language meets the engine's runtime.

#include "rules/runtime/bedingungs_operator_helper.h"
#include "talv_2015/rules/language/fields.h"

namespace dorv_77_2015 {

using Runtime = mirdakrules_25_0::BedingungsOperatorHelper;

/// Where a rule is being evaluated.
struct Place {
    int participant() const { return position.front(); }
    void moveToRow(int row) { position.back() = row; }
    mirdakrules_25_0::IdentifierImpl reportedField() const { return {field, position, false}; }

    const Runtime& runtime;
    /// The field that the rule reports on.
    std::string_view field;
    /// The participant's running number (or none), the running form number, the row.
    mirdakrules_25_0::Indizes position;
    int assessmentYear;
};

/// Looks the fields up in the meta model, which throws std::invalid_argument for an unknown one.
mirdakrules_25_0::FeldReferenz resolve(Field field);
mirdakrules_25_0::FeldListe resolve(const Fields& fields);

/// No rule cares how certain a result is.
inline bool holds(mirdakrules_25_0::Wahrheitswert result) {
    return Runtime::istWahr(result);
}

}  // namespace dorv_77_2015

#pragma once

// All rules of the data type in one order. The order of a full run and the rules of each field follow from it.

#include <span>

#include "generated/rules/language/rule.h"

namespace dorv_77_2015 {

/// Consecutive rules of one form. They are built when first asked for, and last as long as the process.
struct Chapter {
    const Form& form;
    const Rules& (*rules)();
    /// False promises that none is global, which spares building them for a declaration without the form.
    bool hasGlobalRules;
};

std::span<const Chapter> catalogue();

/// The rules that report on the field with this internal number; none for a number that no field has.
std::span<const Rule* const> rulesOfField(int interneFeldnummer);

}  // namespace dorv_77_2015

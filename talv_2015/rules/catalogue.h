#pragma once

// All rules of the data type in one order. The order of a full run and the rules of each field follow from it.

#include <span>
#include <vector>

#include "talv_2015/rules/language/rule.h"

namespace dorv_77_2015 {

/// Consecutive rules of one form. They are built when first asked for, and last as long as the process.
struct Chapter {
    const Form& form;
    const Rules& (*rules)();
};

std::span<const Chapter> catalogue();

/// The rules marked global in these chapters, in their order.
std::vector<const Rule*> globalRulesOf(std::span<const Chapter> chapters);

/// Those of the catalogue, which a full check runs first, whatever the declaration holds. Finding them builds every
/// chapter once.
std::span<const Rule* const> globalRules();

/// The rules that report on the field with this internal number; none for a number that no field has.
std::span<const Rule* const> rulesOfField(int interneFeldnummer);

}  // namespace dorv_77_2015

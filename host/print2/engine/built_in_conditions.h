#pragma once

// The conditions that every template may use without a plug-in's help:
//
//     Bedingung_istWahr
//     Bedingung_istGesetzt     varname
//     Bedingung_variablenWert  varname, varstringwert, optionally negiert="ja"
//     Bedingung_arithmetisch   wert1, operation="groesser", wert2; both may refer to variables

#include <string_view>

#include "host/print2/print_classes.h"

namespace dorv::print2 {

using Condition = formatting::finder::FormatConditionalAssignmentPredicate;

/// Null for any other class.
BaseIntrusivePtr<Condition> createBuiltInCondition(std::string_view className);

}  // namespace dorv::print2

#pragma once

// How the print classes get at what the engine holds: its service, its stores, variables and field values.

#include <optional>
#include <string>
#include <string_view>

#include "host/print2/data_set_service.h"
#include "host/print2/format_state.h"

namespace dorv::print2 {

using ServicePtr = BaseIntrusivePtr<DataSetServiceDORVDataImpl>;
using VariablesPtr = BaseIntrusivePtr<FormatStateVariables>;
using DataFieldPtr = BaseIntrusivePtr<DataField>;

// Both log a failure; `folge` ends the message and says what comes of it.
bool holeService(FormatState* state, ServicePtr& out, std::string_view folge);
bool holeVariablen(FormatState* state, FormatState::variable_scope_t scope, VariablesPtr& out, std::string_view folge);

std::optional<std::string> findeText(const SimplyTypedMap& variablen, std::string_view name);
/// Empty when it is not set.
std::string liesText(const SimplyTypedMap& variablen, std::string_view name);
std::optional<int> findeDruckmodus(const FormatStateVariables& global);

/// Nothing for an empty number, and for a field without a value.
std::optional<std::string> findeFeldwert(const DataSetServiceDORVDataImpl& service, const std::string& feldNummer);
/// Null when the field is of another kind or has none.
const AbstractDataItem* findeDataItem(const DataField* feld);

}  // namespace dorv::print2

#pragma once

// Prints the fixed outputs of a template, and then its run data wherever the declaration has values.

#include <string>

#include "host/print2/engine/page_description.h"

namespace dorv::print2 {

/// The service is that of the state. Each value of a field of the template is printed, also one at a place where a
/// valid declaration has none.
std::string render(const PageDescription& description, FormatState& state, DataSetServiceDORVDataImpl& service);

}  // namespace dorv::print2

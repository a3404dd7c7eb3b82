#pragma once

// The classes that this data type's print template may name.

#include "host/plugin2/print.h"

namespace dorv::talv {

/// Hands the registry a new allocator for each.
void registerPrintClasses(plugin2::iface::IAllocatorRegistry& registry);

}  // namespace dorv::talv

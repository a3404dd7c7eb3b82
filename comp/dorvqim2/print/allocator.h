#pragma once

// Lets the host's print engine create a print class by the name that a template uses.
//
//     addAllocator<Bedingung_hatUSB>(registry, "AllocatorBedingung_hatUSB");

#include "host/plugin2/print.h"
#include "host/print2/object.h"

namespace dorv::print2 {

template <class PrintClass>
class Allocator final : public ObjectAllocator {
public:
    BaseObject* createInstance() override { return new PrintClass; }
};

template <class PrintClass>
void addAllocator(plugin2::iface::IAllocatorRegistry& registry, const char* name) {
    registry.addAllocator(name, new Allocator<PrintClass>);
}

}  // namespace dorv::print2

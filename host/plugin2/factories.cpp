/*
 * Keeps the host's creators in one table of eight slots, all null until installed, shared by
 * lookup and installation.
 */
#include "host/plugin2/factories.h"

#include <array>

namespace dorv::plugin2::iface {
namespace {

std::array<FactoryFunc, 8> creators{};

}  // namespace

FactoryFunc getFactoryFuncById(unsigned id) {
    return id < creators.size() ? creators[id] : nullptr;
}

void setFactoryFunc(unsigned id, FactoryFunc creator) {
    // Throws std::out_of_range for a number above 7, where the lookup answers null.
    creators.at(id) = creator;
}

}  // namespace dorv::plugin2::iface

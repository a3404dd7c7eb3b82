#pragma once

// The eight forms and the groups inside them. A group without fields is a section of rules.

#include <span>

#include "rules/meta/beschreibungen.h"

namespace dorv_77_2015 {

std::span<const mirdakrules_25_0::ContainerBeschreibung> getContainerTabelle();

}  // namespace dorv_77_2015

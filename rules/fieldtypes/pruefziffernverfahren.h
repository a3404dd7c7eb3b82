#pragma once

// The four procedures by which tax offices compute the check digit of a tax number.

#include <cstddef>
#include <span>

#include "rules/api/defdaten_steuernummer.h"

namespace mirdakrules_25_0 {

inline constexpr std::size_t STELLEN_STEUERNUMMER = 13;

/// Whether the last of the 13 digits is right; false under an unknown procedure. Throws std::runtime_error if a known
/// one does not have the twelve factors or summands that it needs.
bool stimmtPruefziffer(std::span<const int> steuernummer, const IPruefziffernverfahrenDefinition& verfahren);

}  // namespace mirdakrules_25_0

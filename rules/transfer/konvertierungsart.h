#pragma once

// The texts by which mapping definitions, queries and messages name a Konvertierungsart.

#include <string>
#include <string_view>

#include "rules/api/typisierter_wert.h"

namespace mirdakrules_25_0 {

/// Without regard to case; an empty text is NONE. Any other text throws std::runtime_error.
Konvertierungsart parseKonvertierungsart(std::string_view text);

/// Throws std::runtime_error for a number that is no Konvertierungsart.
std::string konvertierungsartToString(int art);

}  // namespace mirdakrules_25_0

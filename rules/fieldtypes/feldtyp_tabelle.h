#pragma once

// What is known about each predefined field type. A new type needs a verifier and a row in feldtyp_tabelle.cpp.

#include <string_view>

#include "rules/fieldtypes/feldtyp_vordefiniert.h"

namespace mirdakrules_25_0 {

struct FeldtypEintrag {
    std::string_view name;
    const IFeldtypVordefiniert& (*verifier)();
    std::string_view fehlerKey;
    /// Pre-filled data of such a type pass unchecked.
    bool brauchtFinanzamtsdaten = false;
    /// Users may type it in another form than the stored one.
    bool hatOberflaechenform = false;
};

/// Null for an unknown name.
const FeldtypEintrag* findeFeldtyp(std::string_view typName);

/// Throws std::runtime_error for an unknown name.
const FeldtypEintrag& getFeldtypEintrag(std::string_view typName);

}  // namespace mirdakrules_25_0

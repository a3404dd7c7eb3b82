#pragma once

// The identifiers of a mapping and their values. Names are compared as they stand, so definitions and data must both
// use numbers or both use paths.
//
//     parseIdentifierListe("Name[1,1];Betrag[1,-1]");

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {

using IdentifierListe = std::vector<IdentifierImpl>;
using WerteJeIdentifier = std::map<IdentifierImpl, std::string>;

/// The identifiers lie outside every sub-area; an empty text holds none. An element without a bracketed list throws
/// std::runtime_error, an index that is no number boost::bad_lexical_cast.
IdentifierListe parseIdentifierListe(std::string_view text);

}  // namespace mirdakrules_25_0

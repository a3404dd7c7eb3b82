#pragma once

// The properties of a data type that follow from its descriptor alone.

#include <optional>
#include <string_view>

#include <boost/any.hpp>

#include "rules/meta/beschreibungen.h"

namespace mirdakrules_25_0 {

/// Nothing for any other key; an empty value for a year, an application version or a sub-area limit that is not given.
std::optional<boost::any> getEigenschaft(const DatenartBeschreibung& beschreibung, std::string_view schluessel);

}  // namespace mirdakrules_25_0

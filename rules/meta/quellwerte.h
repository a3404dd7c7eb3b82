#pragma once

// Checks of values that a caller hands in from outside a validation run. Each throws std::runtime_error for the first
// fault that it finds.

#include <map>
#include <string>

#include "rules/ids/identifier.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace mirdakrules_25_0 {

/// By name or path; the field must be known.
const MetaFeld& getMetaFeld(const std::string& name, const IMetaDatenartVZApp& meta);

/// Two indices where field names are unique, otherwise one for each element of the path.
void pruefeIndexAnzahl(const IIdentifier& feld, bool feldnamenEindeutig);

/// The field is known, has the right number of indices and accepts the value.
void pruefeQuellwert(const IIdentifier& feld, const IMetaDatenartVZApp* meta, const std::string& wert);

/// As `pruefeQuellwert`, and no value is blank.
void pruefeQuellwerte(const std::map<IdentifierImpl, std::string>& werte, const IMetaDatenartVZApp* meta);

}  // namespace mirdakrules_25_0

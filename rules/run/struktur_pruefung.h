#pragma once

// Whether an identifier names a place that its field has. Each test reports the first fault that it finds and then
// answers false. An identifier that passes them all is safe to index and to loop with.

#include "rules/ids/identifier.h"
#include "rules/meta/meta_feld.h"
#include "rules/run/formale_fehler.h"

namespace mirdakrules_25_0 {

bool pruefeAnzahlIndizes(const IIdentifier& id, const MetaFeld& feld, const FehlerMelder& melder);

/// The lower bounds of all levels, then the upper ones. The number of indices must be right.
bool pruefeIndexGrenzen(const IIdentifier& id, const MetaFeld& feld, const FehlerMelder& melder);

bool pruefeUntersachbereich(const IIdentifier& id, const MetaFeld& feld, const FehlerMelder& melder);

}  // namespace mirdakrules_25_0

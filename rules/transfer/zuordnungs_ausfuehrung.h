#pragma once

// A mapping with the variants that its source chose for one set of values. It is run once.

#include <utility>
#include <vector>

#include "rules/transfer/zuordnungs_eintrag.h"

namespace mirdakrules_25_0 {

class ZuordnungsAusfuehrung {
public:
    /// The entries are those of the definition, in the order of its variants.
    ZuordnungsAusfuehrung(const ZuordnungsDefinition& definition, std::vector<ZuordnungsEintrag> eintraege)
        : definition_(&definition), eintraege_(std::move(eintraege)) {}

    /// Appends the results in ascending group number, or nothing when it throws.
    void fuehreAus(const WerteJeIdentifier& quellwerte, Zuordnungen& ergebnisse);

private:
    const ZuordnungsDefinition* definition_;
    std::vector<ZuordnungsEintrag> eintraege_;
};

}  // namespace mirdakrules_25_0

#pragma once

// The member states whose VAT identification numbers can be checked. Their rules are in laender.cpp.

#include <memory>
#include <span>
#include <string_view>

#include "rules/fieldtypes/vat/ustidnr_validator.h"

namespace mirdakrules_25_0 {

struct UstIdNrLand {
    std::string_view kuerzel;
    std::unique_ptr<IUstIdNrValidator> (*erzeuge)();
};

std::span<const UstIdNrLand> getUstIdNrLaender();

}  // namespace mirdakrules_25_0

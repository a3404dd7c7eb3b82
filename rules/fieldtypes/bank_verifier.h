#pragma once

// Bank codes and account numbers of the European payment area.

#include <string_view>

#include "rules/fieldtypes/feldtyp_vordefiniert.h"

namespace mirdakrules_25_0 {

/// 8 or 11 characters, of which the fifth and sixth name the country.
class BICVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The country's own layout, and check digits by ISO 7064 MOD 97-10.
class IBANVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace mirdakrules_25_0

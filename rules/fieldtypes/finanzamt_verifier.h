#pragma once

// Values that are valid if the tax-office data know them.

#include <string_view>

#include "rules/fieldtypes/feldtyp_vordefiniert.h"

namespace mirdakrules_25_0 {

inline constexpr int STELLEN_BUNDESFINANZAMTSNUMMER = 4;

/// The abbreviation of a country.
class LaenderkuerzelVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The four-digit number of a tax office.
class BundesfinanzamtsnummerVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace mirdakrules_25_0

#pragma once

// VAT identification numbers as field values.

#include <string_view>

#include "rules/fieldtypes/feldtyp_vordefiniert.h"

namespace mirdakrules_25_0 {

/// A number of any member state, with its country prefix.
class UStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The nine digits of a German number, without "DE".
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace mirdakrules_25_0

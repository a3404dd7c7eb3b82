#pragma once

// Identification numbers of eleven characters, the last of which is a check digit.

#include <string_view>

#include "rules/fieldtypes/feldtyp_vordefiniert.h"

namespace mirdakrules_25_0 {

/// The personal tax identification number. A test number, which begins with 0, is valid here.
class IdNrVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// A procedure or admission number.
class VerfahrenskennungVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "EU", the number of a country and six more digits.
class RegistrierungsnummerVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace mirdakrules_25_0

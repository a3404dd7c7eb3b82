#pragma once

// Tax numbers. They are stored in the federal form of 13 digits: tax office, "0", Mittelteil, Endteil, check digit.
// On screen they have the layout of their federal state, followed by "@" and the state's number:
//
//     9901012345671  <->  901/123/45671@99

#include <string>
#include <string_view>

#include "rules/fieldtypes/feldtyp_vordefiniert.h"

namespace mirdakrules_25_0 {

class Muster;

/// Faults of the caller or of the tax-office data throw std::runtime_error: a conversion without tax-office data, a
/// screen form without "@", a malformed exclusion pattern, a procedure with other than twelve factors or summands.
class SteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    /// Does not verify the result.
    Konvertierung convertFromOberflaeche(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    /// Converts valid numbers only.
    Konvertierung convertToOberflaeche(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Checks a number that must match `aufbau`, whose first two groups, if it has them, spell the tax office.
    static int pruefeSteuernummer(std::string_view wert, const IDefdatenSteuernummer* defdaten, const Muster& aufbau,
                                  bool finanzamtBekannt);
};

/// A tax number of the one range that belongs to no tax office.
class BundessteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace mirdakrules_25_0

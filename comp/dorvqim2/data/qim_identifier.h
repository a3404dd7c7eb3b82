#pragma once

// Names one value of a payload block: the field, its running form number and row, and its sub-area. The rules engine
// and the host's print engine each read it through an interface of their own.
//
//     const QIMIdentifier id(getPfadName("6000021", meta), {1, 1});

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/plugin2/nutzdaten.h"
#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {
class IMetaDatenartVZApp;
}

namespace dorv::qim2 {

using mirdakrules_25_0::OHNE_UNTERSACHBEREICH;
/// Stands for a sub-area that a declaration gives as -2, which would otherwise mean none.
inline constexpr int USB_MINUS_ZWEI = std::numeric_limits<std::int32_t>::min();

class QIMIdentifier final : public mirdakrules_25_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
public:
    QIMIdentifier() = default;
    /// Throws std::invalid_argument for fewer than two indices, as does everything that copies a foreign identifier.
    explicit QIMIdentifier(std::string name, std::vector<int> indizes = {1, 1},
                           int instanznummer = OHNE_UNTERSACHBEREICH,
                           std::string kontext = mirdakrules_25_0::standardKontext());
    explicit QIMIdentifier(const IIdentifier& id);
    /// Null gives the default identifier.
    explicit QIMIdentifier(const IIdentifier* id);

    QIMIdentifier& operator=(const IIdentifier& id);

    const std::string& getName() const override { return name_; }
    /// First the running form number, last the row.
    const std::vector<int>& getIndizes() const override { return indizes_; }
    /// The sub-area.
    int getInstanznummer() const override { return instanznummer_; }
    const std::string& getKontext() const override { return kontext_; }
    std::unique_ptr<IIdentifier> clone() const override;

    bool operator==(const IIdentifier& anderer) const;
    /// Spares two of this class the ambiguity between the operator above and its reversed form.
    bool operator==(const QIMIdentifier& anderer) const { return operator==(static_cast<const IIdentifier&>(anderer)); }
    /// By name, sub-area, indices and context. Findings and the written payload follow this order.
    bool operator<(const IIdentifier& anderer) const;

private:
    // Rewrites one identifier in place for value after value.
    friend class QIMDatenIterator;

    std::string name_;
    std::vector<int> indizes_{1, 1};
    int instanznummer_ = OHNE_UNTERSACHBEREICH;
    std::string kontext_ = mirdakrules_25_0::standardKontext();
};

/// Throws std::invalid_argument unless there are at least two.
void pruefeAnzahlIndizes(const std::vector<int>& indizes);

/// "/A/B/C" gives "C". A name that is no path, such as an unknown field number that holds a "/", is kept whole: its
/// last part may be the number of some other field.
std::string_view getFeldnameOhnePfad(std::string_view name);
std::string getFeldnameOhnePfad(const mirdakrules_25_0::IIdentifier& id);
/// "/A/B/C" gives "A", "/C" and a name that is no path an empty text.
std::string getVordruckname(const mirdakrules_25_0::IIdentifier& id);
/// "/A/B/C" with the indices 2 and 5 gives "/A[2]/B[*]/C[5]"; a name that is no path gives an empty text.
std::string getIndizierterPfad(const mirdakrules_25_0::IIdentifier& id);
/// The sub-area as the declaration gave it; empty for none.
std::string getUntersachbereich(const mirdakrules_25_0::IIdentifier& id);
/// The same for an instance number.
std::string getUntersachbereich(int instanznummer);
/// "/A/B/C" with the indices 2 and 5 gives "C/2.5", in sub-area 7 "C/2.5@7".
std::string getKurzname(const mirdakrules_25_0::IIdentifier& id);
/// The same, with the field number given in place of the last part of the name.
std::string getKurzname(const mirdakrules_25_0::IIdentifier& id, std::string_view feldnummer);

/// The path of a field given by its number. Throws std::runtime_error when the meta model has none.
std::string getPfadName(const std::string& feldName, const mirdakrules_25_0::IMetaDatenartVZApp* meta);

}  // namespace dorv::qim2

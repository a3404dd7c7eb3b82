#pragma once

// The texts of the formal errors, with their placeholders unfilled. Checks reach them through `getFehlertext` of
// formale_meldung.h, which picks the lookup for the mode.

#include <string>
#include <string_view>

#include "rules/formats/fehler_keys.h"

namespace mirdakrules_25_0 {

class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    virtual ~DefaultFehlerLookup() = default;

    /// The text for a fault of a predefined field type: empty for id 0, std::runtime_error for an unknown pair.
    virtual std::string getFehlertext(std::string_view key, int fehlerId) const;
    /// The text of a numbered message: empty for 0, std::runtime_error for an unknown number.
    virtual std::string getFehlertext(int nummer) const;
};

/// For pre-filled data, which nobody typed: a value is "enthalten" there, not "eingegeben".
class RondFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string getFehlertext(std::string_view key, int fehlerId) const override;
    std::string getFehlertext(int nummer) const override;
};

inline const DefaultFehlerLookup defaultFehlerLookup;
inline const RondFehlerLookup rondFehlerLookup;

}  // namespace mirdakrules_25_0

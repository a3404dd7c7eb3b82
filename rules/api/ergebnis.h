#pragma once

// The sink that receives every error and hint of a validation.

#include <memory>
#include <string>

namespace mirdakrules_25_0 {

class IIdentifier;

/// The categories of a finding.
inline constexpr int AUSLASSUNGS_FEHLER = 0;
inline constexpr int WERT_FEHLER = 1;

/// The rule name under which every formal error is reported.
inline constexpr char FORMALE_PRUEFUNG[] = "formalePruefung";

class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    /// `fehlerId` is the rule id or the key of a formal error, `text` the finished message. No identifier is null.
    virtual void fuegeHinweisEin(const std::string& regelName, const std::string& fehlerId,
                                 std::unique_ptr<IIdentifier> feld, std::unique_ptr<IIdentifier> feld2,
                                 const std::string& text, int kategorie) = 0;
    virtual void fuegeFehlerEin(const std::string& regelName, const std::string& fehlerId,
                                std::unique_ptr<IIdentifier> feld, std::unique_ptr<IIdentifier> feld2,
                                const std::string& text, int kategorie) = 0;

    /// The number of errors of that category received so far; hints do not count.
    virtual int getAnzahl(int kategorie) = 0;
};

}  // namespace mirdakrules_25_0

#pragma once

// The result sink for a validation of pre-filled data, where a test identification number is as good as a real one.

#include "rules/api/ergebnis.h"

namespace mirdakrules_25_0 {

/// Passes on every finding but those about a test identification number.
class RondErgebnisImpl : public IErgebnis {
public:
    /// The sink must outlive this one.
    explicit RondErgebnisImpl(IErgebnis& ergebnis) : ergebnis_(&ergebnis) {}

    void fuegeHinweisEin(const std::string& regelName, const std::string& fehlerId, std::unique_ptr<IIdentifier> feld,
                         std::unique_ptr<IIdentifier> feld2, const std::string& text, int kategorie) override;
    void fuegeFehlerEin(const std::string& regelName, const std::string& fehlerId, std::unique_ptr<IIdentifier> feld,
                        std::unique_ptr<IIdentifier> feld2, const std::string& text, int kategorie) override;
    int getAnzahl(int kategorie) override { return ergebnis_->getAnzahl(kategorie); }

private:
    IErgebnis* ergebnis_;
};

}  // namespace mirdakrules_25_0

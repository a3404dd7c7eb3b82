#pragma once

// The engine's result sink for one payload block: it turns each finding into an entry of the run's result.

#include <array>
#include <string>

#include "comp/dorvqim2/result/processing_result.h"
#include "rules/api/ergebnis.h"

namespace dorv::qim2 {

class QIMDaten;

/// The entry for a finding on a field of the block.
ResultEntry makeResultEntry(const QIMDaten& block, const mirdakrules_25_0::IIdentifier& feld, std::string regelName,
                            std::string fachlicheId, std::string text);

class QimErgebnisAdapter : public mirdakrules_25_0::IErgebnis {
public:
    using IdentifierPtr = std::unique_ptr<mirdakrules_25_0::IIdentifier>;

    QimErgebnisAdapter(const IFlagSource* flags, const QIMDaten* block, ProcessingResult* result)
        : istTestfall_(flags->istTestfall()), block_(block), result_(result) {}

    void fuegeHinweisEin(const std::string& regelName, const std::string& fehlerId, IdentifierPtr feld,
                         IdentifierPtr feld2, const std::string& text, int kategorie) override;
    /// A test case may use a test identification number, so that error is dropped there.
    void fuegeFehlerEin(const std::string& regelName, const std::string& fehlerId, IdentifierPtr feld,
                        IdentifierPtr feld2, const std::string& text, int kategorie) override;
    int getAnzahl(int kategorie) override;

    int getAnzahlHinweise() const { return anzahlHinweise_; }

private:
    bool istTestfall_;
    const QIMDaten* block_;
    ProcessingResult* result_;
    int anzahlHinweise_ = 0;
    /// By category; errors of any other category are recorded but not counted.
    std::array<int, 2> anzahlFehler_{};
};

}  // namespace dorv::qim2

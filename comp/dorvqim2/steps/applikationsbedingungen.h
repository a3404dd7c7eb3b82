#pragma once

// The facts about a declaration's record header that rules ask for by name.
//
//     validator->addApplikationsbedingung("Bescheid_gewuenscht", CheckBescheid::create(logger));

#include "comp/dorvqim2/steps/processing_step.h"
#include "rules/api/applikations_bed.h"
#include "rules/api/ergebnis.h"

namespace dorv::qim2 {

class QimApplikationsbedingung : public mirdakrules_25_0::IApplikationsBed {
public:
    /// Called before each validation; the objects are valid during that validation only.
    void setKontext(IFlagSource* data, QIMDaten* block, const ProcessingContext* ctx,
                    mirdakrules_25_0::IErgebnis* ergebnis);

    IFlagSource* getData() const { return data_; }
    QIMDaten* getBlock() const { return block_; }
    const ProcessingContext* getContext() const { return ctx_; }
    mirdakrules_25_0::IErgebnis* getErgebnis() const { return ergebnis_; }

protected:
    /// The declaration under validation, or null if the block is none. `daten` counts only when no block was set:
    /// with debug logging on, the engine hands over a wrapper of its own.
    const QIMErklDaten* getErklaerung(const mirdakrules_25_0::IDaten* daten) const;

private:
    IFlagSource* data_ = nullptr;
    QIMDaten* block_ = nullptr;
    const ProcessingContext* ctx_ = nullptr;
    mirdakrules_25_0::IErgebnis* ergebnis_ = nullptr;
};

/// Holds when the declarant wants the notice sent back.
class CheckBescheid : public ConcreteStep<CheckBescheid, QimApplikationsbedingung> {
public:
    using ConcreteStep::ConcreteStep;

    bool evaluate(mirdakrules_25_0::IDaten* daten, const mirdakrules_25_0::IIdentifier&,
                  const mirdakrules_25_0::IdentifierMenge&, const mirdakrules_25_0::IdentifierMenge&,
                  mirdakrules_25_0::ILogger*) override;
};

/// Holds for a new case, which has no tax number yet.
class CheckIstNeuaufnahme : public ConcreteStep<CheckIstNeuaufnahme, QimApplikationsbedingung> {
public:
    using ConcreteStep::ConcreteStep;

    bool evaluate(mirdakrules_25_0::IDaten* daten, const mirdakrules_25_0::IIdentifier&,
                  const mirdakrules_25_0::IdentifierMenge&, const mirdakrules_25_0::IdentifierMenge&,
                  mirdakrules_25_0::ILogger*) override;
};

}  // namespace dorv::qim2

#pragma once

// The checks of one payload block's header and fields that come before its validation.

#include <utility>

#include "comp/dorvqim2/data/qim_identifier.h"
#include "comp/dorvqim2/steps/processing_step.h"

namespace mirdakrules_25_0 {
class IMetaDatenartVZApp;
}

namespace dorv::qim2 {

/// The field must be filled if the host received the declaration authenticated, and only then.
class CheckAuthentification : public ConcreteStep<CheckAuthentification, INutzdatenProcessingStep> {
public:
    CheckAuthentification(IPluginLogger* logger, QIMIdentifier feld) : ConcreteStep(logger), feld_(std::move(feld)) {}

    int process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    QIMIdentifier feld_;
};

/// The recipient must be a tax office, and the one of the tax number. An unknown office is a hard failure, and so is
/// a new case's recipient of any kind that is not four digits.
class CheckErklEmpfaenger : public ConcreteStep<CheckErklEmpfaenger, IErklProcessingStep> {
public:
    using ConcreteStep::ConcreteStep;

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;
};

/// A field that only the enrichment may insert is a hard failure.
class CheckEingefuegtKennzeichen : public ConcreteStep<CheckEingefuegtKennzeichen, INutzdatenProcessingStep> {
public:
    /// The meta model outlives the step.
    CheckEingefuegtKennzeichen(IPluginLogger* logger, const mirdakrules_25_0::IMetaDatenartVZApp* meta)
        : ConcreteStep(logger), meta_(meta) {}

    int process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    const mirdakrules_25_0::IMetaDatenartVZApp* meta_;
};

/// Reports the values that the reader left out because their sub-area is no number.
class CheckNotParsableUntersachbereiche
    : public ConcreteStep<CheckNotParsableUntersachbereiche, INutzdatenProcessingStep> {
public:
    using ConcreteStep::ConcreteStep;

    int process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx, ProcessingResult& result) override;
};

}  // namespace dorv::qim2

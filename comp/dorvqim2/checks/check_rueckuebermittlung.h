#pragma once

// Checks what the record header says about sending the notice back. Every finding is an error entry, none a hard
// failure. No log line may quote the key: it is a secret.

#include "comp/dorvqim2/steps/processing_step.h"

namespace dorv::qim2 {

class CheckRueckuebermittlung : public ConcreteStep<CheckRueckuebermittlung, IErklProcessingStep> {
public:
    using ConcreteStep::ConcreteStep;

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;
};

}  // namespace dorv::qim2

#pragma once

// The checks of a run's list of payload blocks. Every finding is a hard failure.

#include "comp/dorvqim2/steps/processing_step.h"

namespace dorv::qim2 {

/// There must be exactly one block.
class NoSammeldatenAllowed : public ConcreteStep<NoSammeldatenAllowed, IProcessingStep> {
public:
    using ConcreteStep::ConcreteStep;

    int process(IProcessingData& data, const ProcessingContext& ctx, ProcessingResult& result) override;
};

/// There must be a block, and no two may carry the same ticket.
class CheckNutzdatenTickets : public ConcreteStep<CheckNutzdatenTickets, IProcessingStep> {
public:
    using ConcreteStep::ConcreteStep;

    int process(IProcessingData& data, const ProcessingContext& ctx, ProcessingResult& result) override;
};

}  // namespace dorv::qim2

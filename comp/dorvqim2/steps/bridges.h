#pragma once

// The steps that lead from one kind of step to the next: from the run to its blocks, and from a block to a declaration.

#include <utility>

#include "comp/dorvqim2/steps/composite.h"

namespace dorv::qim2 {

class QIMNutzdatenListe;

/// The payload of a run. If that is no list of this framework, it logs so and answers null.
QIMNutzdatenListe* getNutzdatenListe(IProcessingData& data, IPluginLogger* logger);

/// Runs the steps for each payload block, up to the first hard failure, and tells the host of its progress.
class LoopNutzdaten : public ConcreteStep<LoopNutzdaten, IProcessingStep> {
public:
    LoopNutzdaten(IPluginLogger* logger, boost::shared_ptr<NutzdatenProcessingSteps> steps)
        : ConcreteStep(logger), steps_(std::move(steps)) {}

    int process(IProcessingData& data, const ProcessingContext& ctx, ProcessingResult& result) override;
    int countStepsOfType(const std::string& typeName) const override;

private:
    boost::shared_ptr<NutzdatenProcessingSteps> steps_;
};

/// Runs the steps on a block that is a declaration; any other block is a hard failure.
class ErklProcessingStepAdapter : public ConcreteStep<ErklProcessingStepAdapter, INutzdatenProcessingStep> {
public:
    ErklProcessingStepAdapter(IPluginLogger* logger, boost::shared_ptr<ErklProcessingSteps> steps)
        : ConcreteStep(logger), steps_(std::move(steps)) {}

    int process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx, ProcessingResult& result) override;
    int countStepsOfType(const std::string& typeName) const override;

private:
    boost::shared_ptr<ErklProcessingSteps> steps_;
};

}  // namespace dorv::qim2

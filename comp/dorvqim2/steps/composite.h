#pragma once

// Steps that run a list of steps of their own kind in order, up to the first hard failure.
//
//     ErklProcessingSteps steps(logger, "Anreicherungen");
//     steps.add(AnreichernTeleNummer::create(logger));

#include <string>
#include <utility>
#include <vector>

#include "comp/dorvqim2/result/return_codes.h"
#include "comp/dorvqim2/services/logging.h"
#include "comp/dorvqim2/steps/processing_step.h"

namespace dorv::qim2 {

template <class Kind>
class Composite;

template <class... Subjects>
class Composite<IStep<Subjects...>> : public IStep<Subjects...> {
public:
    using StepPtr = boost::shared_ptr<IStep<Subjects...>>;

    /// The name appears in the log, before and after the steps. The logger may be null.
    Composite(IPluginLogger* logger, std::string name) : logger_(logger), name_(std::move(name)) {}

    void add(StepPtr step) { steps_.push_back(std::move(step)); }

    /// The gravest code of the steps that ran.
    int process(Subjects&... subjects, const ProcessingContext& ctx, ProcessingResult& result) override {
        logDebug(logger_, "Beginne Verarbeitung von ", name_);
        int returnCode = code::OK;
        for (auto step = steps_.begin(); step != steps_.end() && isProcessingOk(returnCode); ++step) {
            returnCode = mergeReturnCodes(returnCode, (*step)->process(subjects..., ctx, result));
        }
        logDebug(logger_, "Beende Verarbeitung von ", name_);
        return returnCode;
    }

    /// The composite itself does not count.
    int countStepsOfType(const std::string& typeName) const override {
        int count = 0;
        for (const StepPtr& step : steps_) {
            count += step->countStepsOfType(typeName);
        }
        return count;
    }

private:
    IPluginLogger* logger_;
    std::string name_;
    std::vector<StepPtr> steps_;
};

using ProcessingSteps = Composite<IProcessingStep>;
using ErklProcessingSteps = Composite<IErklProcessingStep>;

/// Without a name it logs nothing.
class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    explicit NutzdatenProcessingSteps(IPluginLogger* logger, const std::string& name = "")
        : Composite(name.empty() ? nullptr : logger, name) {}
};

}  // namespace dorv::qim2

#pragma once

// The pipeline of this data type: the checks of the headers, the validation, then the enrichment. Only a hard failure
// ends it early, so a declaration with errors is enriched too.

#include "comp/dorvqim2/steps/composite.h"
#include "rules/api/mr_validator.h"

namespace dorv::talv {

class TALVProcessingSteps : public qim2::ProcessingSteps {
public:
    /// The logger may be null. The validator outlives the pipeline.
    TALVProcessingSteps(qim2::IPluginLogger* logger, mirdakrules_25_0::IMRValidator* validator);
};

}  // namespace dorv::talv

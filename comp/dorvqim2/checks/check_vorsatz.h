#pragma once

// The checks of the record header that every data type needs: version, period, copyright and return transmission,
// and that the payload can carry the texts of both headers.

#include "comp/dorvqim2/steps/composite.h"

namespace mirdakrules_25_0 {
class IMetaDatenartVZApp;
}

namespace dorv::qim2 {

class CheckVorsatz : public ConcreteStep<CheckVorsatz, INutzdatenProcessingStep> {
public:
    /// Reads the assessment year from the meta model, and throws if that has none.
    CheckVorsatz(IPluginLogger* logger, const mirdakrules_25_0::IMetaDatenartVZApp* meta);

    /// Another period than the data type's is a hard failure, as is a block that is no declaration.
    int process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx, ProcessingResult& result) override;
    int countStepsOfType(const std::string& typeName) const override;

private:
    ErklProcessingSteps checks_;
};

}  // namespace dorv::qim2

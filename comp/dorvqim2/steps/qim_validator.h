#pragma once

// The step that runs a data type's validator over one payload block.
//
//     const auto step = QimValidator::create(logger, &validator);
//     step->addApplikationsbedingung("SteuerfallIstNeuaufnahme", CheckIstNeuaufnahme::create(logger));

#include <string>
#include <vector>

#include "comp/dorvqim2/steps/applikationsbedingungen.h"
#include "comp/dorvqim2/steps/processing_step.h"
#include "rules/api/mr_validator.h"

namespace dorv::qim2 {

class QimErgebnisAdapter;

class QimValidator : public ConcreteStep<QimValidator, INutzdatenProcessingStep> {
public:
    /// The validator outlives the step.
    QimValidator(IPluginLogger* logger, mirdakrules_25_0::IMRValidator* validator)
        : ConcreteStep(logger), validator_(validator) {}

    /// A second condition of the same name replaces the first.
    void addApplikationsbedingung(const std::string& name, boost::shared_ptr<QimApplikationsbedingung> bedingung);

    /// The code tells of this block's findings alone; their entries add up in `result`.
    int process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    void validate(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx, QimErgebnisAdapter& ergebnis);
    int judge(QimErgebnisAdapter& ergebnis) const;

    mirdakrules_25_0::IMRValidator* validator_;
    mirdakrules_25_0::ApplikationsBedingungen bedingungenNachName_;
    std::vector<boost::shared_ptr<QimApplikationsbedingung>> bedingungen_;
};

}  // namespace dorv::qim2

#include "comp/dorvqim2/steps/bridges.h"

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/services/progress_reporter.h"
#include "util/latin9.h"

namespace dorv::qim2 {

QIMNutzdatenListe* getNutzdatenListe(IProcessingData& data, IPluginLogger* logger) {
    auto* liste = dynamic_cast<QIMNutzdatenListe*>(data.getNutzdaten());
    if (liste == nullptr) {
        logError(logger, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    return liste;
}

int LoopNutzdaten::process(IProcessingData& data, const ProcessingContext& ctx, ProcessingResult& result) {
    QIMNutzdatenListe* liste = getNutzdatenListe(data, logger());
    if (liste == nullptr) {
        return code::INCONSISTENT_STATE;
    }
    IFlagSource& flags = *data.getFlagSource();
    const unsigned count = liste->size();
    const ProgressReporter progress(IProgress::PHASE_BLOCKS, count);

    int returnCode = code::OK;
    for (unsigned i = 0; i < count && isProcessingOk(returnCode); ++i) {
        progress.report(i);
        returnCode = mergeReturnCodes(returnCode, steps_->process(flags, *liste->get(i), ctx, result));
    }
    progress.reportEnd();
    return returnCode;
}

int LoopNutzdaten::countStepsOfType(const std::string& typeName) const {
    return steps_->countStepsOfType(typeName) + ConcreteStep::countStepsOfType(typeName);
}

int ErklProcessingStepAdapter::process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx,
                                       ProcessingResult& result) {
    auto* erkl = dynamic_cast<QIMErklDaten*>(&block);
    if (erkl == nullptr) {
        logError(logger(), "Inkonsistenter Zustand: Es liegen keine Erklärungssteuerdaten zur Validierung vor"_l9);
        return code::INCONSISTENT_STATE;
    }
    return steps_->process(data, *erkl, ctx, result);
}

int ErklProcessingStepAdapter::countStepsOfType(const std::string& typeName) const {
    return steps_->countStepsOfType(typeName) + ConcreteStep::countStepsOfType(typeName);
}

}  // namespace dorv::qim2

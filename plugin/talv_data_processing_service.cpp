#include "plugin/talv_data_processing_service.h"

#include <utility>

#include "comp/dorvqim2/print/print_utils.h"
#include "comp/dorvqim2/result/result_document.h"
#include "comp/dorvqim2/result/return_codes.h"
#include "comp/dorvqim2/services/logging.h"
#include "comp/dorvqim2/xml/erkl_steuer_writer.h"
#include "comp/dorvqim2/xml/erklaerungssteuer_reader.h"
#include "plugin/print_classes.h"
#include "plugin/talv_processing_steps.h"

namespace dorv::talv {

using namespace qim2;

TALVDataProcessingService::TALVDataProcessingService(mirdakrules_25_0::IMRValidator* validator,
                                                     std::span<const unsigned char> druckvorlage,
                                                     const DruckvorlagenInfo* druckvorlagenInfo, IPluginLogger* logger,
                                                     HostObjectPtr hostObject)
    : BaseDataProcessingService(logger, std::move(hostObject)),
      validator_(validator),
      druckvorlage_(druckvorlage),
      druckvorlagenInfo_(druckvorlagenInfo) {}

int TALVDataProcessingService::readKds(IProcessingData& data, void*) {
    return ErklaerungssteuerReader().readKds(data, validator_->getMeta(), getLogger());
}

int TALVDataProcessingService::readNds(IProcessingData& data, void*) {
    return ErklaerungssteuerReader().readNds(data, validator_->getMeta(), getLogger());
}

int TALVDataProcessingService::writeNds(IProcessingData& data) {
    // The record header has an element of its own, so its fields are not written as a form too.
    const VordruckNamen vordruckNamen{{"Vorsatzdat", ""}};
    return ErklSteuerWriter::writeNutzdaten(data, validator_->getMeta(), getLogger(), vordruckNamen);
}

int TALVDataProcessingService::process(IProcessingData& data, IProcessingEnvironment* environment,
                                       IMessageSource* messages, std::string& resultXml) {
    TALVProcessingSteps steps(getLogger(), validator_);
    ProcessingResult result = parseResultDocument(resultXml);
    result.setLimit(getRelevantEntryCount());
    const int returnCode = steps.process(data, ProcessingContext(environment, messages), result);
    if (isProcessingOk(returnCode)) {
        resultXml = writeResultDocument(data.getFlagSource(), result);
    }
    return returnCode;
}

int TALVDataProcessingService::print(IProcessingData& data, IProcessingEnvironment* environment, IPrintEngine* engine) {
    // The print classes log there, and a later service may have replaced it or withdrawn it.
    setPluginLogger(getLogger());
    std::string description;
    if (!PrintUtils::getPageDescription(druckvorlage_.data(), static_cast<unsigned>(druckvorlage_.size()),
                                        *druckvorlagenInfo_, description, getSettings(), getLogger())) {
        logError(getLogger(), "Die Druckvorlage ", druckvorlagenInfo_->dateiname, " konnte nicht entpackt werden");
        return code::GENERAL_FAILURE;
    }
    registerPrintClasses(*engine->getRegistry());
    return PrintUtils::doPrinting(data, engine, environment, description, validator_, getLogger());
}

}  // namespace dorv::talv

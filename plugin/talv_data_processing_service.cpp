#include "plugin/talv_data_processing_service.h"

#include <utility>

#include "comp/dorvqim2/result/result_document.h"
#include "comp/dorvqim2/result/return_codes.h"
#include "comp/dorvqim2/xml/erkl_steuer_writer.h"
#include "comp/dorvqim2/xml/erklaerungssteuer_reader.h"
#include "plugin/talv_processing_steps.h"

namespace dorv::talv {

using namespace qim2;

TALVDataProcessingService::TALVDataProcessingService(mirdakrules_25_0::IMRValidator* validator, IPluginLogger* logger,
                                                     HostObjectPtr hostObject)
    : BaseDataProcessingService(logger, std::move(hostObject)), validator_(validator) {}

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
    const int returnCode = steps.process(data, ProcessingContext(environment, messages), result);
    if (isProcessingOk(returnCode)) {
        resultXml = writeResultDocument(data.getFlagSource(), result);
    }
    return returnCode;
}

}  // namespace dorv::talv

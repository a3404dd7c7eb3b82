#pragma once

// The host's way to the work on a declaration. The service keeps nothing from one operation to the next: all of it is
// in the host's data object.

#include <span>
#include <string>

#include "comp/dorvqim2/services/base_data_processing_service.h"
#include "comp/dorvqim2/services/druckvorlagen_info.h"
#include "rules/api/mr_validator.h"

namespace dorv::talv {

using namespace plugin2::iface;

class TALVDataProcessingService : public qim2::BaseDataProcessingService {
public:
    /// The validator, the packed print template and its description outlive the service.
    TALVDataProcessingService(mirdakrules_25_0::IMRValidator* validator, std::span<const unsigned char> druckvorlage,
                              const qim2::DruckvorlagenInfo* druckvorlagenInfo, IPluginLogger* logger,
                              qim2::HostObjectPtr hostObject);

    int readKds(IProcessingData& data, void* unused) override;
    int readNds(IProcessingData& data, void* unused) override;
    int writeNds(IProcessingData& data) override;
    /// The code tells of this run alone, whatever `resultXml` lists already.
    int process(IProcessingData& data, IProcessingEnvironment* environment, IMessageSource* messages,
                std::string& resultXml) override;
    /// Does not ask whether the declaration passed its checks.
    int print(IProcessingData& data, IProcessingEnvironment* environment, IPrintEngine* engine) override;

private:
    mirdakrules_25_0::IMRValidator* validator_;
    std::span<const unsigned char> druckvorlage_;
    const qim2::DruckvorlagenInfo* druckvorlagenInfo_;
};

}  // namespace dorv::talv

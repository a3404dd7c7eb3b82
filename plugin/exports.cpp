// The library's entry points. None catches an exception. A new one also belongs in exports.map.

#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "comp/dorvqim2/services/processing_info_service.h"
#include "comp/dorvqim2/services/select_list_service.h"
#include "plugin/data_type.h"
#include "plugin/schema_resolver_service.h"
#include "plugin/talv_data_processing_service.h"
#include "talv_2015/documents/documents.h"
#include "util/hierarchical_string.h"
#include "util/version.h"

using namespace dorv;
using namespace dorv::plugin2::iface;
using qim2::HostObjectPtr;

namespace {

constexpr std::pair<const char*, const char*> PROCESSING_PROPERTIES[] = {
    {"verfahren", "MirdakErklaerung"},
    {"datenArt", "TALV"},
    {"allowNonAuthenticatedTransmission", "true"},
    {"allowAuthenticatedTransmission", "true"},
    {"allowPrinting", "true"},
    {"allowFirstPagePrinting", "false"},
    {"forcePrintForSendNoSig", "true"},
    {"transformNutzdaten", "true"},
    {"allowTransportSchluessel", "false"},
};

util::HierarchicalStringBuilder registrationProperties() {
    std::string label;
    std::string branch;
    talv::getLabelAndBranchInformation(*talv::getValidator(), label, branch);
    util::HierarchicalStringBuilder properties;
    properties.addPair("Unterfallart", talv::UNTERFALLART);
    properties.addPair("Veranlagungszeitraum", talv::VERANLAGUNGSZEITRAUM);
    properties.addPair("Label-Information", label);
    properties.addPair("Branch-Information", branch);
    properties.addPair("QIM Runtime-Version", talv::getQimRuntimeVersion());
    return properties;
}

}  // namespace

extern "C" {

DORV_EXPORT bool dorv_plugin2_initialize(IPluginHost* host) {
    host->setVersions(util::PRODUCT_VERSION, util::FILE_VERSION, util::getUtilVersion());
    util::HierarchicalStringBuilder properties = registrationProperties();
    const auto offer = [&](int type, const char* getterName) {
        host->registerService(type, getterName, talv::DATA_TYPE_KEY, properties.toString());
    };
    offer(ISelectListService::TYPE, "dorv_plugin_get_selectlistservice_talv");
    offer(IProcessingInfoService::TYPE, "dorv_plugin_get_processinginformation_service_talv");
    offer(ISchemaResolverService::TYPE, "dorv_plugin_get_schema_resolver_service_talv");
    properties.addPair("Druckvorlage-Information", getDruckvorlageInformation(talv::getDruckvorlagenInfo()));
    offer(IMirdakDataProcessingService::TYPE, "dorv_plugin_get_dataprocessing_service_talv");
    return true;
}

/// Hosts expect only the data processing here, though four services are registered.
DORV_EXPORT void dorv_plugin_get_types(std::list<int>& types) {
    types.push_back(IMirdakDataProcessingService::TYPE);
}

DORV_EXPORT IService* dorv_plugin_get_dataprocessing_service_talv(IPluginLogger* logger, IService* hostObject) {
    HostObjectPtr owned(hostObject);
    return new talv::TALVDataProcessingService(talv::getValidator(), dorv_77_2015::PRINT_TEMPLATE.packed,
                                               &talv::getDruckvorlagenInfo(), logger, std::move(owned));
}

DORV_EXPORT IService* dorv_plugin_get_processinginformation_service_talv(IPluginLogger*, IService* hostObject) {
    auto service = std::make_unique<qim2::ProcessingInfoService>(HostObjectPtr(hostObject));
    for (const auto& [key, value] : PROCESSING_PROPERTIES) {
        service->setProperty(key, value);
    }
    return service.release();
}

DORV_EXPORT IService* dorv_plugin_get_schema_resolver_service_talv(IPluginLogger*, IService* hostObject) {
    return new talv::SchemaResolverService(HostObjectPtr(hostObject));
}

DORV_EXPORT IService* dorv_plugin_get_selectlistservice_talv(IPluginLogger* logger, IService* hostObject) {
    HostObjectPtr owned(hostObject);
    return new qim2::SelectListService(talv::getValidator(), logger, std::move(owned));
}

/// The buffer must hold 15 bytes.
DORV_EXPORT char* getDorvSharedLibFileversion(char* buffer) {
    return std::strcpy(buffer, util::FILE_VERSION);
}

/// The buffer must hold 12 bytes.
DORV_EXPORT char* getDorvSharedLibProductversion(char* buffer) {
    return std::strcpy(buffer, util::PRODUCT_VERSION);
}

}  // extern "C"

#include "comp/dorvqim2/services/base_data_processing_service.h"

#include <utility>

#include "comp/dorvqim2/services/logging.h"

namespace dorv::qim2 {

BaseDataProcessingService::BaseDataProcessingService(IPluginLogger* logger, HostObjectPtr hostObject)
    : PluginService(std::move(hostObject)), logger_(logger) {
    setPluginLogger(logger);
}

BaseDataProcessingService::~BaseDataProcessingService() {
    if (getPluginLogger() == logger_) {
        setPluginLogger(nullptr);
    }
}

ISettings* BaseDataProcessingService::getSettings() {
    if (!settings_) {
        settings_ = createSettings();
    }
    if (!settings_) {
        logError(logger_, "Interner Fehler: Zugriff auf Einstellungen fehlgeschlagen");
    }
    return settings_.get();
}

}  // namespace dorv::qim2

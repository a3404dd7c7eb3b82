#pragma once

// The host's side of a data-processing service: its logger and its settings. A data type adds the operations.

#include <memory>

#include "comp/dorvqim2/services/plugin_service.h"

namespace dorv::qim2 {

class BaseDataProcessingService : public PluginService<IMirdakDataProcessingService> {
public:
    /// Makes the logger, which may be null, the process-wide one.
    BaseDataProcessingService(IPluginLogger* logger, HostObjectPtr hostObject);
    /// Withdraws the logger again, unless another has taken its place: the host may delete it next.
    ~BaseDataProcessingService() override;

    IPluginLogger* getLogger() const { return logger_; }
    /// Created on first use. Null, with a line in the log, as long as the host has none.
    ISettings* getSettings();

private:
    IPluginLogger* logger_;
    std::unique_ptr<ISettings> settings_;
};

}  // namespace dorv::qim2

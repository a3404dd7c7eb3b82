#pragma once

// Tells the host how declarations of a data type may be transmitted and printed.

#include <map>
#include <string>

#include "comp/dorvqim2/services/plugin_service.h"

namespace dorv::qim2 {

class ProcessingInfoService : public PluginService<IProcessingInfoService> {
public:
    explicit ProcessingInfoService(HostObjectPtr hostObject);

    /// Adds or replaces a property. "isBetaVersion" is not the data type's to set, and stays as it is.
    void setProperty(const std::string& key, const std::string& value);
    /// In the order of the keys.
    bool getProperties(std::string& out) const override;

private:
    std::map<std::string, std::string> properties_;
};

}  // namespace dorv::qim2

#pragma once

// Hands the host the XML schemas of the flat dialect, still deflated.

#include <string>

#include "comp/dorvqim2/services/plugin_service.h"

namespace dorv::talv {

class SchemaResolverService : public qim2::PluginService<qim2::ISchemaResolverService> {
public:
    using PluginService::PluginService;

    /// As valid as its host object; false without one.
    bool isValid() const override;
    bool getSchemaFileName(std::string& out) const override;
    bool hasUserSchemas(void*) const override { return false; }
    /// An unknown name leaves `packedLength` as it was.
    bool getSchema(const std::string& name, const char*& data, unsigned& unpackedLength,
                   unsigned& packedLength) const override;
    std::string getSchemaVersion() const override { return "000002"; }
    std::string getSchemaPrefix() const override { return {}; }
};

}  // namespace dorv::talv

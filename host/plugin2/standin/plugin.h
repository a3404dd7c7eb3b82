#pragma once

// A plug-in library, loaded as the host loads it. Whatever the plug-in made (services, payloads, exceptions) must be
// gone before this object is.
//
//     Plugin plugin(path);
//     plugin.initialize();
//     const auto lists = plugin.createService<ISelectListService>(&logger);

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/plugin2/services.h"

namespace dorv::standin {

namespace iface = plugin2::iface;

/// The library cannot be loaded, or lacks what is asked of it.
class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Properties = std::vector<std::pair<std::string, std::string>>;

/// The pairs of a property text, in order.
Properties parseProperties(std::string_view text);

/// The inflated schema of that name. Throws PluginError when the plug-in has none.
std::string loadSchema(const iface::ISchemaResolverService& resolver, const std::string& name);

class Plugin : private iface::IPluginHost {
public:
    struct Versions {
        std::string product;
        std::string file;
        std::string util;
    };

    struct Registration {
        int type;
        std::string getterName;
        std::string dataTypeKey;
        std::string properties;
    };

    explicit Plugin(const std::string& path);

    /// Not part of the constructor, whose failure would unload the code of the plug-in's exception in flight.
    void initialize();

    const Versions& getVersions() const { return versions_; }
    const std::vector<Registration>& getRegistrations() const { return registrations_; }

    /// The logger may be null, and must outlive the service.
    template <class Service>
    std::unique_ptr<Service> createService(iface::IPluginLogger* logger) const {
        return std::unique_ptr<Service>(static_cast<Service*>(callGetter(Service::TYPE, logger)));
    }

    template <class FunctionPointer>
    FunctionPointer getExport(const std::string& name) const {
        return reinterpret_cast<FunctionPointer>(getSymbol(name));
    }

private:
    void setVersions(const std::string& product, const std::string& file, const std::string& util) override;
    void registerService(int type, const std::string& getterName, const std::string& dataTypeKey,
                         const std::string& properties) override;
    void* getSymbol(const std::string& name) const;
    iface::IService* callGetter(int type, iface::IPluginLogger* logger) const;

    std::unique_ptr<void, int (*)(void*)> library_;
    Versions versions_;
    std::vector<Registration> registrations_;
};

}  // namespace dorv::standin

#pragma once

// The base of every service: it owns the host object that its getter was given.

#include <memory>
#include <utility>

#include "comp/dorvqim2/host_interfaces.h"
#include "host/plugin2/services.h"

namespace dorv::qim2 {

using HostObjectPtr = std::unique_ptr<IService>;

template <class Interface>
class PluginService : public Interface {
public:
    /// The host object may be null.
    explicit PluginService(HostObjectPtr hostObject) : hostObject_(std::move(hostObject)) {}

    bool isValid() const override { return true; }
    IService* getHostObject() const override { return hostObject_.get(); }
    IService* getHostObject2() const override { return hostObject_.get(); }

private:
    HostObjectPtr hostObject_;
};

}  // namespace dorv::qim2

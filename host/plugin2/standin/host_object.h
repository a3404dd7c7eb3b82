#pragma once

// What the host hands to a service getter: a new one each time, since the service deletes it.

#include "host/plugin2/services.h"

namespace dorv::standin {

class HostObject : public plugin2::iface::IService {
public:
    bool isValid() const override { return true; }
};

}  // namespace dorv::standin

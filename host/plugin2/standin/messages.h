#pragma once

// The texts of the numbered messages with which a plug-in reports faults in a declaration's headers.

#include "host/plugin2/environment.h"

namespace dorv::standin {

namespace iface = plugin2::iface;

class Messages : public iface::IMessageSource {
public:
    void getMessage(std::string& out, int id) override;
};

}  // namespace dorv::standin

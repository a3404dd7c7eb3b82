#pragma once

// The host's log.

#include <string>

namespace dorv::plugin2::iface {

inline constexpr int LEVEL_TRACE = 0;
inline constexpr int LEVEL_DEBUG = 1;
inline constexpr int LEVEL_INFO = 2;
inline constexpr int LEVEL_WARNING = 3;
inline constexpr int LEVEL_ERROR = 4;

/// Belongs to the host and outlives every service that it is given to.
class IPluginLogger {
public:
    virtual ~IPluginLogger() = default;

    virtual void log(const std::string& text, int level) = 0;
    /// To be asked before a text is built.
    virtual bool isEnabled(int level) const = 0;
};

}  // namespace dorv::plugin2::iface

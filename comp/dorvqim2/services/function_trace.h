#pragma once

// Logs the entry into an operation and, however the scope is left, the exit. A failing logger is ignored.
//
//     const FunctionTrace trace(logger, LEVEL_DEBUG, "dorv::qim2::SelectListService::getSelectList");

#include <functional>
#include <string>
#include <string_view>

#include "comp/dorvqim2/host_interfaces.h"

namespace dorv::qim2 {

class FunctionTrace {
public:
    /// Writes nothing yet. The logger may be null.
    FunctionTrace(IPluginLogger* logger, int level);
    /// Enters at once if the level is on.
    FunctionTrace(IPluginLogger* logger, int level, const char* name);
    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;
    ~FunctionTrace();

    void enter(const char* name, std::string_view parameters = {});
    void enter(const std::string& name, std::string_view parameters = {});
    /// Names the operation for the exit line without writing an entry line.
    void setName(const char* name);
    /// The formatter's text ends the exit line. It is called only when the level is on.
    void setResultFormatter(std::function<std::string()> formatter);

private:
    IPluginLogger* logger_;
    int level_;
    std::string name_;
    std::function<std::string()> resultFormatter_;
};

}  // namespace dorv::qim2

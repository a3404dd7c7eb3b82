#include "comp/dorvqim2/services/logging.h"

#include <algorithm>

namespace dorv::qim2 {
namespace {

IPluginLogger* pluginLogger = nullptr;

}  // namespace

void detail::writeLine(IPluginLogger& logger, std::string line, int level) {
    std::ranges::replace(line, '\r', ' ');
    std::ranges::replace(line, '\n', ' ');
    logger.log(line, level);
}

IPluginLogger* getPluginLogger() {
    return pluginLogger;
}

void setPluginLogger(IPluginLogger* logger) {
    pluginLogger = logger;
}

}  // namespace dorv::qim2

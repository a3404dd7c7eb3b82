#include "comp/dorvqim2/services/logging.h"

namespace dorv::qim2 {
namespace {

IPluginLogger* pluginLogger = nullptr;

}  // namespace

IPluginLogger* getPluginLogger() {
    return pluginLogger;
}

void setPluginLogger(IPluginLogger* logger) {
    pluginLogger = logger;
}

}  // namespace dorv::qim2

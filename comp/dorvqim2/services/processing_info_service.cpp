#include "comp/dorvqim2/services/processing_info_service.h"

#include <utility>

#include "util/hierarchical_string.h"

namespace dorv::qim2 {
namespace {

constexpr char IS_BETA_VERSION[] = "isBetaVersion";

}  // namespace

ProcessingInfoService::ProcessingInfoService(HostObjectPtr hostObject)
    : PluginService(std::move(hostObject)), properties_{{IS_BETA_VERSION, "false"}, {"allowPruefeHinweise", "true"}} {}

void ProcessingInfoService::setProperty(const std::string& key, const std::string& value) {
    if (key != IS_BETA_VERSION) {
        properties_[key] = value;
    }
}

bool ProcessingInfoService::getProperties(std::string& out) const {
    util::HierarchicalStringBuilder builder;
    for (const auto& [key, value] : properties_) {
        builder.addPair(key, value);
    }
    out = builder.toString();
    return true;
}

}  // namespace dorv::qim2

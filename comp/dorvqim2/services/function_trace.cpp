#include "comp/dorvqim2/services/function_trace.h"

#include <utility>

#include "comp/dorvqim2/services/logging.h"

namespace dorv::qim2 {
namespace {

const char* orUnnamed(const char* name) {
    return name ? name : "<Funktionsname nicht definiert>";
}

/// Tracing never fails the traced operation.
template <class Action>
void ignoringFailure(const Action& action) noexcept {
    try {
        action();
    } catch (...) {
    }
}

}  // namespace

FunctionTrace::FunctionTrace(IPluginLogger* logger, int level) : logger_(logger), level_(level) {}

FunctionTrace::FunctionTrace(IPluginLogger* logger, int level, const char* name) : FunctionTrace(logger, level) {
    if (isLogged(logger, level)) {
        enter(name);
    }
}

FunctionTrace::~FunctionTrace() {
    ignoringFailure([this] {
        if (!isLogged(logger_, level_)) {
            return;
        }
        const std::string result = resultFormatter_ ? resultFormatter_() : std::string();
        logAt(logger_, level_, "}} Ausstieg >>", name_, result.empty() ? "<<" : "<< ", result);
    });
}

void FunctionTrace::enter(const char* name, std::string_view parameters) {
    enter(std::string(orUnnamed(name)), parameters);
}

void FunctionTrace::enter(const std::string& name, std::string_view parameters) {
    name_ = name;
    ignoringFailure([&] { logAt(logger_, level_, "{{ Einstieg >>", name_, "<< ", parameters); });
}

void FunctionTrace::setName(const char* name) {
    name_ = orUnnamed(name);
}

void FunctionTrace::setResultFormatter(std::function<std::string()> formatter) {
    resultFormatter_ = std::move(formatter);
}

}  // namespace dorv::qim2

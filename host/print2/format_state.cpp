#include "host/print2/format_state.h"

namespace dorv::print2 {

FormatState::Scope::Scope(FormatState& state)
    : state_(state),
      outer_(state.local_),
      variables_(new FormatStateVariables(outer_ ? outer_ : state.global_, ++state.lastContextId_)) {
    state_.local_ = variables_;
}

FormatState::Scope::~Scope() {
    state_.local_ = outer_;
}

bool FormatState::getVariables(BaseIntrusivePtr<FormatStateVariables>& out, variable_scope_t scope) const {
    out = scope == SCOPE_GLOBAL ? global_ : local_;
    return out != nullptr;
}

bool FormatState::getEnclosingVariables(variable_scope_t scope, BaseIntrusivePtr<FormatStateVariables>& out) const {
    if (getVariables(out, scope)) {
        out = out->getEnclosing();
    }
    return out != nullptr;
}

void FormatState::addService(std::string_view name, BaseIntrusivePtr<BaseObject> service) {
    services_[std::string(name)] = std::move(service);
}

BaseObject* FormatState::findService(std::string_view name) const {
    const auto service = services_.find(name);
    return service == services_.end() ? nullptr : service->second.get();
}

}  // namespace dorv::print2

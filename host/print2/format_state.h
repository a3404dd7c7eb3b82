#pragma once

// What the engine passes to every print class: the variable stores and the services of one print.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "host/print2/variables.h"

namespace dorv::print2 {

/// Global text: the subject area of the last printed field that had one.
inline constexpr std::string_view CONTEXT_KEY_LETZTER_SB = "dorvprint.letzterSachbereich";
/// Global number: a PRINT_MODE_*.
inline constexpr std::string_view DORVPRINT2_CONTEXT_PRINT_MODE = "dorvprint.druckmodus";

inline constexpr int PRINT_MODE_UNKNOWN = 0;
inline constexpr int PRINT_MODE_PREVIEW = 1;
inline constexpr int PRINT_MODE_LIVE = 2;
inline constexpr int PRINT_MODE_DEBUG = 3;

// The local texts from which a field's layout is filled.
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SBKEY = "feld.sbkey";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SB = "feld.sb";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_VALUE = "feld.wert";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZ = "feld.kz";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZVALUE = "feld.kzwert";

class DORV_EXPORT FormatState {
public:
    enum variable_scope_t { SCOPE_GLOBAL = 1, SCOPE_LOCAL = 2 };

    /// Opens a local store, inside the current one, for as long as it lives.
    class DORV_EXPORT Scope {
    public:
        explicit Scope(FormatState& state);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

        FormatStateVariables& variables() const { return *variables_; }

    private:
        FormatState& state_;
        BaseIntrusivePtr<FormatStateVariables> outer_;
        BaseIntrusivePtr<FormatStateVariables> variables_;
    };

    explicit FormatState(BaseIntrusivePtr<FormatStateVariables> global) : global_(std::move(global)) {}

    /// False when there is no such store.
    bool getVariables(BaseIntrusivePtr<FormatStateVariables>& out, variable_scope_t scope) const;
    /// The store around that of the scope.
    bool getEnclosingVariables(variable_scope_t scope, BaseIntrusivePtr<FormatStateVariables>& out) const;

    void addService(std::string_view name, BaseIntrusivePtr<BaseObject> service);

    /// False when it is missing or of another type.
    template <class Service>
    bool getService(std::string_view name, BaseIntrusivePtr<Service>& out) const {
        out = dynamic_cast<Service*>(findService(name));
        return out != nullptr;
    }

private:
    BaseObject* findService(std::string_view name) const;

    BaseIntrusivePtr<FormatStateVariables> global_;
    BaseIntrusivePtr<FormatStateVariables> local_;
    unsigned lastContextId_ = 0;
    std::map<std::string, BaseIntrusivePtr<BaseObject>, std::less<>> services_;
};

}  // namespace dorv::print2

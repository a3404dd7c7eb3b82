#pragma once

// A plausibility rule, and the frame in which every rule runs. Rules are written with `Section`.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "talv_2015/rules/language/conditions.h"
#include "talv_2015/rules/language/form.h"

namespace mirdakrules_25_0 {
class BedingungsOperatorHelper;
}

namespace dorv_77_2015 {

struct Rule {
    /// Reports an error wherever the condition holds, by participant and then by row. `filter` narrows a per-row rule
    /// to a running form number and a row. A std::runtime_error on the way ends the rule and becomes one more error.
    void run(mirdakrules_25_0::BedingungsOperatorHelper& runtime, const std::vector<int>& filter, int year) const;

    /// The last part of the path.
    std::string_view name() const;
    std::string_view messageText() const;

    const Form* form = nullptr;
    std::string path;
    /// Not unique.
    std::string id;
    std::string field;
    bool global = false;
    bool needsValidIndexFields = false;
    Condition condition;
    /// A literal is not copied.
    std::variant<const char*, std::string> message;
};

using Rules = std::vector<Rule>;

}  // namespace dorv_77_2015

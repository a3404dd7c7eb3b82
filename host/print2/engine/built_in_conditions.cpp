#include "host/print2/engine/built_in_conditions.h"

#include <utility>

#include "host/print2/engine/template_error.h"
#include "util/convert.h"

namespace dorv::print2 {
namespace {

using Test = bool (*)(const Condition& condition, const FormatStateVariables& variables);

bool istWahr(const Condition&, const FormatStateVariables&) {
    return true;
}

bool istGesetzt(const Condition& condition, const FormatStateVariables& variables) {
    return variables.hasVariable(condition.getParameter("varname"));
}

bool variablenWert(const Condition& condition, const FormatStateVariables& variables) {
    std::string value;
    variables.appendPrinted(value, condition.getParameter("varname"));
    return (value == condition.getParameter("varstringwert")) != (condition.getParameter("negiert") == "ja");
}

/// What is no number counts as 0.
bool arithmetisch(const Condition& condition, const FormatStateVariables& variables) {
    if (const std::string operation = condition.getParameter("operation"); operation != "groesser") {
        throw TemplateError("there is no operation \"" + operation + "\"");
    }
    const auto operand = [&](std::string_view parameter) {
        std::string text;
        variables.appendExpanded(text, condition.getParameter(parameter));
        return util::toInt64(text, 0);
    };
    return operand("wert1") > operand("wert2");
}

constexpr std::pair<std::string_view, Test> TESTS[] = {
    {"Bedingung_istWahr", istWahr},
    {"Bedingung_istGesetzt", istGesetzt},
    {"Bedingung_variablenWert", variablenWert},
    {"Bedingung_arithmetisch", arithmetisch},
};

class BuiltInCondition final : public Condition {
public:
    explicit BuiltInCondition(Test test) : test_(test) {}

    bool evaluate(FormatState* state, const FormatTemplateInstanceAbstract*) override {
        BaseIntrusivePtr<FormatStateVariables> local;
        return state->getVariables(local, FormatState::SCOPE_LOCAL) && test_(*this, *local);
    }

private:
    Test test_;
};

}  // namespace

BaseIntrusivePtr<Condition> createBuiltInCondition(std::string_view className) {
    for (const auto& [name, test] : TESTS) {
        if (name == className) {
            return new BuiltInCondition(test);
        }
    }
    return nullptr;
}

}  // namespace dorv::print2

#include "talv_2015/rules/language/section.h"

#include <stdexcept>
#include <utility>

namespace dorv_77_2015 {
namespace {

const Form& formOf(const std::string& path) {
    const std::string_view key = std::string_view(path).substr(1, path.find('/', 1) - 1);
    for (const Form* form : {&VORSATZDAT, &TALV, &AVTALV, &SZE, &SE, &AVSE, &ER}) {
        if (key == form->key) {
            return *form;
        }
    }
    throw std::logic_error("No form for the rules of " + path);
}

}  // namespace

RuleWriter& RuleWriter::named(std::string_view name) {
    rule_.path.resize(rule_.path.size() - rule_.name().size());
    rule_.path += name;
    return *this;
}

RuleWriter& RuleWriter::global() {
    rule_.global = true;
    return *this;
}

RuleWriter& RuleWriter::acrossParticipantForms() {
    rule_.needsValidIndexFields = true;
    return global();
}

RuleWriter& RuleWriter::on(Field field) {
    rule_.field = field.name();
    return *this;
}

RuleWriter& RuleWriter::checks(Requirement requirement) {
    return when(std::move(requirement.violated));
}

RuleWriter& RuleWriter::when(Condition condition) {
    if (condition.perRow && condition.rowTriggers.empty()) {
        throw std::logic_error("No field leads " + rule_.path + " to its rows");
    }
    rule_.condition = std::move(condition);
    return *this;
}

void RuleWriter::says(const char* literal) {
    rule_.message = literal;
}

void RuleWriter::says(std::string message) {
    rule_.message = std::move(message);
}

Section::Section(Rules& rules, std::string path) : rules_(rules), path_(std::move(path)), form_(formOf(path_)) {}

RuleWriter Section::operator()(int id) const {
    Rule& rule = rules_.emplace_back();
    rule.form = &form_;
    rule.id = std::to_string(id);
    rule.path = path_ + '/' + form_.rulePrefix + rule.id;
    return RuleWriter(rule);
}

}  // namespace dorv_77_2015

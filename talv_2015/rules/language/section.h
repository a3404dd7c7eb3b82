#pragma once

// How rules are written down. They run in the order in which they are written.
//
//     const Section rule(rules, "/TALV/AnlTALV801/AllgemeineAngaben");
//     rule(600013).on(6000023).checks(together({6000023, 6000024, 6000025}))
//         .says("Die Adressangaben zum Betrieb sind unvollständig, ..."_l9);

#include <string>
#include <string_view>

#include "talv_2015/rules/language/rule.h"
#include "talv_2015/rules/language/shapes.h"
#include "util/latin9.h"

namespace dorv_77_2015 {

/// Fills in one rule, within one statement.
class RuleWriter {
public:
    explicit RuleWriter(Rule& rule) : rule_(rule) {}

    /// For a rule whose name is not made of its id.
    RuleWriter& named(std::string_view name);
    /// Runs ahead of the forms' own rules, and whether or not its form is present.
    RuleWriter& global();
    /// Global, and skipped unless the index fields that tell the participants apart are valid.
    RuleWriter& acrossParticipantForms();
    /// The field that the error is reported on.
    RuleWriter& on(Field field);
    /// Reports where the requirement is violated.
    RuleWriter& checks(Requirement requirement);
    /// Reports where the condition holds.
    RuleWriter& when(Condition condition);
    void says(const char* literal);
    void says(std::string message);

private:
    Rule& rule_;
};

/// A container of the meta model, as the heading of its rules.
class Section {
public:
    /// The path begins with the form.
    Section(Rules& rules, std::string path);

    /// Appends the rule that reports this id.
    RuleWriter operator()(int id) const;

private:
    Rules& rules_;
    std::string path_;
    const Form& form_;
};

}  // namespace dorv_77_2015

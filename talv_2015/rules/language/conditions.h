#pragma once

// The conditions under which a rule reports.
//
//     all(6005401) && amount(6005401) > 0 && none(6005402)
//
// A field is not evaluable when it failed the formal check or lies outside a partial check. No test of such a field
// holds: neither `any` nor `none`, neither `in` nor `notIn`, neither `==` nor `!=`. That is why there is no `!`.

#include <functional>
#include <string_view>
#include <vector>

#include "talv_2015/rules/language/fields.h"
#include "talv_2015/rules/language/form.h"
#include "talv_2015/rules/language/numbers.h"

namespace dorv_77_2015 {

struct Condition {
    std::function<bool(const Place&)> holdsAt;
    /// Reads a field in the current row, so it is to be tested row by row.
    bool perRow = false;
    /// Cannot hold in a row where none of these has a value, so only their rows are visited. They come from an `any`
    /// over fields of the row, which every per-row rule must have.
    Fields rowTriggers;
};

Condition operator&&(Condition a, Condition b);
Condition operator||(Condition a, Condition b);

/// Which of the fields are given. An amount of 0 is given.
Condition all(const Fields& fields);
Condition any(const Fields& fields);
Condition none(const Fields& fields);
/// Some are given and some are not.
Condition some(const Fields& fields);

Condition operator==(Operand a, Operand b);
Condition operator!=(Operand a, Operand b);
Condition operator<(Operand a, Operand b);
Condition operator>(Operand a, Operand b);
Condition operator>=(Operand a, Operand b);

// The tests of texts and dates hold only for fields that are given.

using Codes = std::vector<std::string_view>;

Condition in(Field field, const Codes& codes);
Condition notIn(Field field, const Codes& codes);
Condition sameText(Field a, Field b);
Condition differentText(Field a, Field b);
Condition mismatch(Field field, const char* pattern);
Condition afterToday(Field date);

/// A form is present through a formally valid value; in a participant's rule, through one of that participant.
Condition formPresent(const Form& form);
/// Never holds in a partial check.
Condition formAbsent(const Form& form);
/// The host's application condition of that name, asked about the field that the rule reports on.
Condition hostCondition(const char* name);

}  // namespace dorv_77_2015

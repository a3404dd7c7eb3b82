/*
 * Turns the tests that rules are written with into `Condition` values, which are evaluated later
 * at a given place in the data. The functions for single tests resolve their fields once and
 * capture them in a lambda; `reading` wraps it and derives from the fields whether the test goes
 * row by row. `&&` and `||` then merge both the tests and this row information.
 */
#include "talv_2015/rules/language/conditions.h"

#include <algorithm>
#include <set>
#include <utility>

#include "talv_2015/rules/language/place.h"

namespace dorv_77_2015 {

using namespace mirdakrules_25_0;

namespace {

// `Rows::ALL` does not count: a column is read as a whole, so it gives no reason to go row by row.
bool isInCurrentRow(Field field) {
    return field.rows() == Rows::CURRENT;
}

/// A condition from a question to the runtime about these fields.
template <typename Test>
Condition reading(const Fields& fields, Test test) {
    // The runtime's answer becomes a plain bool here, before `&&` and `||` see it. A test and its
    // opposite can both come out false, so negating the result would be wrong.
    return {.holdsAt = [test = std::move(test)](const Place& at) { return holds(test(at)); },
            .perRow = std::ranges::any_of(fields, isInCurrentRow)};
}

template <auto test>
Condition presence(const Fields& fields) {
    return reading(fields, [list = resolve(fields)](const Place& at) { return (at.runtime.*test)(at.position, list); });
}

Condition compare(Vergleichsoperator relation, Number a, Number b) {
    // The fields of both sides are joined, so a current-row field on either side makes the
    // comparison per row.
    return reading(std::move(a.fields) + b.fields,
                   [relation, left = std::move(a.valueAt), right = std::move(b.valueAt)](const Place& at) {
                       return Runtime::vergleiche(relation, left(at), right(at));
                   });
}

Condition compareTexts(Vergleichsoperator relation, Field a, Field b) {
    return reading({a, b}, [relation, a = resolve(a), b = resolve(b)](const Place& at) {
        return Runtime::vergleicheText(relation, at.runtime.getText(at.position, a),
                                       at.runtime.getText(at.position, b));
    });
}

template <auto test>
Condition membership(Field field, const Codes& codes) {
    // The codes are converted once, when the rule is built, and the lambda owns the finished set.
    std::set<QIMString> list;
    for (const std::string_view code : codes) {
        list.emplace(std::string(code));
    }
    return reading(field, [field = resolve(field), list = std::move(list)](const Place& at) {
        return (at.runtime.*test)(at.position, field, list);
    });
}

}  // namespace

Condition operator&&(Condition a, Condition b) {
    // Both sides must hold, so the triggers of one side are enough to limit the rows. The first
    // side's are taken, and the second's only if the first has none.
    return {.holdsAt = [first = std::move(a.holdsAt),
                        second = std::move(b.holdsAt)](const Place& at) { return first(at) && second(at); },
            .perRow = a.perRow || b.perRow,
            .rowTriggers = std::move(a.rowTriggers.empty() ? b.rowTriggers : a.rowTriggers)};
}

Condition operator||(Condition a, Condition b) {
    // Either side may hold alone, so the triggers of both are needed. `any(row(1)) || any(row(2))`
    // gives fields 1 and 2; if one side has none, the list stays empty, as rows outside it could
    // still hold.
    const bool bothKnown = !a.rowTriggers.empty() && !b.rowTriggers.empty();
    return {.holdsAt = [first = std::move(a.holdsAt),
                        second = std::move(b.holdsAt)](const Place& at) { return first(at) || second(at); },
            .perRow = a.perRow || b.perRow,
            .rowTriggers = bothKnown ? a.rowTriggers + b.rowTriggers : Fields()};
}

Condition all(const Fields& fields) {
    return presence<&Runtime::sindAlleVorhanden>(fields);
}

Condition any(const Fields& fields) {
    Condition condition = presence<&Runtime::istEinerVorhanden>(fields);
    // With a field from outside the row in the list, the test could hold in a row where the others
    // are empty, so no triggers may be claimed.
    if (std::ranges::all_of(fields, isInCurrentRow)) {
        condition.rowTriggers = fields;
    }
    return condition;
}

Condition none(const Fields& fields) {
    return presence<&Runtime::istKeinerVorhanden>(fields);
}

Condition some(const Fields& fields) {
    return presence<&Runtime::sindTeilweiseVorhanden>(fields);
}

Condition operator==(Operand a, Operand b) {
    return compare(GLEICH, std::move(a), std::move(b));
}

Condition operator!=(Operand a, Operand b) {
    return compare(UNGLEICH, std::move(a), std::move(b));
}

Condition operator<(Operand a, Operand b) {
    return compare(KLEINER, std::move(a), std::move(b));
}

Condition operator>(Operand a, Operand b) {
    return compare(GROESSER, std::move(a), std::move(b));
}

Condition operator>=(Operand a, Operand b) {
    return compare(GROESSER_GLEICH, std::move(a), std::move(b));
}

Condition in(Field field, const Codes& codes) {
    return membership<&Runtime::istInListe>(field, codes);
}

Condition notIn(Field field, const Codes& codes) {
    return membership<&Runtime::istNichtInListe>(field, codes);
}

Condition sameText(Field a, Field b) {
    return compareTexts(GLEICH, a, b);
}

Condition differentText(Field a, Field b) {
    return compareTexts(UNGLEICH, a, b);
}

// Only the pointer to the pattern is kept, so the text has to outlive the condition, as a string
// literal does.
Condition mismatch(Field field, const char* pattern) {
    return reading(field, [field = resolve(field), pattern](const Place& at) {
        return Runtime::passtNichtZuMuster(0, at.runtime.getText(at.position, field), pattern);
    });
}

Condition afterToday(Field date) {
    return reading(date, [date = resolve(date)](const Place& at) {
        // Strictly later: today's date itself does not hold.
        return at.runtime.vergleicheDatum(GROESSER, at.runtime.getDatum(at.position, date),
                                          at.runtime.getAktuellesDatum());
    });
}

// Names no fields, so the condition is not per row; the participant comes from the place.
Condition formPresent(const Form& form) {
    return reading({}, [key = form.key](const Place& at) {
        return at.runtime.istFormularVorhanden(key, ANY_INDEX, at.participant());
    });
}

Condition formAbsent(const Form& form) {
    return reading({}, [key = form.key](const Place& at) {
        return at.runtime.istFormularNichtVorhanden(key, ANY_INDEX, at.participant());
    });
}

Condition hostCondition(const char* name) {
    return reading(
        {}, [name](const Place& at) { return at.runtime.pruefeApplikationsbedingung(name, at.reportedField()); });
}

}  // namespace dorv_77_2015

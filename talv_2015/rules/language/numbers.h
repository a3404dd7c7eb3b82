#pragma once

// The numbers that a rule computes with. They are exact fractions.
//
//     amount(6000401) * decimal("0.07") - 1
//
// An absent field counts as 0. A field that is not evaluable makes every number that reads it not evaluable.

#include <functional>

#include "talv_2015/rules/language/fields.h"

namespace mirdakrules_25_0 {
class QIMRationalNumber;
}

namespace dorv_77_2015 {

struct Place;

struct Number {
    std::function<mirdakrules_25_0::QIMRationalNumber(const Place&)> valueAt;
    /// What it is computed from.
    Fields fields;
};

/// A number or a whole constant. Only operators take one, so that a field number is never mistaken for a constant.
struct Operand : Number {
    Operand(Number number);
    Operand(int value);
};

Number amount(Field field);
Number sum(const Fields& fields);
Number decimal(const char* value);

Number operator+(Number a, Operand b);
Number operator-(Number a, Operand b);
Number operator*(Number a, Operand b);
Number operator-(Number a);
Number lesser(Number a, Number b);
/// The number itself, or 0 for a negative one.
Number positivePart(Number number);
/// Towards minus infinity.
Number roundedDownToCents(Number number);

/// The parts of a date field.
Number year(Field date);
Number month(Field date);
Number day(Field date);
/// The first four characters of a text, or 0 unless they are digits.
Number leadingYear(Field text);

Number assessmentYear();
/// How many there are; not evaluable in a partial check.
Number participants();

}  // namespace dorv_77_2015

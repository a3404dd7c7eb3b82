/*
 * Builds the numbers that conditions compare: each is a function of a place in the data, paired
 * with the fields that it reads. Field readers and constants are the leaves, and the operators
 * nest them through `combine` into an expression that is computed anew at each place. The fields
 * are carried along at each step, because a comparison derives from them whether it has to go row
 * by row.
 */
#include "talv_2015/rules/language/numbers.h"

#include <utility>

#include "talv_2015/rules/language/place.h"

namespace dorv_77_2015 {
namespace {

using mirdakrules_25_0::QIMDate;
using mirdakrules_25_0::QIMRationalNumber;
using mirdakrules_25_0::RationalNumber;

QIMRationalNumber whole(int value) {
    return QIMRationalNumber(RationalNumber(value));
}

// Has no fields, so a constant does not make a comparison per row.
Number constant(const QIMRationalNumber& value) {
    return {[value](const Place&) { return value; }};
}

template <typename Operation>
Number combine(Number a, Number b, Operation operation) {
    // The two operands are captured as functions, not as results, so nothing is read from the data
    // until the combined number is asked for.
    return {[left = std::move(a.valueAt), right = std::move(b.valueAt), operation](const Place& at) {
                return std::invoke(operation, left(at), right(at));
            },
            std::move(a.fields) + b.fields};
}

Number datePart(Field date, QIMRationalNumber (*part)(const QIMDate&)) {
    return {[date = resolve(date), part](const Place& at) { return part(at.runtime.getDatum(at.position, date)); },
            date};
}

}  // namespace

Operand::Operand(Number number) : Number(std::move(number)) {}

Operand::Operand(int value) : Number(constant(whole(value))) {}

Number amount(Field field) {
    return {[field = resolve(field)](const Place& at) { return at.runtime.getZahl(at.position, field); }, field};
}

Number sum(const Fields& fields) {
    return {[list = resolve(fields)](const Place& at) { return at.runtime.summe(at.position, list); }, fields};
}

Number decimal(const char* value) {
    return constant(QIMRationalNumber(std::string_view(value)));
}

Number operator+(Number a, Operand b) {
    return combine(std::move(a), std::move(b), std::plus());
}

Number operator-(Number a, Operand b) {
    return combine(std::move(a), std::move(b), std::minus());
}

Number operator*(Number a, Operand b) {
    return combine(std::move(a), std::move(b), std::multiplies());
}

// Goes through `operator*` with -1 as a constant operand, which keeps the fields of the number.
Number operator-(Number a) {
    return std::move(a) * -1;
}

// These two must not go through the runtime's sets of numbers: a set keeps one of two equal values, and would drop
// the 0 that stands for a field that is not evaluable.

Number lesser(Number a, Number b) {
    return combine(std::move(a), std::move(b), &QIMRationalNumber::min);
}

// The larger of 0 and the number: -5 gives 0, 7 gives 7.
Number positivePart(Number number) {
    return combine(constant(whole(0)), std::move(number), &QIMRationalNumber::max);
}

Number roundedDownToCents(Number number) {
    return {[exact = std::move(number.valueAt)](const Place& at) { return Runtime::runde(exact(at), 2); },
            std::move(number.fields)};
}

Number year(Field date) {
    return datePart(date, Runtime::getJahr);
}

Number month(Field date) {
    return datePart(date, Runtime::getMonat);
}

Number day(Field date) {
    return datePart(date, Runtime::getTag);
}

// Reads the first four characters of the text as a number, so "2015/07" gives 2015.
Number leadingYear(Field text) {
    return {[text = resolve(text)](const Place& at) {
                return at.runtime.getZahlAusTeilText(Runtime::erzeugeIdentifier(at.position, text), 0, 4);
            },
            text};
}

// Taken from the place and not from a field, so its list of fields is empty.
Number assessmentYear() {
    return {[](const Place& at) { return whole(at.assessmentYear); }};
}

Number participants() {
    return {[](const Place& at) { return at.runtime.getAnzahlBeteiligte(); }};
}

}  // namespace dorv_77_2015

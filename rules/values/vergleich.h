#pragma once

// The comparison operators of the rule language and the result of a condition.

namespace mirdakrules_25_0 {

enum class Wahrheitswert {
    WAHR = 0,
    UNSICHER = 1,  ///< holds, but values that are still missing could change that
    FALSCH = 2,
};

/// Numbers know all of these codes, dates the first six, texts only equal and unequal. The comparisons take a plain
/// int and throw std::runtime_error for a code that their type does not know.
enum Vergleichsoperator : int {
    GROESSER = 0,
    UNGLEICH = 1,
    KLEINER = 2,
    GLEICH = 3,
    GROESSER_GLEICH = 4,
    KLEINER_GLEICH = 5,
    ABSTAND_UEBER_10 = 8,
    ABSTAND_UEBER_5 = 9,
    ABSTAND_UEBER_2 = 10,
    ABSTAND_UEBER_1 = 11,
};

}  // namespace mirdakrules_25_0

#pragma once

// The comparison operators of the rule language and the result of a condition.

#include <optional>
#include <string>

namespace mirdakrules_25_0 {

enum class Wahrheitswert {
    WAHR = 0,
    UNSICHER = 1,  ///< holds, but values that are still missing could change that
    FALSCH = 2,
};

constexpr Wahrheitswert wahrWenn(bool gilt) {
    return gilt ? Wahrheitswert::WAHR : Wahrheitswert::FALSCH;
}

/// For a condition that holds because something is missing.
constexpr Wahrheitswert unsicherWenn(bool gilt) {
    return gilt ? Wahrheitswert::UNSICHER : Wahrheitswert::FALSCH;
}

/// For a condition that holds.
constexpr Wahrheitswert wahrOderUnsicher(bool unsicher) {
    return unsicher ? Wahrheitswert::UNSICHER : Wahrheitswert::WAHR;
}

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

/// Whether the relation holds; nothing for a code that is none of the first six.
template <typename T>
constexpr std::optional<bool> giltRelation(int vergleichsoperator, const T& a, const T& b) {
    switch (vergleichsoperator) {
        case GROESSER:
            return a > b;
        case UNGLEICH:
            return a != b;
        case KLEINER:
            return a < b;
        case GLEICH:
            return a == b;
        case GROESSER_GLEICH:
            return a >= b;
        case KLEINER_GLEICH:
            return a <= b;
        default:
            return std::nullopt;
    }
}

/// The distance that two numbers must exceed; nothing for a code that is not one of the last four.
constexpr std::optional<int> getToleranz(int vergleichsoperator) {
    constexpr int TOLERANZEN[] = {10, 5, 2, 1};
    if (vergleichsoperator < ABSTAND_UEBER_10 || vergleichsoperator > ABSTAND_UEBER_1) {
        return std::nullopt;
    }
    return TOLERANZEN[vergleichsoperator - ABSTAND_UEBER_10];
}

/// The error text for a code that a comparison does not know.
inline std::string unbekannterOperator(int vergleichsoperator) {
    return "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(vergleichsoperator) + ">";
}

}  // namespace mirdakrules_25_0

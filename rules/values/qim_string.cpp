/*
 * Compares two texts for equality or inequality and answers any other operator with a
 * std::runtime_error whose message tells ordering, tolerance and unknown codes apart.
 */
#include "rules/values/qim_string.h"

#include <stdexcept>

namespace mirdakrules_25_0 {

bool vergleicheTexte(int vergleichsoperator, std::string_view a, std::string_view b) {
    // Because this precedes the switch, an operator that is not allowed goes unreported while one
    // of the texts is empty.
    if (a.empty() || b.empty()) {
        return false;
    }
    switch (vergleichsoperator) {
        case GLEICH:
            return a == b;
        case UNGLEICH:
            return a != b;
        case GROESSER:
        case KLEINER:
        case GROESSER_GLEICH:
        case KLEINER_GLEICH:
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
        default:
            throw std::runtime_error(
                getToleranz(vergleichsoperator)
                    ? "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern"
                    : unbekannterOperator(vergleichsoperator) + '\n');
    }
}

}  // namespace mirdakrules_25_0

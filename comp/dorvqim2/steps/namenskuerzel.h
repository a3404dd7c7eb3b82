#pragma once

// The abbreviation of a firm's name in the order key of a new case.
//
//     bildeNamenskuerzel("Beratung GmbH", 4) == "BRTN"

#include <string>

namespace dorv::qim2 {

/// Exactly `laenge` capitals: the consonants of the name without its stop words, then its vowels from the end, then X.
std::string bildeNamenskuerzel(std::string name, unsigned laenge);

}  // namespace dorv::qim2

#pragma once

// The texts that a printout shows in place of the key of a legal form or a religion. A key without a text gives
// "Schlüssel unbekannt".

#include <string>
#include <string_view>

namespace dorv::print2 {

/// The religion whose name may stand in a field of its own.
inline constexpr std::string_view SONSTIGE_RELIGION = "10";

/// The key is read as a number: "012" is 12.
std::string_view getRechtsformText(std::string_view schluessel);
/// The key has exactly two digits.
std::string_view getReligionText(std::string_view schluessel, int veranlagungszeitraum);
/// The number of the field that names SONSTIGE_RELIGION for this religion field; empty when there is none.
std::string getFreieReligionFeld(std::string_view feldNummer);

}  // namespace dorv::print2

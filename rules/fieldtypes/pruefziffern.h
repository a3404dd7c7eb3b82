#pragma once

// The arithmetic that check-digit schemes are made of.
//
//     const Ziffern d = getZiffern(nummer, 9);
//     return !d.empty() && gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2, 1}) % 11 == d[8];

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace mirdakrules_25_0 {

using Ziffern = std::vector<int>;

/// The value of each character; empty if one is no digit.
Ziffern getZiffern(std::string_view text);
/// Also empty if the text has another length.
Ziffern getZiffern(std::string_view text, std::size_t laenge);

/// The sum of the first digits, each times its weight. There must be a digit for every weight.
int gewichteteSumme(std::span<const int> ziffern, std::initializer_list<int> gewichte);

/// The digit sum of twice the digit.
constexpr int quersummeDoppelt(int ziffer) {
    return ziffer < 5 ? 2 * ziffer : 2 * ziffer - 9;
}

/// What `summe` lacks to a multiple of `modul`.
template <typename Summe>
constexpr int ergaenzung(Summe summe, int modul) {
    return static_cast<int>((modul - summe % modul) % modul);
}

/// The remainder of the number that the digits spell, however long it is.
int restModulo(std::span<const int> ziffern, int modul);

/// Whether the last digit is Luhn's check digit of the others. False without digits.
bool istLuhnGueltig(std::span<const int> ziffern);
/// The same by ISO 7064 MOD 11,10.
bool istMod1110Gueltig(std::span<const int> ziffern);

}  // namespace mirdakrules_25_0

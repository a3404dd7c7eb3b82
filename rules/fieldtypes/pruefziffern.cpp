#include "rules/fieldtypes/pruefziffern.h"

#include <algorithm>
#include <numeric>

#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

Ziffern getZiffern(std::string_view text) {
    if (!nurZiffern(text)) {
        return {};
    }
    Ziffern ziffern(text.size());
    std::transform(text.begin(), text.end(), ziffern.begin(), [](char c) { return c - '0'; });
    return ziffern;
}

Ziffern getZiffern(std::string_view text, std::size_t laenge) {
    return text.size() == laenge ? getZiffern(text) : Ziffern();
}

int gewichteteSumme(std::span<const int> ziffern, std::initializer_list<int> gewichte) {
    return std::inner_product(gewichte.begin(), gewichte.end(), ziffern.begin(), 0);
}

int restModulo(std::span<const int> ziffern, int modul) {
    return std::accumulate(ziffern.begin(), ziffern.end(), 0,
                           [modul](int rest, int ziffer) { return (rest * 10 + ziffer) % modul; });
}

bool istLuhnGueltig(std::span<const int> ziffern) {
    int summe = 0;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        summe += (ziffern.size() - i) % 2 == 0 ? quersummeDoppelt(ziffern[i]) : ziffern[i];
    }
    return !ziffern.empty() && summe % 10 == 0;
}

bool istMod1110Gueltig(std::span<const int> ziffern) {
    if (ziffern.empty()) {
        return false;
    }
    int produkt = 10;
    for (const int ziffer : ziffern.first(ziffern.size() - 1)) {
        const int summe = (ziffer + produkt) % 10;
        produkt = 2 * (summe == 0 ? 10 : summe) % 11;
    }
    return (11 - produkt) % 10 == ziffern.back();
}

}  // namespace mirdakrules_25_0

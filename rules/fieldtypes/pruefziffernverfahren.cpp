#include "rules/fieldtypes/pruefziffernverfahren.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "rules/fieldtypes/pruefziffern.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

constexpr std::size_t STELLEN_OHNE_PRUEFZIFFER = STELLEN_STEUERNUMMER - 1;

// Factors come from outside, so products and sums get 64 bits.
using Beitrag = std::int64_t (*)(std::int64_t produkt);
using Pruefziffer = int (*)(std::int64_t summe);

std::int64_t unveraendert(std::int64_t produkt) {
    return produkt;
}

std::int64_t einerPlusEins(std::int64_t produkt) {
    return produkt < 10 ? produkt : produkt % 10 + 1;
}

std::int64_t einstelligeQuersumme(std::int64_t produkt) {
    return produkt < 10 ? produkt : (produkt - 1) % 9 + 1;
}

int restModulo11(std::int64_t summe) {
    return static_cast<int>(summe % 11);
}

template <int MODUL>
int ergaenzungZu(std::int64_t summe) {
    return ergaenzung(summe, MODUL);
}

/// Every procedure multiplies each digit by its factor, sums up what the products contribute, and derives the check
/// digit from the sum. Where that gives 10, no number is valid.
struct Verfahren {
    std::string_view name;
    Beitrag beitrag;
    Pruefziffer pruefziffer;
    bool mitSummanden = false;
};

constexpr std::array<Verfahren, 4> VERFAHREN{{
    {"11er-Verfahren", unveraendert, ergaenzungZu<11>},
    {"11er-Verfahren-NRW", unveraendert, restModulo11},
    {"modifiziertes 11er-Verfahren", einerPlusEins, ergaenzungZu<10>},
    {"2er-Verfahren", einstelligeQuersumme, ergaenzungZu<10>, true},
}};

std::span<const int> jeStelle(std::span<const int> zahlen, const char* bezeichnung) {
    if (zahlen.size() != STELLEN_OHNE_PRUEFZIFFER) {
        throw std::runtime_error(std::string("Der Array mit den im Prüfziffernverfahren notwendigen "_l9) +
                                 bezeichnung + " hat nicht die erwartete Länge 12."_l9);
    }
    return zahlen;
}

}  // namespace

bool stimmtPruefziffer(std::span<const int> steuernummer, const IPruefziffernverfahrenDefinition& verfahren) {
    const auto* regel = std::find_if(VERFAHREN.begin(), VERFAHREN.end(),
                                     [&verfahren](const Verfahren& v) { return v.name == verfahren.getName(); });
    if (regel == VERFAHREN.end()) {
        return false;
    }
    const auto faktoren = jeStelle(verfahren.getFaktoren(), "Faktoren");
    const auto summanden =
        regel->mitSummanden ? jeStelle(verfahren.getSummanden(), "Summanden") : std::span<const int>();
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < STELLEN_OHNE_PRUEFZIFFER; ++i) {
        const std::int64_t summand = summanden.empty() ? 0 : summanden[i];
        summe += regel->beitrag((steuernummer[i] + summand) % 10 * faktoren[i]);
    }
    return regel->pruefziffer(summe) == steuernummer.back();
}

}  // namespace mirdakrules_25_0

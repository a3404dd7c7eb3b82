#include "rules/fieldtypes/kennnummer_verifier.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "rules/fieldtypes/pruefziffern.h"
#include "rules/formats/fehler_keys.h"

namespace mirdakrules_25_0 {
namespace {

constexpr std::size_t LAENGE = 11;

/// The numeric codes of ISO 3166-1 as of 2015, and 530.
constexpr int LAENDERNUMMERN[] = {
    4,   8,   10,  12,  16,  20,  24,  28,  31,  32,  36,  40,  44,  48,  50,  51,  52,  56,  60,  64,  68,  70,  72,
    74,  76,  84,  86,  90,  92,  96,  100, 104, 108, 112, 116, 120, 124, 132, 136, 140, 144, 148, 152, 156, 158, 162,
    166, 170, 174, 175, 178, 180, 184, 188, 191, 192, 196, 203, 204, 208, 212, 214, 218, 222, 226, 231, 232, 233, 234,
    238, 239, 242, 246, 248, 250, 254, 258, 260, 262, 266, 268, 270, 275, 276, 288, 292, 296, 300, 304, 308, 312, 316,
    320, 324, 328, 332, 334, 336, 340, 344, 348, 352, 356, 360, 364, 368, 372, 376, 380, 384, 388, 392, 398, 400, 404,
    408, 410, 414, 417, 418, 422, 426, 428, 430, 434, 438, 440, 442, 446, 450, 454, 458, 462, 466, 470, 474, 478, 480,
    484, 492, 496, 498, 499, 500, 504, 508, 512, 516, 520, 524, 528, 530, 531, 533, 534, 535, 540, 548, 554, 558, 562,
    566, 570, 574, 578, 580, 581, 583, 584, 585, 586, 591, 598, 600, 604, 608, 612, 616, 620, 624, 626, 630, 634, 638,
    642, 643, 646, 652, 654, 659, 660, 662, 663, 666, 670, 674, 678, 682, 686, 688, 690, 694, 702, 703, 704, 705, 706,
    710, 716, 724, 728, 729, 732, 740, 744, 748, 752, 756, 760, 762, 764, 768, 772, 776, 780, 784, 788, 792, 795, 796,
    798, 800, 804, 807, 818, 826, 831, 832, 833, 834, 840, 850, 854, 858, 860, 862, 876, 882, 887, 894,
};
static_assert(std::is_sorted(std::begin(LAENDERNUMMERN), std::end(LAENDERNUMMERN)));

/// Exactly one digit is repeated, and it occurs two or three times.
bool hatEineWiederholteZiffer(std::span<const int> ziffern) {
    std::array<int, 10> anzahl{};
    for (const int ziffer : ziffern) {
        ++anzahl[ziffer];
    }
    return std::count_if(anzahl.begin(), anzahl.end(), [](int n) { return n > 1; }) == 1 &&
           *std::max_element(anzahl.begin(), anzahl.end()) <= 3;
}

}  // namespace

int IdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.size() != LAENGE) {
        return FehlerId::IDNR_LAENGE;
    }
    const Ziffern ziffern = getZiffern(wert);
    if (ziffern.empty()) {
        return FehlerId::IDNR_AUFBAU;
    }
    if (!hatEineWiederholteZiffer(std::span(ziffern).first(LAENGE - 1))) {
        return FehlerId::IDNR_ZIFFERNVERTEILUNG;
    }
    return istMod1110Gueltig(ziffern) ? FehlerId::KEIN_FEHLER : FehlerId::IDNR_PRUEFZIFFER;
}

int VerfahrenskennungVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.size() != LAENGE) {
        return FehlerId::VERFAHRENSKENNUNG_LAENGE;
    }
    const Ziffern ziffern = getZiffern(wert);
    if (ziffern.empty() || ziffern.front() == 0) {
        return FehlerId::VERFAHRENSKENNUNG_AUFBAU;
    }
    return istMod1110Gueltig(ziffern) ? FehlerId::KEIN_FEHLER : FehlerId::VERFAHRENSKENNUNG_PRUEFZIFFER;
}

int RegistrierungsnummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.size() != LAENGE) {
        return FehlerId::REGISTRIERUNGSNUMMER_LAENGE;
    }
    const Ziffern ziffern = getZiffern(wert.substr(2));
    if (!wert.starts_with("EU") || ziffern.empty()) {
        return FehlerId::REGISTRIERUNGSNUMMER_AUFBAU;
    }
    const int land = gewichteteSumme(ziffern, {100, 10, 1});
    if (!std::binary_search(std::begin(LAENDERNUMMERN), std::end(LAENDERNUMMERN), land)) {
        return FehlerId::REGISTRIERUNGSNUMMER_LAND;
    }
    const int rest = gewichteteSumme(ziffern, {8, 7, 6, 5, 4, 3, 2, 1}) % 11;
    const int pruefziffer = rest == 10 ? 1 : rest;
    return pruefziffer == ziffern.back() ? FehlerId::KEIN_FEHLER : FehlerId::REGISTRIERUNGSNUMMER_PRUEFZIFFER;
}

}  // namespace mirdakrules_25_0

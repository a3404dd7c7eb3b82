/*
 * Builds a fixed-length abbreviation from a firm's name by successive text replacement. The name
 * is put in capitals, each stop word is blanked out in table order, separators go, and the letters
 * left are picked in two passes. All steps depend on their order, and another order gives other
 * keys.
 */
#include "comp/dorvqim2/steps/namenskuerzel.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "util/latin9.h"
#include "util/strings.h"

namespace dorv::qim2 {
namespace {

// Removed in this order, also inside words, so that some never match. Peers store the keys made with this very list.
constexpr std::string_view STOPPWOERTER[] = {
    "& PARTNER",
    "& SÖHNE"_l9,
    "AG",
    "AKTIENGESELLSCHAFT",
    "ARBEITSGEMEINSCHAFT",
    "ARCHITEKTENGEMEINSCHAFT",
    "ARGE",
    "AUTOHAUS",
    "BAVARIA",
    "BAYERISCHE",
    "BGB-GESELLSCHAFT",
    "DRES.",
    "DR.",
    "ERBENGEMEINSCHAFT",
    "FIRMA",
    "FONDS",
    "FOND",
    "GBR",
    "GDBR",
    "GEBR.",
    "GEBRÜDER"_l9,
    "GEMEINDE",
    "GEMEINSCHAFT",
    "GMBH & CO KG",
    "GMBH",
    "HAUSGEMEINSCHAFT",
    "HAUSVERWALTUNG",
    "IMMOBILIENFOND",
    "IMMOBILIENGESELLSCHAFT",
    "KANZLEI",
    "KG",
    "KLINIKUM",
    "LABORGEMEINSCHAFT",
    "MARKT",
    "MIETPOOLGESELLSCHAFT",
    "MODERNISIERUNG",
    "NORDBAYERISCHE",
    "NORDDEUTSCHE",
    "OBJEKTGESELLSCHAFT",
    "RADIO",
    "SANIERUNGSOBJEKT",
    "SANIERUNG",
    "SOZIETÄT"_l9,
    "STADT",
    "STEUERBERATER",
    "STEUERBERATUNGSGESELLSCHAFT",
    "STUDIO",
    "SÜDBAYERISCHE"_l9,
    "SÜDDEUTSCHE"_l9,
    "SÜDMILCH"_l9,
    "TERRAPLAN",
    "TERRA",
    "THESAURUS",
    "UNIVERSAL",
    "UNIVERSA",
    "UNI",
    "VEREIN DER",
    "VEREIN FÜR"_l9,
    "VERLAG",
    "VERMIETUNGSPOOL",
    "VERMÖGENSVERWALTUNG"_l9,
    "VERWALTUNGSGESELLSCHAFT",
    "WOHNBAU",
    "WOHNUNGSEIGENTÜMERGEMEINSCHAFT"_l9,
    "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT"_l9,
    "ZWECKBAU",
    "ZWECKVERBAND",
};

auto istEinesVon(std::string_view buchstaben) {
    return [buchstaben](char zeichen) { return buchstaben.find(zeichen) != std::string_view::npos; };
}

}  // namespace

// Traced for "Beratung GmbH" and 4: the capitals "BERATUNG GMBH" lose GMBH, the consonants give
// "BRTNG", the vowels from the end add "UAE", and the cut leaves "BRTN".
std::string bildeNamenskuerzel(std::string name, unsigned laenge) {
    name = util::toUpper(name);
    for (const std::string_view wort : STOPPWOERTER) {
        // A space and not nothing, so that the letters on both sides do not join into a new stop
        // word.
        name = util::replaceAll(name, wort, " ");
    }
    // Separators go first, so that "S-CH" also becomes Y. "SCHMIDT" becomes "YMIDT", and Y then
    // counts as a consonant.
    name = util::replaceAll(util::removeAnyOf(name, " -."), "SCH", "Y");

    std::string kuerzel;
    // Characters in neither list, such as digits and umlauts, drop out.
    std::copy_if(name.begin(), name.end(), std::back_inserter(kuerzel), istEinesVon("BCDFGHJKLMNPQRSTVWXYZ"));
    std::copy_if(name.rbegin(), name.rend(), std::back_inserter(kuerzel), istEinesVon("AEIOU"));
    // Cuts or fills: a name made of stop words alone, such as "Uni", gives "XXXX" for 4.
    kuerzel.resize(laenge, 'X');
    return kuerzel;
}

}  // namespace dorv::qim2

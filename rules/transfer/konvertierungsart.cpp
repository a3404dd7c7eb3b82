/*
 * Translates between the kinds of conversion and their texts through one table that serves both
 * directions. Each function searches it from the top and throws when no row fits.
 */
#include "rules/transfer/konvertierungsart.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "util/latin9.h"

namespace mirdakrules_25_0 {

namespace {

// A kind without a row here can be neither read nor named. The names must be in upper case,
// because the comparison raises only the text that is looked up.
constexpr std::pair<Konvertierungsart, std::string_view> TEXTE[] = {
    {RUNDEN, "RUNDEN"},
    {AUFRUNDEN, "AUFRUNDEN"},
    {ABRUNDEN, "ABRUNDEN"},
    {TRUNCATE, "TRUNCATE"},
    {VORZEICHEN_WECHSEL, "VORZEICHEN_WECHSEL"},
    {AUFRUNDEN_UND_VORZEICHEN_WECHSEL, "AUFRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {ABRUNDEN_UND_VORZEICHEN_WECHSEL, "ABRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {RUNDEN_UND_VORZEICHEN_WECHSEL, "RUNDEN_UND_VORZEICHEN_WECHSEL"},
    {WERTE_ZUORDNUNG, "WERTE_ZUORDNUNG"},
    {FOLGE_JAHR, "FOLGE_JAHR"},
    {KONSTANTE_ZUORDNUNG, "KONSTANTE_ZUORDNUNG"},
    {NONE, "NONE"},
};

// Changes the letters a to z only and does not depend on the locale; other bytes stay as they are.
char alsGrossbuchstabe(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

Konvertierungsart parseKonvertierungsart(std::string_view text) {
    if (text.empty()) {
        return NONE;
    }
    for (const auto& [art, name] : TEXTE) {
        // The lengths must agree too: "runden" finds RUNDEN, "rund" finds nothing.
        if (std::ranges::equal(text, name, {}, alsGrossbuchstabe)) {
            return art;
        }
    }
    throw std::runtime_error("Die Konvertierungsart '" + std::string(text) + "' wird nicht unterstützt."_l9);
}

std::string konvertierungsartToString(int art) {
    for (const auto& [bekannte, name] : TEXTE) {
        if (bekannte == art) {
            return std::string(name);
        }
    }
    // Callers know the text with this spelling.
    throw std::runtime_error("Unbekannte KovnertierungsArt.");
}

}  // namespace mirdakrules_25_0

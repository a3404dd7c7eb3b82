/*
 * Reads numbers from the texts of fields, writes them back and adds them up. Reading replaces the
 * field's separator by a point, while writing gives a comma, so a caller must put in the target's
 * separator as the last step.
 */
#include "rules/transfer/zahl_texte.h"

#include <stdexcept>
#include <utility>

#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

namespace {

constexpr int NACHKOMMASTELLEN_EINER_SUMME = 4;

}  // namespace

char getDezimalTrenner(const IMetaFeld& feld) {
    return boost::any_cast<char>(feld.getWert(KEY_DezimalTrenner));
}

RationalNumber leseZahl(const std::string& wert, char dezimalTrenner) {
    return RationalNumber(replaceChar(wert, dezimalTrenner, '.'));
}

std::string schreibeZahl(const RationalNumber& zahl, int nachkommastellen) {
    if (zahl.isWertUngueltig()) {
        throw std::runtime_error("Ungültiger Wert"_l9);
    }
    return zahl.toString(nachkommastellen, RUNDE_KAUFMAENNISCH);
}

std::optional<std::size_t> zaehleNachkommastellen(const std::string& text) {
    // The whole text is searched for a point before any comma counts: "1.234,5" gives 7 - 1 - 1 =
    // 5.
    for (const char trenner : {'.', ','}) {
        if (const std::size_t position = text.find(trenner); position != std::string::npos) {
            return text.size() - position - 1;
        }
    }
    return std::nullopt;
}

std::string kuerzeNachkommastellen(std::string text, int nachkommastellen) {
    const std::optional<std::size_t> vorhandene = zaehleNachkommastellen(text);
    // Without a separator the zeros belong to the whole number, so "100" must not be shortened.
    if (!vorhandene) {
        return text;
    }
    // With 2 decimals, "3,7500" becomes "3,75" and "3,7000" becomes "3,70", but "3,1234" stays
    // because it does not end in a zero.
    for (std::size_t stellen = *vorhandene; std::cmp_greater(stellen, nachkommastellen) && text.ends_with('0');
         --stellen) {
        text.pop_back();
    }
    // With 0 decimals, "3,0000" has become "3," by now.
    if (text.ends_with('.') || text.ends_with(',')) {
        text.pop_back();
    }
    return text;
}

std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte) {
    const char trenner = getDezimalTrenner(feld);
    RationalNumber summe;
    for (const std::string& wert : werte) {
        if (!isNull(wert)) {
            summe += leseZahl(wert, trenner);
        }
    }
    const int nachkommastellen = boost::any_cast<int>(feld.getWert(KEY_Nachkommastellen));
    // 1,5 and 2,25 are first written as "3,7500", then cut to "3,75" for a field with 2 decimals.
    return replaceChar(kuerzeNachkommastellen(schreibeZahl(summe, NACHKOMMASTELLEN_EINER_SUMME), nachkommastellen), ',',
                       trenner);
}

}  // namespace mirdakrules_25_0

// The transformation of numbers and amounts.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/transfer/feldtyp_transformationen.h"
#include "rules/transfer/zahl_texte.h"
#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

namespace {

/// How a field writes a number. One that is no number field has no decimals.
struct Schreibweise {
    char trenner;
    // The decimals that a number must have at least.
    int nachkommastellen = 0;
    // Limits what a change of sign keeps when nachkommastellen is 0.
    int maxNachkommastellen = 0;
};

/// The kinds that round to a whole number.
struct Rundung {
    Konvertierungsart art;
    Rundungsmodus modus;
    // 1 or -1, multiplied in after the rounding, so the mode sees the sign of the source value.
    int vorzeichen;
};

// A kind without a row here falls through to the switch in wendeAn.
constexpr Rundung RUNDUNGEN[] = {
    {RUNDEN, RUNDE_KAUFMAENNISCH, 1},
    {AUFRUNDEN, RUNDE_AUF, 1},
    {ABRUNDEN, RUNDE_AB, 1},
    {RUNDEN_UND_VORZEICHEN_WECHSEL, RUNDE_KAUFMAENNISCH, -1},
    {AUFRUNDEN_UND_VORZEICHEN_WECHSEL, RUNDE_AUF, -1},
    {ABRUNDEN_UND_VORZEICHEN_WECHSEL, RUNDE_AB, -1},
};

Schreibweise getSchreibweise(const IMetaFeld& feld) {
    const auto feldtyp = boost::any_cast<std::string>(feld.getWert(KEY_Feldtyp));
    if (feldtyp != "Zahl" && feldtyp != "GeldBetragMitCent" && feldtyp != "GeldBetragOhneCent") {
        // Both counts stay 0, so nothing is padded for such a target.
        return {getDezimalTrenner(feld)};
    }
    return {getDezimalTrenner(feld), boost::any_cast<int>(feld.getWert(KEY_Nachkommastellen)),
            boost::any_cast<int>(feld.getWert(KEY_MaxNachkommastellen))};
}

/// A target that demands no decimals keeps as many of the value's as it may have.
std::string wechsleVorzeichen(const std::string& wert, char quellTrenner, const Schreibweise& ziel) {
    int stellen = ziel.nachkommastellen;
    if (const std::size_t position = wert.find(quellTrenner); stellen == 0 && position != std::string::npos) {
        // With "12,345" and a maximum of 2, min(2, 6 - 2 - 1) gives 2 decimals, and the result is
        // "-12,35".
        stellen = std::min(ziel.maxNachkommastellen, static_cast<int>(wert.size() - position - 1));
    }
    // Zeros beyond the demanded decimals go again: "12,50" for a target that demands none but may
    // have 2 becomes "-12,5".
    return kuerzeNachkommastellen(schreibeZahl(-leseZahl(wert, quellTrenner), stellen), ziel.nachkommastellen);
}

/// Pads with zeros; decimals beyond the target's stay.
std::string fuelleNachkommastellen(std::string text, const Schreibweise& ziel) {
    const std::optional<std::size_t> vorhandene = zaehleNachkommastellen(text);
    // With 2 decimals demanded, "12,5" gets one zero and "12" gets a separator and two. The count
    // finds a point or a comma, so the text may still have the source's separator.
    if (std::cmp_less(vorhandene.value_or(0), ziel.nachkommastellen)) {
        if (!vorhandene) {
            text += ziel.trenner;
        }
        text.append(ziel.nachkommastellen - vorhandene.value_or(0), '0');
    }
    return text;
}

/// The result may still have a comma for the target's separator.
std::string wendeAn(const TypisierterWert& anweisung, const std::string& wert, char quellTrenner,
                    const Schreibweise& ziel) {
    const int art = anweisung.getTyp();
    for (const Rundung& rundung : RUNDUNGEN) {
        if (rundung.art == art) {
            // The number is whole from here on, so schreibeZahl only adds decimals: RUNDEN turns
            // "12,5" into 13 and then, for 2 decimals, into "13,00"; RUNDEN_UND_VORZEICHEN_WECHSEL
            // gives "-13,00".
            const RationalNumber ganzzahl = leseZahl(wert, quellTrenner).runde(0, rundung.modus);
            return schreibeZahl(ganzzahl * rundung.vorzeichen, ziel.nachkommastellen);
        }
    }
    switch (art) {
        case VORZEICHEN_WECHSEL:
            return wechsleVorzeichen(wert, quellTrenner, ziel);
        case NONE:
            // Works on the text alone and never parses it, so no digit is lost. From comma to
            // point with 2 decimals, "12,5" becomes "12,50" and then "12.50".
            return replaceChar(fuelleNachkommastellen(wert, ziel), quellTrenner, ziel.trenner);
        // konvertiere answers constants before it gets here, so this case serves direct calls of
        // transformiere.
        case KONSTANTE_ZUORDNUNG:
            return anweisung.getWert();
        default:
            throw std::runtime_error("Konvertierungsart '" + std::to_string(art) +
                                     "' für Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt."_l9);
    }
}

}  // namespace

std::string WertTransformationZahl::transformiere(const std::string& wert, const TypisierterWert& anweisung,
                                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const Schreibweise schreibweise = getSchreibweise(ziel);
    const std::string text = wendeAn(anweisung, wert, getDezimalTrenner(quelle), schreibweise);
    const bool negativeWerteAufNull = anweisung.getFlag();
    // Tests the result, not the source value: under VORZEICHEN_WECHSEL "-5" becomes "5" and stays,
    // while "5" becomes "-5" and is replaced by zero, "0,00" for a target with a comma and 2
    // decimals.
    if (negativeWerteAufNull && text.find('-') != std::string::npos) {
        return fuelleNachkommastellen("0", schreibweise);
    }
    // schreibeZahl writes a comma whatever the target uses.
    return replaceChar(text, ',', schreibweise.trenner);
}

}  // namespace mirdakrules_25_0

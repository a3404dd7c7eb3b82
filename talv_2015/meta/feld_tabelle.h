#pragma once

// The field table, and the notation in which the files fields_*.cpp write it: name, type letter, line on the paper
// form, code number and label, then whatever does not follow from those.
//
//     feld("6000017", 'C', 5, "100", "Art des Betriebs").mit(Format::TEXT_25).pflicht(),
//
// A field's position in the table is its internal number. A label is empty where its wording is not known.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/beschreibungen.h"
#include "talv_2015/meta/formats.h"
#include "util/latin9.h"

namespace dorv_77_2015 {

/// All 813 fields, built at the first call.
const std::vector<mirdakrules_25_0::FeldBeschreibung>& getFeldTabelle();

struct Feld {
    std::string_view name;
    char buchstabe;
    /// 0 for a field on no numbered line.
    int zeile;
    std::string_view kennzahl;
    std::string_view text;
    int maxZeile = 1;
    std::optional<Format> format;
    bool istPflicht = false;
    bool istPflichtImVordruck = false;
    std::string_view eingefuegtKennzeichen;

    /// Another format than the type letter implies.
    constexpr Feld mit(Format eigenes) && {
        format = eigenes;
        return *this;
    }
    /// Mandatory in every declaration. The mark informs callers; what reports a missing field is a rule.
    constexpr Feld pflicht() && {
        istPflicht = true;
        istPflichtImVordruck = true;
        return *this;
    }
    constexpr Feld pflichtImVordruck() && {
        istPflichtImVordruck = true;
        return *this;
    }
    /// "J" and "P" mark the fields that the plug-in inserts itself, and that a submitted payload must not hold.
    constexpr Feld eingefuegt(std::string_view kennzeichen) && {
        eingefuegtKennzeichen = kennzeichen;
        return *this;
    }
};

constexpr Feld feld(std::string_view name, char buchstabe, int zeile, std::string_view kennzahl = {},
                    std::string_view text = {}) {
    return {.name = name, .buchstabe = buchstabe, .zeile = zeile, .kennzahl = kennzahl, .text = text};
}

/// A column of a table whose rows the declarant fills.
constexpr Feld zeilen(std::string_view name, char buchstabe, int zeile, std::string_view text) {
    return {.name = name, .buchstabe = buchstabe, .zeile = zeile, .text = text, .maxZeile = 99};
}

/// The labels of an amount column's rows and of its total.
struct SpaltenTexte {
    std::string_view zeile;
    std::string_view summe;
};

inline constexpr std::string_view BEZEICHNUNG = "Bezeichnung";
inline constexpr std::string_view TEILEINKUENFTE_GESAMTBETRAG =
    "Bereits berücksichtigte Beträge, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt (Gesamtbetrag)"_l9;
inline constexpr std::string_view TEILEINKUENFTE_KORREKTURBETRAG =
    "Bereits berücksichtigte Beträge, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt (Korrekturbetrag)"_l9;

/// Turns the notation into the engine's records.
class FeldTabelle {
public:
    explicit FeldTabelle(std::vector<mirdakrules_25_0::FeldBeschreibung>& ziel) : ziel_(ziel) {}

    /// `sachbereich` is the subject area that goes with the field's code number.
    void fuegeHinzu(std::string_view container, std::string_view sachbereich, const Feld& feld);
    void block(std::string_view container, std::string_view sachbereich, std::initializer_list<Feld> felder);

private:
    std::vector<mirdakrules_25_0::FeldBeschreibung>& ziel_;
};

void felderVorsatzdat(FeldTabelle& tabelle);
void felderESt1A(FeldTabelle& tabelle);
void felderTALV(FeldTabelle& tabelle);
void felderAVTALV(FeldTabelle& tabelle);
void felderSZE(FeldTabelle& tabelle);
void felderSE(FeldTabelle& tabelle);
void felderAVSE(FeldTabelle& tabelle);
void felderER(FeldTabelle& tabelle);

}  // namespace dorv_77_2015

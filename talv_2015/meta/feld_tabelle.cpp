/*
 * Expands the compact field notation into the engine's records, once, and keeps them for the rest
 * of the program. The first call of `getFeldTabelle` runs the eight form functions on one
 * `FeldTabelle`, which appends a record per field to the vector. Because a field's position is its
 * number, the order of those functions and of the rows matters.
 */
#include "talv_2015/meta/feld_tabelle.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace dorv_77_2015 {

using mirdakrules_25_0::FeldBeschreibung;

namespace {

// Used only to reserve memory; nothing checks the real count against it.
constexpr std::size_t ANZAHL_FELDER = 813;
constexpr std::string_view JEDE_LAUFENDE_NUMMER = "0";

/// The letters 'O' (a pattern) and 'H' (a value list) imply no format.
constexpr std::pair<char, Format> FORMAT_JE_BUCHSTABE[] = {
    {'%', Format::BETRAG},
    {'P', Format::BETRAG_MIT_VORZEICHEN},
    {'C', Format::TEXT_999},
    {'R', Format::BETRAG_OHNE_NULL},
    {'S', Format::BETRAG_MIT_VORZEICHEN_OHNE_NULL},
    {'A', Format::STEUERNUMMER},
    {'I', Format::IDENTIFIKATIONSNUMMER},
    {'Y', Format::JA_NEIN},
    {'X', Format::JA_X},
    {'J', Format::JA_1},
    {'T', Format::TAG_UND_MONAT},
    {'D', Format::DATUM},
};

// A format set with `mit` wins over the letter, so 'C' with `TEXT_25` does not become `TEXT_999`.
// A field with letter 'O' or 'H' and no format of its own ends in the exception.
Format getFormat(const Feld& feld) {
    if (feld.format) {
        return *feld.format;
    }
    for (const auto& [buchstabe, format] : FORMAT_JE_BUCHSTABE) {
        if (buchstabe == feld.buchstabe) {
            return format;
        }
    }
    throw std::runtime_error("Das Feld '" + std::string(feld.name) + "' hat kein Format.");
}

std::vector<FeldBeschreibung> baueFeldTabelle() {
    std::vector<FeldBeschreibung> felder;
    felder.reserve(ANZAHL_FELDER);
    FeldTabelle tabelle(felder);
    for (const auto felderDesFormulars :
         {felderVorsatzdat, felderESt1A, felderTALV, felderAVTALV, felderSZE, felderSE, felderAVSE, felderER}) {
        felderDesFormulars(tabelle);
    }
    return felder;
}

}  // namespace

const std::vector<FeldBeschreibung>& getFeldTabelle() {
    // Initialised once, even if several threads call at the same time. If building throws, the
    // next call tries again.
    static const std::vector<FeldBeschreibung> tabelle = baueFeldTabelle();
    return tabelle;
}

void FeldTabelle::fuegeHinzu(std::string_view container, std::string_view sachbereich, const Feld& feld) {
    // The reference holds because nothing else is appended before the method returns.
    FeldBeschreibung& satz = ziel_.emplace_back();
    satz.name = feld.name;
    satz.pfad.reserve(container.size() + 1 + feld.name.size());
    satz.pfad.append(container).append(1, '/').append(feld.name);
    satz.maxZeile = feld.maxZeile;
    satz.pflichtfeld = feld.istPflicht;
    satz.pflichtfeldNummern = feld.istPflicht ? JEDE_LAUFENDE_NUMMER : "";
    satz.vordruckPflichtfeldNummern = feld.istPflichtImVordruck ? JEDE_LAUFENDE_NUMMER : "";
    satz.formatKennzeichen = feld.buchstabe;
    // The enum value serves as the index, so the format table must keep the order of `Format`.
    satz.format = getFormatTabelle()[static_cast<std::size_t>(getFormat(feld))];
    // Without a code number the list stays empty and `sachbereich` goes unused.
    if (!feld.kennzahl.empty()) {
        satz.kennzahlen.push_back({.kz = feld.kennzahl, .sb = sachbereich});
    }
    satz.eingefuegtKennzeichen = feld.eingefuegtKennzeichen;
    // A field on no line gets "0", which the print template writer takes as not printed.
    satz.vordruckZeilennummer = std::to_string(feld.zeile);
    satz.druckText = feld.text;
    satz.oberflaechenText = feld.text;
}

void FeldTabelle::block(std::string_view container, std::string_view sachbereich, std::initializer_list<Feld> felder) {
    for (const Feld& feld : felder) {
        fuegeHinzu(container, sachbereich, feld);
    }
}

}  // namespace dorv_77_2015

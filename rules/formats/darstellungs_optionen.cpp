/*
 * Turns a table of presentation texts into typed settings once, in the constructor, and answers
 * later questions from them. The object keeps its own copy of the table, so later changes to the
 * caller's table have no effect on it. Questions about dates go on to datumsOptionen_: the four
 * conversions first test istLeer and may hand the value back unchanged, whereas formats,
 * separators and lengths are forwarded even for an empty table.
 */
#include "rules/formats/darstellungs_optionen.h"

#include <algorithm>
#include <array>

namespace mirdakrules_25_0 {
namespace {

using Info = DarstellungsInformation;

// The constructor throws for a key that is not in this list, so a new key of
// DarstellungsInformation has to be added here as well.
constexpr std::array ERLAUBTE_SCHLUESSEL = {
    Info::DEZIMAL_TRENNER,
    Info::WERT_WAHR,
    Info::WERT_FALSCH,
    Info::DATUM_TRENNER,
    Info::DATUM_BEREICH_TRENNER,
    Info::DATUM_NULLEN_OPTIONAL,
    Info::DATUM_REIHENFOLGE,
    Info::KONVERTIERE_ENUMERATIONEN,
    Info::KONVERTIERE_STEUERNUMMER,
};

// Compares the key alone, so an allowed key passes with any sub-key. The map is sorted, so of
// several unknown keys the message names the smallest.
void pruefeSchluessel(const Info::Eintraege& eintraege) {
    for (const auto& [adresse, wert] : eintraege) {
        if (std::ranges::find(ERLAUBTE_SCHLUESSEL, adresse.first) == ERLAUBTE_SCHLUESSEL.end()) {
            throw UngueltigeDarstellungsInformationException("Ungueltiger Schluessel '" + adresse.first +
                                                             "' in Darstellungsinformation verwendet.");
        }
    }
}

// An empty text is refused too, so front() has a character to return.
char leseDezimalTrenner(const std::string& wert) {
    if (wert != "." && wert != ",") {
        throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + wert +
                                                         "' in Darstellungsinformation.");
    }
    return wert.front();
}

}  // namespace

// The members are filled before pruefeSchluessel runs, so an exception from the DatumsOptionen
// constructor would come ahead of one for an unknown key. dezimalTrenner_ starts as the default
// and changes only if the table has an entry: with the default '.' and the text "," it becomes ','
// while dezimalTrennerVorgabe_ stays '.'.
DarstellungsOptionen::DarstellungsOptionen(char dezimalTrennerVorgabe, const DarstellungsInformation& information,
                                           int jahr)
    : information_(information),
      datumsOptionen_(information, jahr),
      wertWahr_(information.getWert(Info::WERT_WAHR)),
      wertFalsch_(information.getWert(Info::WERT_FALSCH)),
      konvertiereSteuernummer_(information.istEingeschaltet(Info::KONVERTIERE_STEUERNUMMER)),
      konvertiereEnumerationen_(information.istEingeschaltet(Info::KONVERTIERE_ENUMERATIONEN)),
      dezimalTrennerGesetzt_(information.getEintraege().contains({std::string(Info::DEZIMAL_TRENNER), ""})),
      dezimalTrennerVorgabe_(dezimalTrennerVorgabe),
      dezimalTrenner_(dezimalTrennerVorgabe) {
    pruefeSchluessel(information.getEintraege());
    // Depends on the entry being present, because getWert answers "null" for an absent one and
    // leseDezimalTrenner would reject that.
    if (dezimalTrennerGesetzt_) {
        dezimalTrenner_ = leseDezimalTrenner(information.getWert(Info::DEZIMAL_TRENNER));
    }
}

std::string DarstellungsOptionen::getAnzeigeFormat(const std::string& format) const {
    return datumsOptionen_.getAnzeigeFormat(format);
}

std::string DarstellungsOptionen::getBereichTrenner(const std::string& vorgabe) const {
    return datumsOptionen_.getBereichTrenner(vorgabe);
}

bool DarstellungsOptionen::erlaubtSchlusspunkt(const std::string& format) const {
    return datumsOptionen_.erlaubtSchlusspunkt(format);
}

int DarstellungsOptionen::getMinLaengeDatum(const std::string& format) const {
    return datumsOptionen_.getMinLaengeDatum(format);
}

int DarstellungsOptionen::getMaxLaengeDatum(const std::string& format) const {
    return datumsOptionen_.getMaxLaengeDatum(format);
}

int DarstellungsOptionen::getMinLaengeDatumBereich(const std::string& format, const std::string& vorgabeTrenner) const {
    return datumsOptionen_.getMinLaengeDatumBereich(format, vorgabeTrenner);
}

int DarstellungsOptionen::getMaxLaengeDatumBereich(const std::string& format, const std::string& vorgabeTrenner) const {
    return datumsOptionen_.getMaxLaengeDatumBereich(format, vorgabeTrenner);
}

// istLeer looks at the whole table, not at the date keys: if only a decimal separator is set, the
// value still goes through datumsOptionen_.
std::string DarstellungsOptionen::konvertiereDatum(const std::string& wert, const std::string& format,
                                                   bool teilbekannt) const {
    return istLeer() ? wert : datumsOptionen_.konvertiereAnzeigeNachIntern(wert, format, teilbekannt);
}

std::string DarstellungsOptionen::konvertiereDatumZurAnzeige(const std::string& wert, const std::string& format,
                                                             bool teilbekannt) const {
    return istLeer() ? wert : datumsOptionen_.konvertiereInternNachAnzeige(wert, format, teilbekannt);
}

std::string DarstellungsOptionen::konvertiereDatumBereich(const std::string& wert, const std::string& format,
                                                          const std::string& trenner) const {
    return istLeer() ? wert : datumsOptionen_.konvertiereBereichAnzeigeNachIntern(wert, format, trenner);
}

std::string DarstellungsOptionen::konvertiereDatumBereichZurAnzeige(const std::string& wert, const std::string& format,
                                                                    const std::string& trenner) const {
    return istLeer() ? wert : datumsOptionen_.konvertiereBereichInternNachAnzeige(wert, format, trenner);
}

}  // namespace mirdakrules_25_0

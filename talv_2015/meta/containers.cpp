/*
 * Holds the container tree as a flat table of absolute paths, fixed at compile time. Two helpers
 * build the rows for forms: `formular` for a plain form and `beteiligtenFormular` for one that is
 * filled in per participant. The rows for groups give only a path and leave the other members at
 * their defaults. `getContainerTabelle` hands out a view of the whole table.
 */
#include "talv_2015/meta/containers.h"

#include "util/latin9.h"

namespace dorv_77_2015 {

using mirdakrules_25_0::ContainerBeschreibung;

namespace {

/// The largest participant *number*. How many participants there may be is a matter for the rules.
constexpr int MAX_USB = 99999;

constexpr ContainerBeschreibung formular(std::string_view pfad) {
    return {.pfad = pfad, .maxIndex = 1};
}

/// No field has the index path, so participants are told apart by their sub-area number alone. Leave it that way.
constexpr ContainerBeschreibung beteiligtenFormular(std::string_view pfad, std::string_view usbIndexFeldPfad) {
    // The last member is the full path of the field with the participant's number, and in all
    // three uses it lies inside the form itself. It has the shape that `FeldTabelle::fuegeHinzu`
    // gives a field's path: "/SE/SE_Beteiligter", a slash and "SE_Beteiligtennummer". Renaming
    // that group or field therefore means changing this path as well.
    return {.pfad = pfad, .maxIndex = 1, .maxUSB = MAX_USB, .usbIndexFeldPfad = usbIndexFeldPfad};
}

// Each parent stands before its children; keep to that when adding rows. A path with an umlaut
// needs the `_l9` suffix to be in the engine's encoding, while the pure ASCII paths do without.
// The two branches below "/ER" are not mirror images: "Geringwertige_WG" exists only under
// "Mehrbetraege", and the totals are called "Gesamtsumme" there but "Summenfelder" under
// "Minderbetraege".
constexpr ContainerBeschreibung CONTAINER[] = {
    formular("/Vorsatzdat"),
    {"/Vorsatzdat/Vorsatzdaten"},
    formular("/ESt1A"),
    {"/ESt1A/Allgemeine_Angaben"},
    formular("/TALV"),
    {"/TALV/Signatur"},
    {"/TALV/AnlTALV801"},
    {"/TALV/AnlTALV801/AllgemeineAngaben"},
    {"/TALV/AnlTALV801/Sachbereich15"},
    {"/TALV/AnlTALV801/Gewinnermittlung_Betriebseinnahmen"},
    {"/TALV/AnlTALV801/Gewinnermittlung_Betriebsausgaben"},
    {"/TALV/AnlTALV801/PruefungUebertraege"},
    {"/TALV/AnlTALV801/PruefungUebertraege_von_AVTALV"},
    {"/TALV/AnlTALV802"},
    {"/TALV/AnlTALV803"},
    {"/TALV/AnlTALV803/Ergaenzende_Angaben"},
    {"/TALV/AnlTALV803/Zusaetzliche_Angaben"},
    {"/TALV/MitwirkungSteuererklaerung"},
    formular("/AVTALV"),
    {"/AVTALV/AnlTALVAnlV811"},
    {"/AVTALV/AnlTALVAnlV811/WirtschaftsgutEinzelaufstellung"},
    {"/AVTALV/AnlTALVAnlV811/Pruefung_Summe_angegeben"},
    {"/AVTALV/AnlTALVAnlV811/Summenpruefung"},
    {"/AVTALV/AnlTALVAnlV811/Sonstige"},
    formular("/SZE"),
    {"/SZE/AnlSZE821"},
    {"/SZE/AnlSZE821/Schuldzinsen"},
    beteiligtenFormular("/SE", "/SE/SE_Beteiligter/SE_Beteiligtennummer"),
    {"/SE/SE_Beteiligter"},
    {"/SE/SE_Gewinnermittlung_Sonderbetriebseinnahmen"},
    {"/SE/SE_Gewinnermittlung_Sonderbetriebsausgaben"},
    {"/SE/SE_Ergänzende_Angaben"_l9},
    {"/SE/SE_PruefungUebertraege"},
    {"/SE/SE_PruefungUebertraege_von_AVSE"},
    beteiligtenFormular("/AVSE", "/AVSE/AVSE_Beteiligter/AVSE_Beteiligtennummer"),
    {"/AVSE/AVSE_Beteiligter"},
    {"/AVSE/AnlAVSE851"},
    {"/AVSE/AnlAVSE851/WirtschaftsgutEinzelaufstellung"},
    {"/AVSE/AnlAVSE851/Pruefung_Summe_angegeben"},
    {"/AVSE/AnlAVSE851/Summenpruefung"},
    beteiligtenFormular("/ER", "/ER/ER_Beteiligter/ER_Beteiligtennummer"),
    {"/ER/ER_Beteiligter"},
    {"/ER/Mehrbetraege"},
    {"/ER/Mehrbetraege/Grund_und_Boden"},
    {"/ER/Mehrbetraege/Gebaeude"},
    {"/ER/Mehrbetraege/Andere"},
    {"/ER/Mehrbetraege/Immaterielle_WG"},
    {"/ER/Mehrbetraege/Kraftfahrzeuge"},
    {"/ER/Mehrbetraege/Bueroausstattung"},
    {"/ER/Mehrbetraege/Andere_bewegliche_WG"},
    {"/ER/Mehrbetraege/Sammelposten"},
    {"/ER/Mehrbetraege/Geringwertige_WG"},
    {"/ER/Mehrbetraege/Anteile_an_Unternehmen"},
    {"/ER/Mehrbetraege/Andere_Finanzanlagen"},
    {"/ER/Mehrbetraege/Umlaufvermoegen"},
    {"/ER/Mehrbetraege/Ruecklagen"},
    {"/ER/Mehrbetraege/Sonstige_Korrekturen"},
    {"/ER/Mehrbetraege/Gesamtsumme"},
    {"/ER/Minderbetraege"},
    {"/ER/Minderbetraege/Grund_und_Boden"},
    {"/ER/Minderbetraege/Gebaeude"},
    {"/ER/Minderbetraege/Andere"},
    {"/ER/Minderbetraege/Immaterielle_WG"},
    {"/ER/Minderbetraege/Kraftfahrzeuge"},
    {"/ER/Minderbetraege/Bueroausstattung"},
    {"/ER/Minderbetraege/Andere_bewegliche_WG"},
    {"/ER/Minderbetraege/Sammelposten"},
    {"/ER/Minderbetraege/Anteile_an_Unternehmen"},
    {"/ER/Minderbetraege/Andere_Finanzanlagen"},
    {"/ER/Minderbetraege/Umlaufvermoegen"},
    {"/ER/Minderbetraege/Ruecklagen"},
    {"/ER/Minderbetraege/Sonstige_Korrekturen"},
    {"/ER/Minderbetraege/Summenfelder"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count to be adjusted. The array
// is a constant with static storage, so the view stays valid and can be used even while other
// static objects are being initialised.
std::span<const ContainerBeschreibung> getContainerTabelle() {
    return CONTAINER;
}

}  // namespace dorv_77_2015

/*
 * Pairs error keys with message templates and passes such pairs to the sink. The checks pick a
 * constant, or build a pair at run time where the message needs numbers, and hand it to a
 * FehlerMelder with the identifier. That fills in the field's name and, depending on the method
 * chosen, also writes a log line. Whether anything is reported has no influence on the checks,
 * which judge a value the same way when reporting is off.
 */
#pragma once

// What the formal pass finds wrong with a value before it asks the field's format, and how that is reported.
//
//     melder.meldeFormalenFehler(id, formaler_fehler::FELD_LEER);

#include <string_view>

#include "rules/api/daten.h"
#include "rules/api/ergebnis.h"
#include "rules/api/logger.h"
#include "rules/formats/fehler_keys.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

// Both members are views and own nothing. The constants below refer to literals; a text built at
// run time must stay alive until the reporting call returns, which is enough because the template
// is copied there before the name goes in. For a field that the data call "X", '$<fieldName>$'
// becomes '$X$'.
struct FormalerFehler {
    std::string_view fehlerId;
    /// "<fieldName>" stands for the name that the data give the field. The dollar signs around it stay in the message.
    std::string_view text;
};

namespace formaler_fehler {

// Reported after the walk over the data, once per name and not per value.
inline constexpr FormalerFehler FELD_UNBEKANNT{
    FehlerKey::FELD_UNBEKANNT,
    "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt."_l9};

// For a first index below 1. A field with a single level gets this error and not the one for rows,
// since the first level is tested before the last.
inline constexpr FormalerFehler ZU_KLEINE_LFD_NUMMER{
    FehlerKey::ZU_KLEINE_LFD_NUMMER,
    "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."_l9};
inline constexpr FormalerFehler ZU_GROSSE_LFD_NUMMER{
    FehlerKey::ZU_GROSSE_LFD_NUMMER,
    "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer."_l9};
// For a last index below 1, if the field has more than one level. Levels in between get a message
// built at run time.
inline constexpr FormalerFehler ZU_KLEINE_ZEILE{FehlerKey::ZU_KLEINE_ZEILE,
                                                "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer."_l9};
inline constexpr FormalerFehler ZU_GROSSE_ZEILE{
    FehlerKey::ZU_GROSSE_ZEILE,
    "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe."_l9};

// The field's form has sub-areas but the identifier names none. USB_AUF_VORDRUCK_OHNE_USB is the
// reverse case.
inline constexpr FormalerFehler KEIN_USB_ANGEGEBEN{
    FehlerKey::KEIN_USB_ANGEGEBEN, "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben."_l9};
inline constexpr FormalerFehler ZU_KLEINER_USB{FehlerKey::ZU_KLEINER_USB,
                                               "Das Feld '$<fieldName>$' hat einen ungültigen USB."_l9};
inline constexpr FormalerFehler ZU_GROSSER_USB{
    FehlerKey::ZU_GROSSER_USB,
    "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB."_l9};
inline constexpr FormalerFehler USB_AUF_VORDRUCK_OHNE_USB{
    FehlerKey::USB_ANGEGEBEN_BEI_MAX_USB_NULL,
    "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."_l9};

// The length counts before line ends are unified, so "\r\n" weighs two characters.
inline constexpr FormalerFehler WERT_ZU_LANG{
    FehlerKey::WERT_ZU_LANG,
    "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen."_l9};
// This and the next three come from findeTextfehler, which tests in the order in which they stand
// here and returns the first match. A value with blanks at both ends is therefore reported for the
// leading one only.
inline constexpr FormalerFehler FELD_LEER{FehlerKey::FELD_LEER,
                                          "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein."};
inline constexpr FormalerFehler ZEICHEN_NICHT_IM_ZEICHENSATZ{
    FehlerKey::ZEICHEN_NICHT_IM_ZEICHENSATZ, "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen."_l9};
inline constexpr FormalerFehler FUEHRENDES_BLANK{
    FehlerKey::FUEHRENDES_BLANK, "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen."};
inline constexpr FormalerFehler NACHFOLGENDES_BLANK{
    FehlerKey::NACHFOLGENDES_BLANK, "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden."};

}  // namespace formaler_fehler

// Holds references only, so data, sink and logger must outlive it. The methods are const although
// they write to the sink, which lets const checks report through it.
class FehlerMelder {
public:
    /// Without `fehlerMelden` it neither reports nor logs: the caller asked for hints only.
    FehlerMelder(IDaten& daten, IErgebnis& ergebnis, ILogger& logger, bool fehlerMelden)
        : daten_(daten), ergebnis_(ergebnis), logger_(logger), fehlerMelden_(fehlerMelden) {}

    // Writes the log line first and then leaves the entry in the sink to meldeFormalenFehlerStill,
    // so both variants produce the same finding.
    void meldeFormalenFehler(const IIdentifier& id, const FormalerFehler& fehler) const;
    /// The same without the line in the log.
    void meldeFormalenFehlerStill(const IIdentifier& id, const FormalerFehler& fehler) const;

private:
    IDaten& daten_;
    IErgebnis& ergebnis_;
    ILogger& logger_;
    bool fehlerMelden_;
};

}  // namespace mirdakrules_25_0

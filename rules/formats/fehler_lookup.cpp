/*
 * Finds the German message text for a fault, either by its number or by a key and a fault id. Two
 * constant tables hold the default texts, and a third, smaller one holds the wording in which
 * `RondFehlerLookup` differs. That class looks in its own texts first and falls back on
 * `DefaultFehlerLookup`, so a missing row there means the default wording, while a row missing
 * from the defaults leads to an exception. The texts are returned with their placeholders, such as
 * `<minValue>`, still in place; nothing here fills them in. No state is kept between calls.
 */
#include "rules/formats/fehler_lookup.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

// One row for a text and the numbers that lead to it. In the tables, `{1, 9}` sets the first two
// places, and the language fills the other two with 0. Four numbers are the limit, reached by the
// rows for minimum and maximum length; a fifth does not compile until the array is made larger.
struct TextNachNummer {
    /// The messages that share the text; unused places are 0.
    std::array<int, 4> nummern;
    // Points at a string literal, which lives as long as the program, so the tables hold no
    // copies. Parts in angle brackets are placeholders, and the same name recurs in many rows:
    // `<maxLength>`, for example, stands in the rows for 6 and for 19. Renaming one means changing
    // each row that uses it, and whatever replaces it.
    std::string_view text;
};

// Callers compare these texts, so the small differences in wording stay.
constexpr TextNachNummer TEXTE[] = {
    {{1, 9}, "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
    {{2},
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{3},
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{4},
     "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{5},
     "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{6}, "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen."},
    {{7}, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."_l9},
    {{8, 10},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden."_l9},
    {{11, 39}, "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten."},
    {{12, 40},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives Vorzeichen enthalten."},
    {{13, 27}, "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten."},
    {{14, 28},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen enthalten."},
    {{15}, "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein."_l9},
    {{16}, "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein."},
    {{17, 29, 41}, "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig."_l9},
    {{18, 30, 42, 46}, "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten."},
    {{19, 31, 43, 47}, "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
    {{20, 32, 44}, "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein."_l9},
    {{21, 33, 45}, "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein."},
    {{22},
     "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."_l9},
    {{23},
     "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."_l9},
    {{24, 36},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."_l9},
    {{25},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."_l9},
    {{26},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."_l9},
    {{34},
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{35},
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{37},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."_l9},
    {{38},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."_l9},
    {{48}, "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten."_l9},
    {{49},
     "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) eingetragen werden."_l9},
    {{50}, "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden."_l9},
    {{51}, "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>)."_l9},
    {{52},
     "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <dateFormat>)."},
    {{53}, "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."_l9},
    {{54}, "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."_l9},
    {{55}, "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."_l9},
    {{56},
     "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden."_l9},
    {{57}, "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."_l9},
    {{58},
     "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden."_l9},
    {{59},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss."_l9},
    {{60},
     "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss."_l9},
    {{61}, "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."_l9},
    {{62}, "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."_l9},
    {{63},
     "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <timeIntervalFormat>)."_l9},
    {{64},
     "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>)."_l9},
    {{65},
     "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <timeIntervalFormat>)."_l9},
    {{66}, "Die Untergrenze für den Beginn des Wirtschaftsjahres ist das Jahr 1960."_l9},
    {{67},
     "Die Obergrenze für das Ende des Wirtschaftsjahres ist das Ende des aktuellen Erhebungszeitraums (aktueller Veranlagungszeitraum + 1)."_l9},
    {{68}, "Das Wirtschaftsjahr kann maximal ein Jahr umfassen."},
    {{69},
     "Das Jahr in dem das Wirtschaftsjahr endet kann nicht vor dem Jahr liegen, in dem das Wirtschaftsjahr beginnt."},
};

// Only the numbers whose wording differs from `TEXTE`; the others are left to the fallback. The
// rows need not be grouped as they are there: 22 and 23 have separate default texts, one of which
// forbids negative amounts while the other explains the minus sign, but they share a single text
// here. The same goes for 25 with 26 and for 37 with 38. A number added here hides its default
// text for `RondFehlerLookup` alone.
constexpr TextNachNummer ROND_TEXTE[] = {
    {{7}, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten."_l9},
    {{8, 10},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen enthalten."_l9},
    {{15}, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein."_l9},
    {{16}, "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein."},
    {{20, 32, 44}, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."_l9},
    {{21, 33, 45}, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {{22, 23}, "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten."_l9},
    {{24, 36}, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten."_l9},
    {{25, 26},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen enthalten."_l9},
    {{37, 38},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen kein Vorzeichen enthalten."_l9},
    {{49},
     "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) sein."_l9},
    {{50}, "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein."_l9},
};

// One row for a text of the predefined field types. Key and id together select it, so the id by
// itself need not be enough: the two short date formats have no id of their own in the table and
// differ only in their key.
struct TextNachKey {
    std::string_view key;
    // Either a fault of the field type that the key names or `JEDE_ID`. Pairing a key with an id
    // of another type, such as the IBAN key with 101, gives a row that matches only a caller
    // making the same mix.
    int fehlerId;
    // Two rows may carry the same wording, as those for the last two faults of the registration
    // number do. They stay separate because a row holds just one id.
    std::string_view text;
};

// Marks a row that fits whatever the id is, for field types with one text for all their faults. It
// is negative so that it cannot coincide with an id from `IFeldtypVordefiniertFehlerIds`, which
// are 0 or greater. With it, a new fault of a tax number gets the common text at once, while a new
// fault of an IBAN needs a row of its own.
constexpr int JEDE_ID = -1;

// clang-format off
constexpr TextNachKey FELDTYP_TEXTE[] = {
    {FehlerKey::UNGUELTIGE_EMAIL, JEDE_ID,
     "Feld '$<fieldName>$': ungültige E-Mail-Adresse."_l9},
    {FehlerKey::UNGUELTIGE_IBAN, FehlerId::IBAN_AUFBAU,
     "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."_l9},
    {FehlerKey::UNGUELTIGE_IBAN, FehlerId::IBAN_LAND,
     "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im MIRDAK-Verfahren nicht unterstützt."_l9},
    {FehlerKey::UNGUELTIGE_IBAN, FehlerId::IBAN_LANDESAUFBAU,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."_l9},
    {FehlerKey::UNGUELTIGE_IBAN, FehlerId::IBAN_PRUEFZIFFER,
     "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."_l9},
    {FehlerKey::UNGUELTIGE_BIC, FehlerId::BIC_AUFBAU,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."_l9},
    {FehlerKey::UNGUELTIGE_BIC, FehlerId::BIC_LAND,
     "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im MIRDAK-Verfahren nicht unterstützt."_l9},
    {FehlerKey::UNGUELTIGES_DATUM_MMJJ, JEDE_ID,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."_l9},
    {FehlerKey::UNGUELTIGES_DATUM_TTMMJJ, JEDE_ID,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."_l9},
    {FehlerKey::UNGUELTIGE_ID_NUMMER, JEDE_ID,
     "Feld '$<fieldName>$': Ungültige Identifikationsnummer."_l9},
    {FehlerKey::UNGUELTIGE_UST_ID_NR, FehlerId::USTID_AUFBAU,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben oder Ziffern, jedoch keine Leerzeichen, keine Sonderzeichen und keine Umlaute sein."_l9},
    {FehlerKey::UNGUELTIGE_UST_ID_NR, FehlerId::USTID_LAENGE_DEUTSCH,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."_l9},
    {FehlerKey::UNGUELTIGE_UST_ID_NR, FehlerId::USTID_ZU_KURZ,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."_l9},
    {FehlerKey::UNGUELTIGE_UST_ID_NR, FehlerId::USTID_ZU_LANG,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."_l9},
    {FehlerKey::UNGUELTIGE_UST_ID_NR, FehlerId::USTID_UNGUELTIG,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."_l9},
    {FehlerKey::UNGUELTIGE_DEUTSCHE_UST_ID_NR, FehlerId::DEUTSCHE_USTID_LAENGE,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."_l9},
    {FehlerKey::UNGUELTIGE_DEUTSCHE_UST_ID_NR, FehlerId::DEUTSCHE_USTID_AUFBAU,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."_l9},
    {FehlerKey::UNGUELTIGE_DEUTSCHE_UST_ID_NR, FehlerId::DEUTSCHE_USTID_PRUEFZIFFER,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."_l9},
    {FehlerKey::UNGUELTIGE_STEUERNUMMER, JEDE_ID,
     "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_l9},
    {FehlerKey::UNGUELTIGE_BUNDESFINANZAMTSNUMMER, FehlerId::BUFA_AUFBAU,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."_l9},
    {FehlerKey::UNGUELTIGE_BUNDESFINANZAMTSNUMMER, FehlerId::BUFA_UNBEKANNT,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im MIRDAK-Verfahren nicht unterstützt."_l9},
    {FehlerKey::UNGUELTIGES_LAENDERKUERZEL, JEDE_ID,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im MIRDAK-Verfahren nicht unterstützt."_l9},
    {FehlerKey::UNGUELTIGE_BUNDESSTEUERNUMMER, JEDE_ID,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."_l9},
    {FehlerKey::UNGUELTIGE_VERFAHRENSKENNUNG, FehlerId::VERFAHRENSKENNUNG_LAENGE,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer muss genau 11 Ziffern enthalten."_l9},
    {FehlerKey::UNGUELTIGE_VERFAHRENSKENNUNG, FehlerId::VERFAHRENSKENNUNG_AUFBAU,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer besteht aus 11 Ziffern, wobei die erste Ziffer von 0 verschieden ist."_l9},
    {FehlerKey::UNGUELTIGE_VERFAHRENSKENNUNG, FehlerId::VERFAHRENSKENNUNG_PRUEFZIFFER,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Die angegebene Verfahrenskennung bzw. Zulassungsnummer ist ungültig."_l9},
    {FehlerKey::UNGUELTIGE_REGISTRIERUNGSNUMMER, FehlerId::REGISTRIERUNGSNUMMER_LAENGE,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss genau 11 Zeichen enthalten."_l9},
    {FehlerKey::UNGUELTIGE_REGISTRIERUNGSNUMMER, FehlerId::REGISTRIERUNGSNUMMER_AUFBAU,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss nach dem Präfix EU 9 Ziffern enthalten."_l9},
    {FehlerKey::UNGUELTIGE_REGISTRIERUNGSNUMMER, FehlerId::REGISTRIERUNGSNUMMER_LAND,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."_l9},
    {FehlerKey::UNGUELTIGE_REGISTRIERUNGSNUMMER, FehlerId::REGISTRIERUNGSNUMMER_PRUEFZIFFER,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."_l9},
};
// clang-format on

/// Null if the table has no text for the number.
const TextNachNummer* finde(std::span<const TextNachNummer> tabelle, int nummer) {
    // Unused places in a row are 0, so without this test a search for 0 would succeed in the first
    // row of either table: `{1, 9}` is stored as 1, 9, 0, 0. `DefaultFehlerLookup` has already
    // dealt with 0 before it calls this, but `RondFehlerLookup` has not and relies on the test
    // here.
    if (nummer == FehlerNummer::KEINE) {
        return nullptr;
    }
    // The first match wins. No number occurs in two rows of the same table, so the order of the
    // rows does not matter; if one were entered twice, the later row would never be reached.
    for (const TextNachNummer& zeile : tabelle) {
        if (std::ranges::find(zeile.nummern, nummer) != zeile.nummern.end()) {
            // The tables have static storage duration, so the pointer stays valid after the call
            // and the caller has nothing to free.
            return &zeile;
        }
    }
    return nullptr;
}

}  // namespace

// Goes through the rows until key and id both fit. For the IBAN key and 603 it passes over the
// rows for 601 and 602, whose key fits but whose id does not, and returns the text about the
// structure laid down for the country. For the email key the first row already fits with any id
// other than `KEIN_FEHLER`.
std::string DefaultFehlerLookup::getFehlertext(std::string_view key, int fehlerId) const {
    // Comes before the search, because rows with `JEDE_ID` would otherwise supply an error text
    // for a value without a fault. The key is not checked in this case, so even an unknown one
    // gives an empty text.
    if (fehlerId == KEIN_FEHLER) {
        return "";
    }
    for (const TextNachKey& zeile : FELDTYP_TEXTE) {
        // A row with `JEDE_ID` would hide later rows of the same key. At present no key has both
        // kinds of row; if one is to have a general text besides special ones, the general row
        // must come last.
        if (zeile.key == key && (zeile.fehlerId == fehlerId || zeile.fehlerId == JEDE_ID)) {
            return std::string(zeile.text);
        }
    }
    // Reached for an unknown key and also for a known key with an id that has no row, such as the
    // BIC key with 601. The message names both values, since either may be the wrong one. There is
    // no general substitute text, so callers have to expect std::runtime_error.
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(key) + "' und fehlerId '" +
                             std::to_string(fehlerId) + "'\n");
}

std::string DefaultFehlerLookup::getFehlertext(int nummer) const {
    // 0 needs an answer of its own here: `finde` reports it as not found, and the call would end
    // in the exception below. The result is empty, just as for `KEIN_FEHLER` in the other
    // overload.
    if (nummer == FehlerNummer::KEINE) {
        return "";
    }
    if (const TextNachNummer* zeile = finde(TEXTE, nummer)) {
        // The row holds only a view, and std::string does not take one implicitly, hence the
        // explicit conversion. The caller receives its own copy, in which placeholders can be
        // replaced without touching the table.
        return std::string(zeile->text);
    }
    // `TEXTE` covers 1 to 69 without a gap, so this is reached by negative numbers and by those
    // from 70 on. That includes the ids of the predefined field types, which start at 101 and
    // belong to the overload with a key.
    throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(nummer) + "'\n");
}

std::string RondFehlerLookup::getFehlertext(std::string_view key, int fehlerId) const {
    // A single key differs from the default, so a comparison takes the place of a table. It has to
    // come before the fallback, whose own row for this key would supply the default wording.
    if (key == UNGUELTIGE_BUNDESSTEUERNUMMER) {
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig."_l9;
    }
    // The class name in front is essential: without it, the call would find this very function
    // again and never end.
    return DefaultFehlerLookup::getFehlertext(key, fehlerId);
}

std::string RondFehlerLookup::getFehlertext(int nummer) const {
    // Three outcomes are possible. 23 is found here and gets the special wording. 46 is not, and
    // gets the default text about the minimum length. 0 is not found either, and the default turns
    // it into an empty text.
    if (const TextNachNummer* zeile = finde(ROND_TEXTE, nummer)) {
        return std::string(zeile->text);
    }
    // Also decides about unknown numbers: 70 is in neither table, so the exception comes from the
    // default lookup. This function needs no error handling of its own as long as each number in
    // `ROND_TEXTE` is one that `TEXTE` knows as well.
    return DefaultFehlerLookup::getFehlertext(nummer);
}

}  // namespace mirdakrules_25_0

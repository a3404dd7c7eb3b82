// Peers compare the messages byte for byte: the doubled word, the two blanks and the leading blank are to stay, and so
// is the order of the value lists.

#include "talv_2015/meta/formats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "util/latin9.h"

namespace dorv_77_2015 {

using namespace mirdakrules_25_0;

namespace {

// Amounts

constexpr ZahlParameter betrag(bool vorzeichen, bool nullErlaubt) {
    // The meta length counts the whole text: 12 digits, the separator and 2 decimals make 15, and
    // a sign makes it 16. The shortest amount has 4 characters, such as 0,00.
    return {.vorzeichen = vorzeichen,
            .nullErlaubt = nullErlaubt,
            .vorkommastellen = 12,
            .nachkommastellen = 2,
            .maxNachkommastellen = 2,
            .minLaengeMeta = 4,
            .maxLaengeMeta = vorzeichen ? 16 : 15,
            .geldBetrag = true};
}

constexpr ZahlParameter BETRAG = betrag(/*vorzeichen=*/false, /*nullErlaubt=*/true);
constexpr ZahlParameter BETRAG_OHNE_NULL = betrag(/*vorzeichen=*/false, /*nullErlaubt=*/false);
constexpr ZahlParameter BETRAG_MIT_VORZEICHEN = betrag(/*vorzeichen=*/true, /*nullErlaubt=*/true);
constexpr ZahlParameter BETRAG_MIT_VORZEICHEN_OHNE_NULL = betrag(/*vorzeichen=*/true, /*nullErlaubt=*/false);
// Six digits before the separator would admit 999999,99, so it is maxWert that sets the real
// limit. The text 200000,00 has the full 9 characters. maxWert itself is written with a point.
constexpr ZahlParameter BETRAG_BIS_200000{
    .nullErlaubt = true,
    .vorkommastellen = 6,
    .nachkommastellen = 2,
    .maxNachkommastellen = 2,
    .minLaenge = 4,
    .minLaengeMeta = 4,
    .maxLaenge = 9,
    .maxLaengeMeta = 9,
    .geldBetrag = true,
    .maxWert = "200000.00",
};

// Texts

constexpr StringParameter text(int maxLaenge) {
    // The upper limit is the same for the value and for the meta data, and the meta data ask for
    // at least one character. minLaenge keeps its default.
    return {.maxLaenge = maxLaenge, .minLaengeMeta = 1, .maxLaengeMeta = maxLaenge};
}

constexpr StringParameter TEXT_25 = text(25);
constexpr StringParameter TEXT_29 = text(29);
constexpr StringParameter TEXT_30 = text(30);
constexpr StringParameter TEXT_45 = text(45);
constexpr StringParameter TEXT_55 = text(55);
constexpr StringParameter TEXT_60 = text(60);
constexpr StringParameter TEXT_999 = text(999);

// The pattern takes one of two letters, and the message explains both of them. $Feld$ is a
// placeholder inside the text and has to stay as it is.
constexpr StringParameter ORDNUNGSNUMMER_ART{
    .maxLaenge = 1,
    .minLaengeMeta = 1,
    .maxLaengeMeta = 1,
    .muster = "S|O",
    .fehlertext =
        "Aktuell werden nur die Werte \"S\" für Steuernummer und \"O\" für Ordnungsbegriff (Beantragung neuer Steuernummer, sogenannte Neuaufnahme) im Feld '$Feld$' unterstützt."_l9,
};
// Exactly five digits, while BETRIEB_PLZ takes one to five. The message can tell the user to leave
// the field out because the record header does not make it mandatory.
constexpr StringParameter ABSENDER_PLZ{
    .maxLaenge = 5,
    .minLaengeMeta = 5,
    .maxLaengeMeta = 5,
    .muster = "[0-9]{5}",
    .fehlertext =
        "Die Angabe der Absenderangabe \"Postleitzahl\"  im Feld '$Feld$' ist 5-stellig numerisch vorzunehmen. Bei Auslandspostleitzahlen lassen Sie bitte ggf. die Angabe der Postleitzahl in diesem Feld weg und nehmen Sie die Postleitzahl in die Angabe des Absenderortes mit auf.",
};
// The pattern checks month and day by their digits: 20151231 matches, 20151301 does not because
// there is no month 13, and 20150100 fails on the day 00.
constexpr StringParameter ERSTELLDATUM{
    .minLaenge = 8,
    .maxLaenge = 8,
    .minLaengeMeta = 8,
    .maxLaengeMeta = 8,
    .muster = R"(\d{4}((0[1-9])|(1[0-2]))((3[0-1])|(2[0-9])|(1[0-9])|(0[1-9])))",
    .fehlertext =
        "Das Erstelldatum ist im Feld '$Feld$' als gültiges 8-stelliges Datum im Format JJJJMMTT anzugeben."_l9,
};
constexpr StringParameter BETRIEB_PLZ{
    .maxLaenge = 5,
    .minLaengeMeta = 1,
    .maxLaengeMeta = 5,
    .muster = R"(\d+)",
    .fehlertext = "Das Feld '$Feld$' enthält enthält eine ungültige Postleitzahl."_l9,
};
// maxLaenge is far wider than the value, so the pattern is what fixes six digits: 235959 matches,
// 240000 does not, as the hours end at 23. The group with {2} covers minutes and seconds alike.
constexpr StringParameter ERSTELLZEIT{
    .maxLaenge = 999,
    .minLaengeMeta = 6,
    .maxLaengeMeta = 6,
    .muster = "(2[0-3]|[0-1][0-9])([0-5][0-9]){2}",
    .fehlertext =
        "Die Erstellzeit ist im Feld '$Feld$' als gültige 6-stellige Zeitangabe im Format hhmmss anzugeben."_l9,
};
constexpr StringParameter UNTERFALLART{
    .minLaenge = 2,
    .maxLaenge = 2,
    .minLaengeMeta = 2,
    .maxLaengeMeta = 2,
    .muster = "77",
    .fehlertext = "Bei der TALV ist die Unterfallart 77 im Feld '$Feld$' anzugeben.",
};
// The pattern sets no number of digits, so it is the length of 4 that holds the value to a year
// such as 2015.
constexpr StringParameter ZEITRAUM{
    .minLaenge = 4,
    .maxLaenge = 4,
    .minLaengeMeta = 4,
    .maxLaengeMeta = 4,
    .muster = "[0-9]+",
    .fehlertext = "Der Veranlagungszeitraum ist im Feld '$Feld$' als 4-stellige Jahreszahl im Format JJJJ anzugeben.",
};

// Dates, marks and predefined types

constexpr DatumParameter TAG_UND_MONAT{.datumsformat = "dd.MM."};
// Of the two date sets this one asks for the check of the year; TAG_UND_MONAT has no year to
// check.
constexpr DatumParameter DATUM{.datumsformat = "dd.MM.yyyy", .mitJahrespruefung = true};

// Two sets for a mark that can only say yes; they differ in the character that stands for it.
// JA_NEIN has a value for no as well.
constexpr JaParameter JA_1{.wertWahr = "1"};
constexpr JaParameter JA_X{.wertWahr = "X"};
constexpr JaNeinParameter JA_NEIN{.wertWahr = "1", .wertFalsch = "2"};

// Both limits are equal in these three sets, so the length is fixed.
constexpr VordefiniertParameter STEUERNUMMER{.minLaenge = 13, .maxLaenge = 13, .feldtyp = "Steuernummer"};
constexpr VordefiniertParameter IDENTIFIKATIONSNUMMER{.minLaenge = 11, .maxLaenge = 11, .feldtyp = "IDNr"};
constexpr VordefiniertParameter FINANZAMTSNUMMER{.minLaenge = 4, .maxLaenge = 4, .feldtyp = "Bundesfinanzamtsnummer"};

// Value lists

struct Auswahl {
    std::string_view wert;
    std::string_view text;
};

/// One column of a value list.
template <const auto& liste, std::string_view Auswahl::*spalte>
constexpr auto SPALTE = [] {
    // The size comes from the list at compile time, so a row added to a list needs no count
    // elsewhere. Both columns keep the order of the list, and the same index links a code with its
    // text.
    std::array<std::string_view, std::size(liste)> werte;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        werte[i] = liste[i].*spalte;
    }
    return werte;
}();

// The list is a template argument because its columns are constants made per list. They have
// static storage and so outlast the call.
template <const auto& liste>
constexpr EnumerationParameter werteliste(std::string_view fehlertext) {
    return {fehlertext, SPALTE<liste, &Auswahl::wert>, SPALTE<liste, &Auswahl::text>};
}

constexpr std::string_view VORGAENGE[] = {"01"};
// Ordered by the wording and not by the code, so 31 comes before 25.
constexpr Auswahl RECHTSFORMEN[] = {
    {"31", "Aktiengesellschaft"},
    {"25", "Aktiengesellschaft u. Co. KG"},
    {"26", "Aktiengesellschaft u. Co. OHG"},
    {"49", "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {"14", "Angehörige(r) der freien Berufe"_l9},
    {"20", "Atypische stille Gesellschaft"},
    {"91", "Ausländische Körperschaft"_l9},
    {"92", "Ausländische Personengesellschaft"_l9},
    {"36", "Europäische Aktiengesellschaft"_l9},
    {"28", "Europäische wirtschaftliche Interessenvereinigung"_l9},
    {"81", "Gebietskörperschaft"_l9},
    {"27", "Gesellschaft des bürgerlichen Rechts"_l9},
    {"35", "Gesellschaft mit beschränkter Haftung"_l9},
    {"23", "GmbH u. Co. KG"},
    {"24", "GmbH u. Co. OHG"},
    {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {"22", "Kommanditgesellschaft"},
    {"32", "Kommanditgesellschaft auf Aktien"},
    {"41", "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"_l9},
    {"13", "Land- oder Forstwirt"},
    {"43", "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {"61", "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"_l9},
    {"21", "Offene Handelsgesellschaft"},
    {"72", "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"_l9},
    {"82", "Öffentl.-rechtl. Religionsgesellschaft"_l9},
    {"74", "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"_l9},
    {"16", "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {"44", "Realgemeinde"},
    {"45", "SCE Europäische Genossenschaft"_l9},
    {"90", "Sonstige ausländische Rechtsformen"_l9},
    {"59", "Sonstige juristische Person des privaten Rechts"},
    {"83", "Sonstige juristische Personen des öffentlichen Rechts"_l9},
    {"39", "Sonstige Kapitalgesellschaft"},
    {"73", "Sonstige Kreditanstalt des öffentlichen Rechts"_l9},
    {"19", "Sonstige natürliche Person"_l9},
    {"29", "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"_l9},
    {"79", "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"_l9},
    {"12",
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz)"_l9},
    {"15", "Sonstige selbstständig tätige Person"_l9},
    {"71", "Staatsbank"},
    {"37", "Unternehmergesellschaft (haftungsbeschränkt)"_l9},
    {"51", "Versicherungsverein auf Gegenseitigkeit"},
    {"42",
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben beschränkt"_l9},
};
constexpr Auswahl INHABER[] = {
    {"3", "Beide Ehegatten/Lebenspartner(innen)"},
    {"2", "Ehefrau/Lebenspartner(in) B"},
    {"1", "Stpfl./Ehemann/Lebenspartner(in) A"},
};
constexpr Auswahl EINKUNFTSARTEN[] = {
    {"2", "Gewerbebetrieb"},
    {"1", "Land- und Forstwirtschaft"},
    {"3", "Selbständige Arbeit"_l9},
};

// Shared by two lists whose codes are exactly 1, 2 and 3; a list with another code needs a message
// of its own.
constexpr std::string_view NUR_EINS_BIS_DREI =
    "Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Es sind die Werte \"1\", \"2\" und \"3\" erlaubt."_l9;

// Filled by name and not through werteliste, as the one value has no wording to go with it.
constexpr EnumerationParameter VORGANG{
    .fehlertext = "Bei der TALV ist im Feld '$Feld$' nur der Wert \"01\" zulässig."_l9,
    .werte = VORGAENGE,
};
constexpr EnumerationParameter RECHTSFORM = werteliste<RECHTSFORMEN>(
    " Im Feld '$Feld$' wurde ein ungültiger Wert für die Rechtsform des Unternehmens eingetragen."_l9);
constexpr EnumerationParameter BETRIEBSINHABER = werteliste<INHABER>(NUR_EINS_BIS_DREI);
constexpr EnumerationParameter EINKUNFTSART = werteliste<EINKUNFTSARTEN>(NUR_EINS_BIS_DREI);

// The table

struct Parametersatz {
    Format erstesFormat;
    FormatEintrag parameter;
};

/// In the order of their numbers.
constexpr Parametersatz PARAMETERSAETZE[] = {
    {Format::STEUERNUMMER, &STEUERNUMMER},
    {Format::BETRAG_MIT_VORZEICHEN, &BETRAG_MIT_VORZEICHEN},
    {Format::IDENTIFIKATIONSNUMMER, &IDENTIFIKATIONSNUMMER},
    {Format::JA_NEIN, &JA_NEIN},
    {Format::JA_1, &JA_1},
    {Format::ORDNUNGSNUMMER_ART, &ORDNUNGSNUMMER_ART},
    {Format::FINANZAMTSNUMMER, &FINANZAMTSNUMMER},
    {Format::ABSENDER_PLZ, &ABSENDER_PLZ},
    {Format::VORGANG, &VORGANG},
    {Format::JA_X, &JA_X},
    {Format::BETRAG_MIT_VORZEICHEN_OHNE_NULL, &BETRAG_MIT_VORZEICHEN_OHNE_NULL},
    {Format::ERSTELLDATUM, &ERSTELLDATUM},
    {Format::BETRAG, &BETRAG},
    {Format::BETRIEB_PLZ, &BETRIEB_PLZ},
    {Format::ERSTELLZEIT, &ERSTELLZEIT},
    {Format::UNTERFALLART, &UNTERFALLART},
    {Format::TEXT_45, &TEXT_45},
    {Format::TAG_UND_MONAT, &TAG_UND_MONAT},
    {Format::ZEITRAUM, &ZEITRAUM},
    {Format::TEXT_25, &TEXT_25},
    {Format::RECHTSFORM, &RECHTSFORM},
    {Format::TEXT_30, &TEXT_30},
    {Format::TEXT_55, &TEXT_55},
    {Format::BETRAG_BIS_200000, &BETRAG_BIS_200000},
    {Format::BETRAG_OHNE_NULL, &BETRAG_OHNE_NULL},
    {Format::BETRIEBSINHABER, &BETRIEBSINHABER},
    {Format::TEXT_60, &TEXT_60},
    {Format::TEXT_999, &TEXT_999},
    {Format::TEXT_29, &TEXT_29},
    {Format::DATUM, &DATUM},
    {Format::EINKUNFTSART, &EINKUNFTSART},
};

// One more than the highest number in Format, EINKUNFTSART with 145. A set added behind it raises
// this count.
constexpr std::size_t ANZAHL_FORMATE = 146;

// Turns the list of first numbers into one entry per format number at compile time. The first set
// starts at 0 and fills the whole table, so no entry is left unset.
constexpr auto FORMAT_TABELLE = [] {
    std::array<FormatEintrag, ANZAHL_FORMATE> tabelle;
    for (const Parametersatz& satz : PARAMETERSAETZE) {
        // Each set fills up to the end and the next one overwrites the rest: BETRAG_MIT_VORZEICHEN
        // first takes 1 to 145, then IDENTIFIKATIONSNUMMER takes 79 to 145, which leaves 1 to 78.
        // The list must therefore ascend; a set out of order would wipe out those with higher
        // numbers.
        std::fill(tabelle.begin() + static_cast<int>(satz.erstesFormat), tabelle.end(), satz.parameter);
    }
    return tabelle;
}();

}  // namespace

// The span points to a constant with static storage, so it stays valid for the whole run and the
// caller frees nothing.
std::span<const FormatEintrag> getFormatTabelle() {
    return FORMAT_TABELLE;
}

}  // namespace dorv_77_2015

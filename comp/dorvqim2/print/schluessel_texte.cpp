#include "comp/dorvqim2/print/schluessel_texte.h"

#include <limits>
#include <utility>

#include "util/convert.h"
#include "util/latin9.h"
#include "util/number_text.h"
#include "util/strings.h"

namespace dorv::print2 {
namespace {

constexpr std::string_view UNBEKANNT = "Schlüssel unbekannt"_l9;

/// Not the value list of a data type's legal-form field: keys and wording differ, so do not merge them.
constexpr std::pair<int, std::string_view> RECHTSFORMEN[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz)"_l9},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"_l9},
    {15, "Sonstige selbstständig tätige Person"_l9},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"_l9},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"_l9},
    {28, "Europäische wirtschaftliche Interessenvereinigung"_l9},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"_l9},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"_l9},
    {36, "Europäische Aktiengesellschaft"_l9},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"_l9},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"_l9},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben beschränkt"_l9},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"_l9},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"_l9},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"_l9},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"_l9},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"_l9},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"_l9},
    {81, "Gebietskörperschaft"_l9},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"_l9},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"_l9},
    {91, "Ausländische Körperschaft"_l9},
    {92, "Ausländische Personengesellschaft"_l9},
    {99, "Sonstige ausländische Rechtsform"_l9},
};

constexpr int JAHR_DER_NEUEN_TEXTE = 2012;

/// A text is empty for the years in which the key did not exist.
struct Religion {
    std::string_view schluessel;
    std::string_view neu;
    std::string_view alt;
    int seit = std::numeric_limits<int>::min();
};

constexpr Religion RELIGIONEN[] = {
    {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch"},
    {"02", "Evangelisch", "evangelisch"},
    {"03", "Römisch-katholisch"_l9, "römisch-katholisch"_l9},
    {"04", "Altkatholisch", "altkatholisch"},
    {"05", "Evangelisch-reformiert", "evangelisch-reformiert"},
    {"06", "", "evangelisch-uniert"},
    {"07", "Französisch-reformiert"_l9, "franz. reformiert"},
    {"08", "", "israelitisch"},
    {"09", "", "jüdisch"_l9},
    {"10", "Sonstige", "sonstige"},
    {"11", "Keine Religion", "keine Religion"},
    {"12", "Israelitische Religionsgemeinschaft Württemberg"_l9, "israelitisch-württembergisch"_l9},
    {"13", "Freireligiöse Landesgemeinde Baden"_l9, "freireligiös - badisch"_l9},
    {"14", "Freireligiöse Landesgemeinde Pfalz"_l9, "freireligiös - Pfalz"_l9},
    {"15", "Freireligiöse Gemeinde Mainz"_l9, "freireligiös - Mainz"_l9},
    {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey"},
    {"17", "Freireligiöse Gemeinde Offenbach"_l9, "freireligiöse Gemeinde Offenbach"_l9},
    {"18", "Jüdische Gemeinde Frankfurt (Hessen)"_l9, "israelitische Kultussteuer Frankfurt"},
    {"19", "Jüdische Gemeinden im Landesverband Hessen"_l9, "israelitische Kultussteuer Land Hessen"},
    {"20", "Evangelisch-reformierte Kirche Bückeburg"_l9, "evangelisch-reformierte Kirche Bückeburg"_l9, 2000},
    {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "Evangelisch-reformierte Gemeinde Göttingen"_l9, "evangelisch-reformierte Gemeinde Göttingen"_l9, 2000},
    {"23", "Jüdische Gemeinde Hannover"_l9, "jüdische Gemeinde Hannover"_l9, 2000},
    {"24", "Jüdische Gemeinde Hamburg"_l9, "jüdische Gemeinde Hamburg"_l9, 2006},
    {"25", "Israelitische Religionsgemeinschaft Baden", ""},
    {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", ""},
    {"27", "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz"_l9, ""},
    {"28", "Israelitisch (Saarland)", ""},
    {"29", "Nordrhein-Westfalen: Israelitisch (jüdisch)"_l9, ""},
};

/// The first and last numbers of the religion fields that have a field for a free text.
constexpr std::pair<int, int> FELDER_MIT_FREIER_RELIGION[] = {
    {100402, 100402}, {100410, 100421}, {101002, 101002}, {101010, 101021}};
constexpr int ABSTAND_ZUR_FREIEN_RELIGION = 20;
constexpr std::size_t STELLEN_DER_FELDNUMMER = 7;

}  // namespace

std::string_view getRechtsformText(std::string_view schluessel) {
    const int nummer = util::toInt(schluessel, 0);
    for (const auto& [bekannt, text] : RECHTSFORMEN) {
        if (bekannt == nummer) {
            return text;
        }
    }
    return UNBEKANNT;
}

std::string_view getReligionText(std::string_view schluessel, int veranlagungszeitraum) {
    for (const Religion& religion : RELIGIONEN) {
        if (religion.schluessel == schluessel && veranlagungszeitraum >= religion.seit) {
            const std::string_view text = veranlagungszeitraum >= JAHR_DER_NEUEN_TEXTE ? religion.neu : religion.alt;
            return text.empty() ? UNBEKANNT : text;
        }
    }
    return UNBEKANNT;
}

std::string getFreieReligionFeld(std::string_view feldNummer) {
    if (feldNummer.size() != STELLEN_DER_FELDNUMMER || !util::allDigits(feldNummer)) {
        return "";
    }
    const int nummer = util::toInt(feldNummer);
    for (const auto& [erstes, letztes] : FELDER_MIT_FREIER_RELIGION) {
        if (nummer >= erstes && nummer <= letztes) {
            return util::padLeft(std::to_string(nummer + ABSTAND_ZUR_FREIEN_RELIGION), STELLEN_DER_FELDNUMMER, '0');
        }
    }
    return "";
}

}  // namespace dorv::print2

/*
 * Answers keyed questions about a data type from its descriptor alone. A constant table pairs each
 * key with a reader function; getEigenschaft has the table searched from the top and returns what
 * the matching reader makes of the descriptor.
 */
#include "rules/meta/datenart_eigenschaften.h"

#include "rules/meta/abfragen.h"
#include "rules/meta/meta_schluessel.h"

namespace mirdakrules_25_0 {

namespace {

using boost::any;

// The reader fixes the exact type that a caller must cast to. With `vz` 2024, KEY_VZ gives the
// text "2024" and KEY_VZZahl the int 2024; with `vz` 0 they give an empty value and the int 0. The
// sub-area limit is widened from int to long.
constexpr Eigenschaft<DatenartBeschreibung> EIGENSCHAFTEN[] = {
    {KEY_Datenart, [](const auto& d) { return alsText(d.datenart); }},
    {KEY_LangName, [](const auto& d) { return alsText(d.langName); }},
    {KEY_VZ, [](const auto& d) { return d.vz == 0 ? any() : any(std::to_string(d.vz)); }},
    {KEY_AppVersion, [](const auto& d) { return d.appVersion.empty() ? any() : alsText(d.appVersion); }},
    {KEY_VZbasiert, [](const auto& d) { return any(d.vzBasiert); }},
    // The year, not the flag of the same name.
    {KEY_VZZahl, [](const auto& d) { return any(d.vz); }},
    {KEY_VZFuerDatumsErgaenzung, [](const auto& d) { return any(d.vzFuerDatumsErgaenzung); }},
    {KEY_Anwendung, [](const auto& d) { return alsText(d.anwendung); }},
    {KEY_Version, [](const auto& d) { return alsText(d.version); }},
    {KEY_BranchUrsprung, [](const auto& d) { return alsText(d.branchUrsprung); }},
    {KEY_MRVersion, [](const auto& d) { return alsText(d.mrVersion); }},
    {KEY_Dezimaltrenner, [](const auto& d) { return any(d.dezimaltrenner); }},
    {KEY_MaxAnzahlUSB,
     [](const auto& d) { return d.maxAnzahlUSB == KEIN_MAX_USB ? any() : any(long{d.maxAnzahlUSB}); }},
    {KEY_MRServletname, [](const auto& d) { return alsText(d.mrServletname); }},
    {KEY_MRHostname, [](const auto& d) { return alsText(d.mrHostname); }},
    {KEY_Feldnamen_Eindeutig, [](const auto& d) { return any(d.feldnamenEindeutig); }},
    {KEY_Teilgenerierung, [](const auto& d) { return any(d.teilgenerierung); }},
    {KEY_MitOberflaeche, [](const auto& d) { return any(d.mitOberflaeche); }},
    {KEY_Jahressteuer, [](const auto& d) { return any(d.jahressteuer); }},
};

}  // namespace

// The two kinds of "nothing" differ: no optional value means that the table lacks the key, so the
// caller can ask another source, while an empty any is a final answer.
std::optional<boost::any> getEigenschaft(const DatenartBeschreibung& beschreibung, std::string_view schluessel) {
    return liesEigenschaft(EIGENSCHAFTEN, beschreibung, schluessel);
}

}  // namespace mirdakrules_25_0

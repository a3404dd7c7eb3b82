/*
 * Judges the kind, key, address and notice flag of the return transmission together, because what
 * one may hold depends on the others. The texts are trimmed first, then a table of rules is filled
 * with conditions that are already evaluated. A single loop turns each violated rule into a log
 * line and an error entry. The rules do not exclude one another, so one header can produce several
 * entries, in the order of the table.
 */
#include "comp/dorvqim2/checks/check_rueckuebermittlung.h"

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/services/logging.h"
#include "util/convert.h"
#include "util/latin9.h"
#include "util/strings.h"

namespace dorv::qim2 {
namespace {

// The limits are inclusive: a kind of 10 characters passes, one of 11 does not.
constexpr std::size_t MAX_ART = 10;
constexpr std::size_t MAX_SCHLUESSEL = 2997;
constexpr std::size_t MAX_ADRESSE = 290;

/// The code number of a host that may ask for the kind "PK".
constexpr int KENNUNG_MIT_PK = 200;

/// A text that is too long stays as it is, so that it is neither empty nor a permitted value.
std::string_view trimUpTo(std::string_view text, std::size_t maxLength) {
    // The length is measured before trimming. Eleven blanks stay eleven characters as a kind, so
    // they break the length rule and are not mistaken for an empty element.
    return text.size() > maxLength ? text : util::trimView(text);
}

struct Rule {
    bool violated;
    int messageNumber;
    const char* logText;
};

}  // namespace

int CheckRueckuebermittlung::process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx,
                                     ProcessingResult& result) {
    const std::string_view art = trimUpTo(erkl.getArtRueckuebermittlung(), MAX_ART);
    const std::string_view schluessel = trimUpTo(erkl.getSchluesselRueckuebermittlung(), MAX_SCHLUESSEL);
    const std::string_view bescheid = util::trimView(erkl.getBescheid());
    const bool ja = bescheid == "ja";
    const bool nein = bescheid == "nein";
    const bool brauchtBescheid = util::trimView(erkl.getVersion()) == "2";
    // With "ja" the kind has to be "INTERNET"; with any other flag, an empty one included, it has
    // to be empty. "PK" is accepted whatever the flag says, but only from the host with the
    // matching code number. The fallback -1 cannot equal that number.
    const bool artPasst =
        art == (ja ? "INTERNET" : "") || (art == "PK" && util::toInt(data.getKennung(), -1) == KENNUNG_MIT_PK);

    // In version 2 an empty flag breaks two rules, 10151 and 10152, since it is neither "ja" nor
    // "nein". In other versions neither applies, but the rules that look at "ja" and "nein" still
    // do.
    const Rule rules[] = {
        {art.size() > MAX_ART, 10412, "Element <ArtRueckuebermittlung> ist laenger als 10 Zeichen"},
        {brauchtBescheid && bescheid.empty(), 10151,
         "Das Attribut bescheid des Elements <Rueckuebermittlung> ist leer"},
        {brauchtBescheid && !ja && !nein, 10152,
         "Das Attribut bescheid des Elements <Rueckuebermittlung> weder \"ja\" noch \"nein\""},
        {!artPasst, 10150,
         "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert \"INTERNET\" enthalten, andernfalls muss es leer sein"_l9},
        {schluessel.size() > MAX_SCHLUESSEL, 10413,
         "Das Element <SchluesselRueckuebermittlung> ist laenger als 2997 Zeichen"},
        {ja && schluessel.empty() && data.getVorgang() == "send-NoSig", 10153,
         "Das Element <SchluesselRueckuebermittlung> ist leer obwohl der Vorgang send-NoSig ist"},
        {nein && !schluessel.empty(), 10155,
         "Das Element <SchluesselRueckuebermittlung> ist nicht leer obwohl das Attribut bescheid des Elements <Rueckuebermittlung> den Wert \"nein\" hat"},
        {erkl.getAdresseRueckuebermittlung().size() > MAX_ADRESSE, 10414,
         "Das Element <AdresseRueckuebermittlung> ist laenger als 290 Zeichen"},
    };

    int returnCode = code::OK;
    // The loop does not stop at the first violation, so the sender learns of the others in the
    // same run.
    for (const Rule& rule : rules) {
        if (rule.violated) {
            logError(logger(), rule.logText);
            result.addError(erkl.getNutzdatenTicket(), rule.messageNumber, ctx);
            returnCode = code::ERRORS_FOUND;
        }
    }
    return returnCode;
}

}  // namespace dorv::qim2

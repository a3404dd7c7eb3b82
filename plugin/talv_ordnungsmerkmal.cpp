#include "plugin/talv_ordnungsmerkmal.h"

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/services/logging.h"
#include "comp/dorvqim2/steps/namenskuerzel.h"
#include "util/date_time.h"
#include "util/strings.h"

namespace dorv::talv {
namespace {

constexpr char ART_DES_BETRIEBS[] = "6000017";
constexpr unsigned ABBREVIATION_LENGTH = 4;

}  // namespace

using namespace qim2;

std::string TALVOrdnungsmerkmal::bildeOrdnungsbegriff(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext&) {
    logInfo(logger_, "Neuaufnahme einer Erklaerungssteuer");
    const QIMIdentifier artDesBetriebs(getPfadName(ART_DES_BETRIEBS, meta_));
    // The recipient and the period trimmed, as the header checks have seen them: those let a new case through only
    // with a recipient of four digits, and the key takes the period's year digits by their place.
    const std::string empfaenger = expected(util::trim(erkl.getEmpfaenger()), "Kein Empfaenger angegeben");
    const std::string betrieb = expected(erkl.getWert(artDesBetriebs), "Art des Betriebs nicht angegeben");
    const std::string zeitraum = expected(util::trim(erkl.getZeitraum()), "Zeitraum nicht angegeben");
    const std::string teleNummer = expected(erkl.getTeleNummer(), "Telenummer wurde nicht generiert");
    return empfaenger + bildeNamenskuerzel(betrieb, ABBREVIATION_LENGTH) + util::withoutCentury(zeitraum) + teleNummer;
}

std::string TALVOrdnungsmerkmal::expected(std::string part, const char* complaint) const {
    if (part.empty()) {
        logError(logger_, "Ordnungsmerkmal: ", complaint);
    }
    return part;
}

}  // namespace dorv::talv

#include "comp/dorvqim2/steps/anreicherungen.h"

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/services/logging.h"
#include "util/random.h"
#include "util/strings.h"

namespace dorv::qim2 {
namespace {

constexpr std::size_t TELENUMMER_LAENGE = 3;
constexpr std::size_t ORDNUNGSBEGRIFF_LAENGE = 13;

// The fields of the main income-tax form.
constexpr const char* FELD_TELENUMMER = "0100070";
constexpr const char* FELD_ART = "0100071";
constexpr const char* FELD_ADRESSE = "0100072";
constexpr const char* FELDER_SCHLUESSEL[] = {"0100073", "0100074", "0100075"};
constexpr const char* FELD_BESCHEID = "0100076";
constexpr std::size_t SCHLUESSELFELD_LAENGE = 999;

/// As the header checks see it.
bool istLeer(std::string_view text) {
    return util::trimView(text).empty();
}

}  // namespace

std::string makeRandomCode(const std::set<std::string>& exclusions) {
    return util::RandomGenerator::getInstance().randomString(TELENUMMER_LAENGE, exclusions);
}

int AnreichernTeleNummer::process(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext& ctx,
                                  ProcessingResult& result) {
    logDebug(logger(), "Telenummer wird generiert");
    const std::string teleNummer = makeRandomCode(ctx.getEnvironment()->getTeleNummerAusschluesse());
    erkl.setTeleNummer(teleNummer);
    result.setTeleNummer(teleNummer);
    return code::OK;
}

int AnreichernDrucksteuernummer::process(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext& ctx,
                                         ProcessingResult&) {
    if (!erkl.hasWert(quelle_)) {
        return code::OK;
    }
    std::string druckform;
    if (ctx.getEnvironment()->getDrucksteuernummer(erkl.getWert(quelle_), druckform) == code::OK) {
        erkl.setWert(ziel_, std::move(druckform));
    } else {
        logWarning(logger(), "Erzeugung der landesspezifischen Drucksteuernummer fehlgeschlagen.");
    }
    return code::OK;
}

int AnreichernOrdnungsbegriff::process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx,
                                       ProcessingResult& result) {
    if (!erkl.istNeuaufnahme()) {
        return code::OK;
    }
    logInfo(logger(), "Neuaufnahme einer Erklaerungssteuer");
    const std::string ordnungsbegriff = ordnungsbegriff_->bildeOrdnungsbegriff(data, erkl, ctx);
    if (ordnungsbegriff.size() != ORDNUNGSBEGRIFF_LAENGE) {
        logError(logger(), "Ordnungsmerkmal ist nicht 13 Zeichen lang");
        return code::INTERNAL_ERROR;
    }
    erkl.setStNr(ordnungsbegriff);
    result.setOrdnungsbegriff(ordnungsbegriff);
    return code::OK;
}

int AnreichernESt1A::process(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext&, ProcessingResult&) {
    logDebug(logger(), "Anreichern der Telenummer und der Rueckuebermittlungsdaten bei einer Erklaerungssteuer");
    setzeFeld(erkl, FELD_TELENUMMER, erkl.getTeleNummer());
    if (!istLeer(erkl.getArtRueckuebermittlung())) {
        setzeFeld(erkl, FELD_ART, erkl.getArtRueckuebermittlung());
    }
    if (!erkl.getAdresseRueckuebermittlung().empty()) {
        setzeFeld(erkl, FELD_ADRESSE, erkl.getAdresseRueckuebermittlung());
    }
    if (!istLeer(erkl.getSchluesselRueckuebermittlung())) {
        setzeSchluessel(erkl);
    }
    if (util::trimView(erkl.getVersion()) == "2") {
        setzeBescheid(erkl);
    }
    return code::OK;
}

void AnreichernESt1A::setzeFeld(QIMErklDaten& erkl, const char* feldnummer, std::string wert) const {
    erkl.setWert(QIMIdentifier(getPfadName(feldnummer, meta_)), std::move(wert));
}

void AnreichernESt1A::setzeSchluessel(QIMErklDaten& erkl) const {
    std::string rest = erkl.getSchluesselRueckuebermittlung();
    for (std::size_t i = 0; !rest.empty(); ++i) {
        const bool nimmtDenRest = i + 1 == std::size(FELDER_SCHLUESSEL);
        setzeFeld(erkl, FELDER_SCHLUESSEL[i], util::cutLeft(rest, nimmtDenRest ? rest.size() : SCHLUESSELFELD_LAENGE));
    }
}

void AnreichernESt1A::setzeBescheid(QIMErklDaten& erkl) const {
    const std::string bescheid = util::trim(erkl.getBescheid());
    if (bescheid == "ja" || bescheid == "nein") {
        setzeFeld(erkl, FELD_BESCHEID, bescheid == "ja" ? "1" : "2");
    }
}

int AnreichernEmpfaenger::process(IProcessingData& data, const ProcessingContext& ctx, ProcessingResult&) {
    auto* liste = dynamic_cast<QIMNutzdatenListe*>(data.getNutzdaten());
    if (liste == nullptr || liste->size() == 0) {
        logError(logger(), "Es liegen keine Nutzdaten vor");
        return code::INTERNAL_ERROR;
    }
    const QIMDaten& block = *liste->get(0);
    IFlagSource& flags = *data.getFlagSource();
    if (util::trimView(block.getEmpfaengerId()) == "F") {
        // The four digits of a tax office begin with the two of its state. A recipient that names no office names
        // no state either: 0.
        const int land = block.getFinanzamtsnummer().value_or(0) / 100;
        flags.setEmpfaenger(ctx.getEnvironment()->getLandesEmpfaenger(land));
    } else {
        flags.setEmpfaenger(block.getEmpfaenger());
    }
    flags.setEmpfaengerId("L");
    return code::OK;
}

}  // namespace dorv::qim2

#include "comp/dorvqim2/steps/applikationsbedingungen.h"

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/services/logging.h"
#include "util/strings.h"

namespace dorv::qim2 {

using namespace mirdakrules_25_0;

void QimApplikationsbedingung::setKontext(IFlagSource* data, QIMDaten* block, const ProcessingContext* ctx,
                                          IErgebnis* ergebnis) {
    data_ = data;
    block_ = block;
    ctx_ = ctx;
    ergebnis_ = ergebnis;
}

const QIMErklDaten* QimApplikationsbedingung::getErklaerung(const IDaten* daten) const {
    return dynamic_cast<const QIMErklDaten*>(block_ != nullptr ? block_ : daten);
}

bool CheckBescheid::evaluate(IDaten* daten, const IIdentifier&, const IdentifierMenge&, const IdentifierMenge&,
                             ILogger*) {
    const QIMErklDaten* erkl = getErklaerung(daten);
    if (erkl == nullptr) {
        logError(logger(), "Nutzdaten liegen nicht im erwarteten Format vor");
        return false;
    }
    const std::string bescheid = util::trim(erkl->getBescheid());
    if (bescheid != "ja" && bescheid != "nein") {
        logError(logger(),
                 "Attribut bescheid im Vorsatz-Element Rueckuebermittlung ist weder gleich ja noch gleich nein");
    }
    return bescheid == "ja";
}

bool CheckIstNeuaufnahme::evaluate(IDaten* daten, const IIdentifier&, const IdentifierMenge&, const IdentifierMenge&,
                                   ILogger*) {
    const QIMErklDaten* erkl = getErklaerung(daten);
    return erkl != nullptr && erkl->istNeuaufnahme();
}

}  // namespace dorv::qim2

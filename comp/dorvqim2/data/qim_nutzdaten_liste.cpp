#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"

#include "comp/dorvqim2/services/logging.h"

namespace dorv::qim2 {

void QIMNutzdatenListe::log(IPluginLogger* logger) const {
    logInfo(logger, "QIMNutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen:");
    for (unsigned i = 0; i < size(); ++i) {
        logInfo(logger, "QIMNutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
        bloecke_[i]->log(logger);
    }
}

}  // namespace dorv::qim2

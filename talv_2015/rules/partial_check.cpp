#include "talv_2015/rules/partial_check.h"

#include "talv_2015/rules/catalogue.h"
#include "talv_2015/rules/rules_object.h"

namespace dorv_77_2015 {

using mirdakrules_25_0::BedingungsOperatorHelper;

void TVCheckFehler_dorv_77_2015::check(BedingungsOperatorHelper& regelLaufzeit, int interneFeldnummer,
                                       const std::vector<int>& indizes) const {
    for (const Rule* regel : rulesOfField(interneFeldnummer)) {
        regeln_->pruefeRegel(*regel, regelLaufzeit, indizes);
    }
}

void TVCheckAlle_dorv_77_2015::setR(const R_dorv_77_2015* regeln) {
    fehler_.setR(regeln);
    hinweise_.setR(regeln);
}

void TVCheckAlle_dorv_77_2015::check(BedingungsOperatorHelper& regelLaufzeit, int interneFeldnummer,
                                     const std::vector<int>& indizes) const {
    fehler_.check(regelLaufzeit, interneFeldnummer, indizes);
    hinweise_.check(regelLaufzeit, interneFeldnummer, indizes);
}

}  // namespace dorv_77_2015

#include "talv_2015/rules/rules_object.h"

#include <memory>
#include <stdexcept>

#include "rules/api/validierungs_modus.h"
#include "talv_2015/meta/meta.h"
#include "talv_2015/rules/catalogue.h"
#include "talv_2015/rules/language/place.h"
#include "talv_2015/rules/partial_check.h"

namespace dorv_77_2015 {

using namespace mirdakrules_25_0;

namespace {

[[noreturn]] void werfeUnbekannteRegelart(int art) {
    throw std::runtime_error("Regelart " + std::to_string(art) + " wird nicht unterstuetzt.");
}

template <typename Checker>
std::unique_ptr<ITeilValidierungChecker> erzeuge(const R_dorv_77_2015* regeln) {
    auto checker = std::make_unique<Checker>();
    checker->setR(regeln);
    return checker;
}

std::unique_ptr<ITeilValidierungChecker> erzeugeChecker(int art, const R_dorv_77_2015* regeln) {
    switch (art) {
        case regelart::FEHLER:
            return erzeuge<TVCheckFehler_dorv_77_2015>(regeln);
        case regelart::HINWEIS:
            return erzeuge<TVCheckHinweis_dorv_77_2015>(regeln);
        case regelart::ALLE:
            return erzeuge<TVCheckAlle_dorv_77_2015>(regeln);
        default:
            werfeUnbekannteRegelart(art);
    }
}

}  // namespace

void R_dorv_77_2015::runRules(BedingungsOperatorHelper* laufzeit, const ValidierungsModus* modus) {
    switch (modus->regelart) {
        case regelart::FEHLER:
            pruefeFehlerRegeln(*laufzeit);
            break;
        case regelart::HINWEIS:
            break;
        case regelart::ALLE:
            pruefeAlleRegeln(*laufzeit);
            break;
        default:
            werfeUnbekannteRegelart(modus->regelart);
    }
}

void R_dorv_77_2015::partialCheck(BedingungsOperatorHelper* laufzeit, const ValidierungsModus* modus,
                                  const std::map<std::string, IdentifierImpl>& muster) {
    const auto checker = erzeugeChecker(modus->regelart, this);
    const IMetaDataValidierung& meta = *meta_->getMetaDataValidierung();
    for (const auto& [name, feld] : muster) {
        checker->check(*laufzeit, meta.getInterneNummer(feld.getName()), feld.getIndizes());
    }
}

void R_dorv_77_2015::pruefeFehlerRegeln(BedingungsOperatorHelper& laufzeit) const {
    pruefeGlobaleRegeln(laufzeit);
    pruefeFormularRegeln(laufzeit);
}

void R_dorv_77_2015::pruefeAlleRegeln(BedingungsOperatorHelper& laufzeit) const {
    pruefeFehlerRegeln(laufzeit);
}

void R_dorv_77_2015::pruefeRegel(const Rule& regel, BedingungsOperatorHelper& laufzeit,
                                 const std::vector<int>& indizes) const {
    const Zeitstempel start = laufzeit.getZeitstempel();
    regel.run(laufzeit, indizes, jahr);
    laufzeit.logDauer(regel.name(), indizes.empty() ? ANY_INDEX : indizes.front(), start);
}

void R_dorv_77_2015::pruefeGlobaleRegeln(BedingungsOperatorHelper& laufzeit) const {
    const std::vector<int> indizes{ANY_INDEX};
    for (const Rule* regel : globalRules()) {
        pruefeRegel(*regel, laufzeit, indizes);
    }
}

void R_dorv_77_2015::pruefeFormularRegeln(BedingungsOperatorHelper& laufzeit) const {
    const std::vector<int> indizes{ONLY_INSTANCE};
    for (const Chapter& chapter : catalogue()) {
        if (!holds(laufzeit.istFormularVorhanden(chapter.form.key, ONLY_INSTANCE, ANY_INDEX))) {
            continue;
        }
        for (const Rule& regel : chapter.rules()) {
            if (!regel.global) {
                pruefeRegel(regel, laufzeit, indizes);
            }
        }
    }
}

}  // namespace dorv_77_2015

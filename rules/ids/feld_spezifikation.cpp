#include "rules/ids/feld_spezifikation.h"

#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

FeldSpezifikation::FeldSpezifikation(std::string_view referenz, const Indizes& aktuelleIndizes) {
    std::vector<std::string> teile = split(referenz, '@');
    name_ = std::move(teile.front());
    teile.erase(teile.begin());
    bereich_ = aktuelleIndizes.empty() ? IndexBereich::parseIndexBereich(teile)
                                       : IndexBereich::parseIndexBereich(teile, aktuelleIndizes);
}

bool FeldSpezifikation::istBereich(std::size_t position) const {
    return position < anzahlEbenen() && bereich_.getObereGrenzen()[position] > getUntereGrenzen()[position];
}

void FeldSpezifikation::setzeIndex(std::size_t position, int wert) {
    bereich_.setzeUntereGrenze(position, wert);
    bereich_.setzeObereGrenze(position, wert);
}

}  // namespace mirdakrules_25_0

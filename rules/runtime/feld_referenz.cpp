#include "rules/runtime/feld_referenz.h"

#include <utility>

#include "rules/ids/feld_spezifikation.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

FeldReferenz::FeldReferenz(std::string_view text, const IMetaDataValidierung& meta) : FeldReferenz(parse(text)) {
    feld_ = meta.findeFeld(name_);
}

FeldReferenz::FeldReferenz(const MetaFeld& feld, const Indizes& von, const Indizes& bis)
    : feld_(&feld), von_(von), bis_(bis), istEinzelfeld_(von_ == bis_) {}

FeldReferenz::FeldReferenz(std::string name, const IndexBereich& bereich)
    : name_(std::move(name)),
      von_(bereich.getUntereGrenzen()),
      bis_(bereich.getObereGrenzen()),
      istEinzelfeld_(von_ == bis_) {}

FeldReferenz FeldReferenz::parse(std::string_view text) {
    Indizes platzhalter;
    platzhalter.assign(countChar(text, '@'), AKTUELLE_POSITION);
    const FeldSpezifikation spezifikation(text, platzhalter);
    return {spezifikation.getName(), spezifikation.getBereich()};
}

FeldListe::FeldListe(std::string_view text, const IMetaDataValidierung& meta) {
    for (const std::string& referenz : splitListe(text, ',')) {
        emplace_back(referenz, meta);
    }
}

FeldListe FeldListe::parse(std::string_view text) {
    return splitListe(text, ',');
}

}  // namespace mirdakrules_25_0

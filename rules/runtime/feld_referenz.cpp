/*
 * Parses reference texts into a name and two corners, and binds them to a field if metadata are
 * given. The current position is not known at that time, so an "e" is stored as AKTUELLE_POSITION
 * and replaced only when a rule asks for the box or its lower corner.
 */
#include "rules/runtime/feld_referenz.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "rules/ids/feld_spezifikation.h"
#include "rules/ids/indizes.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

/// Whether a position is written as a range; "-2" is a number.
bool hatBereich(std::string_view referenz) {
    for (std::size_t trenner = referenz.find('@'); trenner != std::string_view::npos;) {
        const std::size_t anfang = trenner + 1;
        trenner = referenz.find('@', anfang);
        // At the last part trenner is npos; the length is then larger than the rest, and substr
        // stops at the end of the text.
        const std::string_view teil = referenz.substr(anfang, trenner - anfang);
        if (teil != OHNE_UNTERSACHBEREICH_TEXT && teil.find('-') != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

FeldReferenz::FeldReferenz(std::string_view text, const IMetaDataValidierung& meta) : FeldReferenz(parse(text)) {
    // If the field is unknown the pointer stays null, and name_ still serves for the name and a
    // later lookup.
    feld_ = meta.findeFeld(name_);
}

FeldReferenz::FeldReferenz(const MetaFeld& feld, const Indizes& von, const Indizes& bis)
    : feld_(&feld), von_(von), bis_(bis), istEinzelfeld_(von_ == bis_) {}

FeldReferenz::FeldReferenz(std::string name, const IndexBereich& bereich, bool istEinzelfeld)
    : name_(std::move(name)),
      von_(bereich.getUntereGrenzen()),
      bis_(bereich.getObereGrenzen()),
      istEinzelfeld_(istEinzelfeld) {}

FeldReferenz FeldReferenz::parse(std::string_view text) {
    Indizes platzhalter;
    // One placeholder for each position: "6507012@e@1@1-99" has three separators and so gets
    // three.
    platzhalter.assign(countChar(text, '@'), AKTUELLE_POSITION);
    const FeldSpezifikation spezifikation(text, platzhalter);
    return {spezifikation.getName(), spezifikation.getBereich(), !hatBereich(text)};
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

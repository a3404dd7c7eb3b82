/*
 * Checks and converts the texts of check boxes. Each format keeps the internal texts of its
 * record, while the presentation options may put the caller's own in their place; `check` then
 * accepts those instead. `wandle` translates between the two sides and is reached only after
 * `brauchtKonvertierung` has found a replaced text.
 */
#include "rules/formats/format_ja_nein.h"

#include <algorithm>

#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/formale_meldung.h"
#include "rules/meta/meta_schluessel.h"

namespace mirdakrules_25_0 {
namespace {

/// The text that the caller writes: its own if it has set one.
std::string_view anzeigeText(std::string_view option, std::string_view intern) {
    // The answer is a view of one of the two arguments and lives no longer than that text.
    return option == NULL_WERT ? intern : option;
}

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const JaParameter& parameter) : wertWahr_(parameter.wertWahr) {
    setzeWert(KEY_Feldtyp, std::string("Ja"));
    setzeWert(KEY_WertWahr, std::string(wertWahr_));
    // Both lengths describe the internal text, even if the options replace it by one of another
    // length.
    setzeWert(KEY_MinLaenge, static_cast<int>(wertWahr_.size()));
    setzeWert(KEY_MaxLaenge, static_cast<int>(wertWahr_.size()));
}

int FormatDefinitionJa::check(const PruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    // With "X" in the record and "1" in the options, "1" passes and "X" is a fault.
    const std::string_view ja = anzeigeText(kontext.getDarstellungsOptionen()->getWertWahr(), wertWahr_);
    if (kontext.getWert() == ja) {
        return FORMAL_GUELTIG;
    }
    return meldeFormalenFehler(FehlerKey::FELD_JA_FALSCH, FehlerNummer::NICHT_JA, kontext, {{"<trueValue>", ja}});
}

bool FormatDefinitionJa::brauchtKonvertierung(const DarstellungsOptionen& optionen) const {
    return optionen.getWertWahr() != NULL_WERT;
}

std::string FormatDefinitionJa::wandle(std::string_view /*wert*/, const DarstellungsOptionen& optionen, bool richtung,
                                       const IDefdatenSteuernummer* /*defdaten*/) const {
    // The value is not looked at: once `check` has passed, it can only be the yes text of the side
    // it comes from.
    return richtung == ZUR_ANZEIGE ? optionen.getWertWahr() : std::string(wertWahr_);
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinParameter& parameter)
    : wertWahr_(parameter.wertWahr), wertFalsch_(parameter.wertFalsch) {
    setzeWert(KEY_Feldtyp, std::string("JaNein"));
    setzeWert(KEY_WertWahr, std::string(wertWahr_));
    setzeWert(KEY_WertFalsch, std::string(wertFalsch_));
    // The lengths span both internal texts: "ja" and "nein" would give 2 and 4.
    setzeWert(KEY_MinLaenge, static_cast<int>(std::min(wertWahr_.size(), wertFalsch_.size())));
    setzeWert(KEY_MaxLaenge, static_cast<int>(std::max(wertWahr_.size(), wertFalsch_.size())));
}

int FormatDefinitionJaNein::check(const PruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    const DarstellungsOptionen& optionen = *kontext.getDarstellungsOptionen();
    // Each text is replaced on its own, so if only yes has a text of the caller's, the record's no
    // is still accepted.
    const std::string_view ja = anzeigeText(optionen.getWertWahr(), wertWahr_);
    const std::string_view nein = anzeigeText(optionen.getWertFalsch(), wertFalsch_);
    if (kontext.getWert() == ja || kontext.getWert() == nein) {
        return FORMAL_GUELTIG;
    }
    return meldeFormalenFehler(FehlerKey::FELD_JA_NEIN_FALSCH, FehlerNummer::WEDER_JA_NOCH_NEIN, kontext,
                               {{"<trueValue>", ja}, {"<falseValue>", nein}});
}

bool FormatDefinitionJaNein::brauchtKonvertierung(const DarstellungsOptionen& optionen) const {
    return optionen.getWertWahr() != NULL_WERT || optionen.getWertFalsch() != NULL_WERT;
}

std::string FormatDefinitionJaNein::wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                                           const IDefdatenSteuernummer* /*defdaten*/) const {
    using Paar = std::pair<std::string_view, std::string_view>;
    // No comes first: it wins if the caller uses one text for both.
    for (const auto& [intern, anzeige] :
         {Paar(wertFalsch_, optionen.getWertFalsch()), Paar(wertWahr_, optionen.getWertWahr())}) {
        // A text that the caller has not replaced is skipped. If the internal "1" and "2" are
        // shown as "J" and "N", an incoming "J" fails against "N", then matches the yes pair and
        // becomes "1".
        if (anzeige != NULL_WERT && wert == (richtung == ZUR_ANZEIGE ? intern : anzeige)) {
            return std::string(richtung == ZUR_ANZEIGE ? anzeige : intern);
        }
    }
    // Reached by a text without a replacement, which reads the same on both sides.
    return std::string(wert);
}

}  // namespace mirdakrules_25_0

/*
 * Checks texts against a pattern, a closed list or just their length, and translates list values
 * to and from their display texts. The public constructors share a private one that stores the
 * text rules; the pattern or the closed list is added afterwards, and `passt` and `wandle` go by
 * which of them is set. Conversion works by position, so it needs the two lists in step, which
 * `paarweise` ensures at construction.
 */
#include "rules/formats/format_string.h"

#include <algorithm>
#include <stdexcept>

#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/formale_meldung.h"
#include "rules/meta/meta_schluessel.h"

namespace mirdakrules_25_0 {
namespace {

using Texte = std::span<const std::string_view>;

std::vector<std::string> kopiere(Texte texte) {
    return {texte.begin(), texte.end()};
}

bool hatZeilenumbruch(std::string_view wert) {
    return std::ranges::any_of(wert, [](char c) { return c == '\n' || c == '\r'; });
}

/// The list without display texts that belong to no value.
EnumerationParameter paarweise(EnumerationParameter liste) {
    if (!liste.oberflaechenwerte.empty()) {
        // Too few display texts would leave `wandle` with a position that the other list does not
        // have.
        if (liste.oberflaechenwerte.size() < liste.werte.size()) {
            throw std::out_of_range("Die Enumeration hat weniger Oberflaechenwerte als Werte.");
        }
        liste.oberflaechenwerte = liste.oberflaechenwerte.first(liste.werte.size());
    }
    return liste;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(std::string feldtyp, const StringParameter& text) : text_(text) {
    setzeWert(KEY_Feldtyp, std::move(feldtyp));
    // An unset minimum is reported as 1, while `text_` keeps NICHT_GESETZT for the check.
    setzeWert(KEY_MinLaenge, text.minLaenge == NICHT_GESETZT ? 1 : text.minLaenge);
    setzeWert(KEY_MaxLaenge, text.maxLaenge);
}

FormatDefinitionString::FormatDefinitionString(const StringParameter& parameter)
    : FormatDefinitionString("String", parameter) {
    if (parameter.minLaenge == NICHT_GESETZT) {
        // The only length that is a long; fields report `getMinLaengeMeta` instead.
        setzeWert(KEY_MinLaenge, 1L);
    }
    if (!parameter.muster.empty()) {
        // Only the address is kept, so the compiled pattern must outlive this definition.
        muster_ = &getKompiliertesMuster(parameter.muster);
        setzeWert(KEY_Muster, std::string(parameter.muster));
    }
    if (!parameter.fehlertext.empty()) {
        setzeWert(KEY_Fehlertext, std::string(parameter.fehlertext));
    }
    setzeWert(KEY_Zeilenumbruch, parameter.zeilenumbruch);
}

FormatDefinitionString::FormatDefinitionString(const EnumerationParameter& parameter)
    : FormatDefinitionString("Enumeration", {.fehlertext = parameter.fehlertext}) {
    // `text_` got no lengths here, so membership in the list is what limits the value.
    liste_ = paarweise(parameter);
    setzeWert(KEY_Fehlertext, std::string(parameter.fehlertext));
    setzeWert(KEY_EnumerationWerte, kopiere(parameter.werte));
    setzeWert(KEY_EnumerationOberflaechenwerte, kopiere(parameter.oberflaechenwerte));
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationParameter& parameter)
    : FormatDefinitionString("NichtAbgeschlosseneEnumeration",
                             {.maxLaenge = parameter.maxLaenge, .maxLaengeMeta = parameter.maxLaenge}) {
    // The proposals are only reported. `liste_` stays unset, so `passt` accepts any text and only
    // line breaks and length are checked.
    setzeWert(KEY_EnumerationWerte, kopiere(parameter.werte));
}

int FormatDefinitionString::check(const PruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    // The pattern or list comes first, so a value that also has a line break or a wrong length
    // gets the format's own message.
    if (!passt(kontext.getWert(), *kontext.getDarstellungsOptionen())) {
        return meldeFormalenFehler(FehlerKey::STRING_FALSCHES_MUSTER,
                                   ersetzeFeldPlatzhalter(std::string(text_.fehlertext), kontext), kontext);
    }
    if (!text_.zeilenumbruch && hatZeilenumbruch(kontext.getWert())) {
        return meldeFormalenFehler(FehlerKey::STRING_MIT_NEWLINE, FehlerNummer::TEXT_MIT_ZEILENUMBRUCH, kontext);
    }
    return pruefeTextlaenge(kontext, text_.minLaenge, text_.maxLaenge);
}

bool FormatDefinitionString::passt(std::string_view wert, const DarstellungsOptionen& optionen) const {
    if (muster_) {
        return muster_->passt(wert);
    }
    if (liste_) {
        // While enumerations are converted, the caller writes display texts, and an internal value
        // passes only if it is also one of those.
        const Texte erlaubt = brauchtKonvertierung(optionen) ? liste_->oberflaechenwerte : liste_->werte;
        return std::ranges::find(erlaubt, wert) != erlaubt.end();
    }
    return true;
}

bool FormatDefinitionString::brauchtKonvertierung(const DarstellungsOptionen& optionen) const {
    return optionen.istKonvertiereEnumerationen() && liste_ && !liste_->oberflaechenwerte.empty();
}

std::string FormatDefinitionString::wandle(std::string_view wert, const DarstellungsOptionen& /*optionen*/,
                                           bool richtung, const IDefdatenSteuernummer* /*defdaten*/) const {
    // `liste_` needs no test, because `brauchtKonvertierung` holds only if it is set.
    const Texte von = richtung == ZUR_ANZEIGE ? liste_->werte : liste_->oberflaechenwerte;
    const Texte nach = richtung == ZUR_ANZEIGE ? liste_->oberflaechenwerte : liste_->werte;
    const auto treffer = std::ranges::find(von, wert);
    // With the values "1" and "2" shown as "Ja" and "Nein", an incoming "Nein" is found at
    // position 1 and becomes "2". Of equal texts the first counts; an unknown text stays as it is.
    return std::string(treffer == von.end() ? wert : nach[treffer - von.begin()]);
}

}  // namespace mirdakrules_25_0

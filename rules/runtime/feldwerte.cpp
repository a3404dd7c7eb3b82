/*
 * Reads single fields for the rules and derives part texts, numbers, lengths and counts from them.
 * The derived values carry along whether their source was missing or unusable, and counts say that
 * they may still grow, so a comparison can tell a final answer from an open one.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_funktionen.h"
#include "rules/runtime/bedingungs_operator_helper.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

// Raises the same exception as a malformed position. A text such as "3-3" is refused too, although
// it covers one value only.
void verlangeEinzelfeld(const FeldReferenz& referenz) {
    if (!referenz.istEinzelfeld()) {
        throw boost::bad_lexical_cast();
    }
}

/// A number taken from a text, which could only be larger if the text were given.
QIMRationalNumber zahlZuText(const RationalNumber& zahl, const QIMString& text) {
    return {zahl, text.istNichtPruefungsrelevant(), text.istLeer(), false};
}

}  // namespace

IdentifierImpl BedingungsOperatorHelper::erzeugeIdentifier(const Indizes& indizes, const FeldReferenz& referenz) {
    verlangeEinzelfeld(referenz);
    return {referenz.getName(), referenz.getUntereEcke(indizes), false};
}

Zelle BedingungsOperatorHelper::lies(const Indizes& indizes, const FeldReferenz& feld) const {
    verlangeEinzelfeld(feld);
    return leser_.liesUntereEcke(indizes, feld);
}

QIMString BedingungsOperatorHelper::getTeilText(const IIdentifier& feld, int von, int bis) const {
    const QIMString text = getText(feld);
    // The end is exclusive: from "12345", 1 and 3 give "23". Limits outside the text give an empty
    // part, but the flags stay those of the whole text, so a text that is too short does not count
    // as missing.
    const bool liegtImText = 0 <= von && von <= bis && bis <= std::ssize(text.getWert());
    return {liegtImText ? text.getWert().substr(von, bis - von) : "", text.istLeer(), text.istNichtPruefungsrelevant()};
}

QIMRationalNumber BedingungsOperatorHelper::getZahlAusTeilText(const IIdentifier& feld, int von, int bis) const {
    const QIMString teil = getTeilText(feld, von, bis);
    // Anything but digits gives the default number instead of a parse error.
    return zahlZuText(nurZiffern(teil.getWert()) ? RationalNumber(teil.getWert()) : RationalNumber(), teil);
}

QIMRationalNumber BedingungsOperatorHelper::getTextLaenge(const IIdentifier& feld) const {
    const QIMString text = getText(feld);
    return zahlZuText(text.getLaenge(), text);
}

QIMRationalNumber BedingungsOperatorHelper::getLaufendeNummer(const IIdentifier& feld) const {
    // A missing field is answered like an unusable one, whereas the number is known as soon as the
    // field has a value.
    return leser_.lies(feld).istVorhanden() ? QIMRationalNumber(feld.getIndizes().front())
                                            : ZAHL_NICHT_PRUEFUNGSRELEVANT;
}

QIMRationalNumber BedingungsOperatorHelper::getAnzahlBeteiligte() const {
    if (leser_.istFilterAktiv()) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    // The flags say that the count can become larger but not smaller. While a partial check runs,
    // no count is given at all.
    return {zustand_->getAnzahlBeteiligte(), false, true, false};
}

QIMRationalNumber BedingungsOperatorHelper::getIndexWert(std::string_view formular, int usb) const {
    if (leser_.istFilterAktiv()) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    const MetaContainer* vordruck = meta_->getModell().findeFormular(formular);
    // An unknown form counts as 0, with the same flags as a known one.
    return {vordruck ? zustand_->getIndexWert(*vordruck, usb) : 0, false, true, false};
}

bool BedingungsOperatorHelper::istZahlFeld(const FeldReferenz& feld) const {
    return istZahlFormat(feld.getName(), *meta_);
}

}  // namespace mirdakrules_25_0

/*
 * Compares values with each other, with patterns and with lists, and gives the answers as a
 * Wahrheitswert. The text overloads unwrap their arguments until both are string views, so a
 * single place does the comparison. The list checks read the cell through lies and then weigh the
 * entries, which may be irrelevant for the check, empty or open to change. Because of such entries
 * and of missing cells, a list check and its negated twin are not exact opposites.
 */
#include <algorithm>

#include "rules/runtime/bedingungs_operator_helper.h"
#include "rules/values/muster.h"

namespace mirdakrules_25_0 {
namespace {

// A match counts only if the entry is relevant for the check and can no longer change.
bool istSicherGleich(const QIMRationalNumber& eintrag, const QIMRationalNumber& zahl) {
    return !eintrag.nichtPruefungsrelevant() && !eintrag.kannSichAendern() && eintrag == zahl;
}

}  // namespace

// Passes the current rule along, so setAktuelleRegel has to run first.
Wahrheitswert BedingungsOperatorHelper::vergleicheDatum(int vergleichsoperator, const QIMDate& a,
                                                        const QIMDate& b) const {
    return wahrWenn(vergleicheDaten(aktuelleRegel_, vergleichsoperator, a.getDatum(), b.getDatum()));
}

Wahrheitswert BedingungsOperatorHelper::vergleicheText(int vergleichsoperator, const QIMString& a, const QIMString& b) {
    return vergleicheText(vergleichsoperator, a.getWert(), b.getWert());
}

Wahrheitswert BedingungsOperatorHelper::vergleicheText(int vergleichsoperator, std::string_view a, const QIMString& b) {
    return vergleicheText(vergleichsoperator, a, b.getWert());
}

Wahrheitswert BedingungsOperatorHelper::vergleicheText(int vergleichsoperator, std::string_view a, std::string_view b) {
    return wahrWenn(vergleicheTexte(vergleichsoperator, a, b));
}

Wahrheitswert BedingungsOperatorHelper::vergleicheTextMitLiteral(int vergleichsoperator, const QIMString& a,
                                                                 std::string_view b) {
    return vergleicheText(vergleichsoperator, a.getWert(), b);
}

// An empty value is no mismatch: it gives false before the pattern is looked up.
Wahrheitswert BedingungsOperatorHelper::passtNichtZuMuster(int /*unbenutzt*/, const QIMString& wert,
                                                           std::string_view muster) {
    return wahrWenn(!wert.getWert().empty() && !getKompiliertesMuster(muster).passt(wert.getWert()));
}

Wahrheitswert BedingungsOperatorHelper::istInListe(const Indizes& indizes, const FeldReferenz& feld,
                                                   const std::set<QIMString>& liste) const {
    const Zelle zelle = lies(indizes, feld);
    return wahrWenn(zelle.istVorhanden() && liste.contains(zelle.getText()));
}

// A missing cell gives false here just as in istInListe, so neither check fires without a value.
Wahrheitswert BedingungsOperatorHelper::istNichtInListe(const Indizes& indizes, const FeldReferenz& feld,
                                                        const std::set<QIMString>& liste) const {
    const Zelle zelle = lies(indizes, feld);
    if (!zelle.istVorhanden() || liste.contains(zelle.getText())) {
        return Wahrheitswert::FALSCH;
    }
    for (const QIMString& eintrag : liste) {
        // The first such entry in the order of the set decides: one that is irrelevant for the
        // check gives false, an empty one leaves the answer uncertain.
        if (eintrag.istNichtPruefungsrelevant() || eintrag.istLeer()) {
            return unsicherWenn(!eintrag.istNichtPruefungsrelevant());
        }
    }
    return Wahrheitswert::WAHR;
}

Wahrheitswert BedingungsOperatorHelper::istInZahlenListe(const Indizes& indizes, const FeldReferenz& feld,
                                                         const std::set<QIMRationalNumber>& liste) const {
    const Zelle zelle = lies(indizes, feld);
    // A plain lookup in the set would not do, because the flags of an entry count as well as its
    // number. The number is also taken from a missing cell, but then istVorhanden stops the
    // search.
    const auto trifft = [zahl = zelle.getZahl()](const QIMRationalNumber& eintrag) {
        return istSicherGleich(eintrag, zahl);
    };
    return wahrWenn(zelle.istVorhanden() && std::ranges::any_of(liste, trifft));
}

Wahrheitswert BedingungsOperatorHelper::istNichtInZahlenListe(const Indizes& indizes, const FeldReferenz& feld,
                                                              const std::set<QIMRationalNumber>& liste) const {
    const Zelle zelle = lies(indizes, feld);
    const auto widerlegt = [zahl = zelle.getZahl()](const QIMRationalNumber& eintrag) {
        // An equal entry that can still change does not refute the claim. For the value 5, a fixed
        // 5 in the list gives false, while a changeable 5 leaves the decision to the last step.
        return eintrag.nichtPruefungsrelevant() || istSicherGleich(eintrag, zahl);
    };
    if (!zelle.istVorhanden() || std::ranges::any_of(liste, widerlegt)) {
        return Wahrheitswert::FALSCH;
    }
    // Nothing has refuted the claim, so the answer is true or uncertain, depending on whether some
    // entry can still change.
    return wahrOderUnsicher(std::ranges::any_of(liste, &QIMRationalNumber::kannSichAendern));
}

}  // namespace mirdakrules_25_0

/*
 * Does arithmetic on numbers that may still move up or down, and compares them. An operation
 * computes the value with RationalNumber and works out the two directions separately; `verknuepft`
 * then joins them, merges the relevance flags and turns anything invalid into ZAHL_UNGUELTIG. A
 * comparison first tests the relation on the values alone, and only if it holds do the directions
 * decide whether it is certain.
 */
#include "rules/values/qim_rational_number.h"

#include <ostream>
#include <stdexcept>

namespace mirdakrules_25_0 {
namespace {

// A factor that grows lifts the product if the other is positive or could become so, and one that
// shrinks does if the other is negative or could become so. ZAHL_LEER times 5 can therefore grow,
// while ZAHL_LEER times a fixed 0 cannot.
bool produktKannWachsen(const QIMRationalNumber& a, const QIMRationalNumber& b) {
    const auto waechstDurch = [](const QIMRationalNumber& faktor, const QIMRationalNumber& anderer) {
        return (faktor.kannGroesserWerden() && (anderer.istPositiv() || anderer.kannGroesserWerden())) ||
               (faktor.kannKleinerWerden() && (anderer.istNegativ() || anderer.kannKleinerWerden()));
    };
    return waechstDurch(a, b) || waechstDurch(b, a);
}

// True if the gap between the two can close from either side.
bool kannUeberholen(const QIMRationalNumber& kleinere, const QIMRationalNumber& groessere) {
    return kleinere.kannGroesserWerden() || groessere.kannKleinerWerden();
}

bool istVergleichbar(const QIMRationalNumber& zahl) {
    return !zahl.isWertUngueltig() && !zahl.nichtPruefungsrelevant();
}

/// |a - b| > toleranz for two valid numbers, exact also where a - b does not fit 64 bits.
bool liegenWeiterAuseinander(const RationalNumber& a, const RationalNumber& b, int toleranz) {
    using Int128 = __int128_t;
    // Both denominators are positive in valid numbers, so this is too and does not disturb the
    // sign of the difference.
    const Int128 nenner = Int128{a.getNenner()} * b.getNenner();
    Int128 abstand = Int128{a.getZaehler()} * b.getNenner() - Int128{b.getZaehler()} * a.getNenner();
    abstand = abstand < 0 ? -abstand : abstand;
    // Comparing quotient and remainder avoids multiplying `nenner` by the tolerance, which could
    // overflow 128 bits. For 5/2 and 3/2 with tolerance 1, the distance is 4 over 4: quotient 1,
    // remainder 0, so not further apart.
    return abstand / nenner > toleranz || (abstand / nenner == toleranz && abstand % nenner != 0);
}

bool gilt(int vergleichsoperator, const RationalNumber& a, const RationalNumber& b) {
    if (const auto relation = giltRelation(vergleichsoperator, a, b)) {
        return *relation;
    }
    if (const auto toleranz = getToleranz(vergleichsoperator)) {
        return liegenWeiterAuseinander(a, b, *toleranz);
    }
    throw std::runtime_error(unbekannterOperator(vergleichsoperator));
}

}  // namespace

// The text is parsed only if it is given and relevant. Otherwise the value is 0, and the flags
// carry the difference.
QIMRationalNumber::QIMRationalNumber(const QIMString& text)
    : wert_(text.istLeer() || text.istNichtPruefungsrelevant() ? RationalNumber() : RationalNumber(text.getWert())),
      nichtPruefungsrelevant_(text.istNichtPruefungsrelevant()),
      kannGroesserWerden_(text.istLeer()),
      kannKleinerWerden_(text.istLeer()) {}

QIMRationalNumber QIMRationalNumber::operator*(const QIMRationalNumber& b) const {
    // A product can shrink exactly if its negative can grow.
    return verknuepft(b, wert_ * b.wert_, produktKannWachsen(*this, b), produktKannWachsen(*this, b.negiert()));
}

// Multiplies by the reciprocal. A divisor of 0, ZAHL_LEER included, has an invalid reciprocal and
// so gives ZAHL_UNGUELTIG. A 2 that can shrink has a reciprocal that can move both ways: at 1 it
// would be 1, at -1 it would be -1.
QIMRationalNumber QIMRationalNumber::operator/(const QIMRationalNumber& b) const {
    // A reciprocal moves against its number, and jumps the other way if the number can cross zero.
    return *this * QIMRationalNumber(b.wert_.kehrwert(), b.nichtPruefungsrelevant_,
                                     b.kannKleinerWerden_ || (b.istNegativ() && b.kannGroesserWerden_),
                                     b.kannGroesserWerden_ || (b.istPositiv() && b.kannKleinerWerden_));
}

QIMRationalNumber QIMRationalNumber::abs() const {
    // Any movement can enlarge the magnitude, since a 3 that can fall may also reach -10. It can
    // shrink only if the number can move toward zero.
    return verknuepft(*this, wert_.abs(), kannSichAendern(),
                      (istPositiv() && kannKleinerWerden_) || (istNegativ() && kannGroesserWerden_));
}

QIMRationalNumber QIMRationalNumber::max(const QIMRationalNumber& b) const {
    const QIMRationalNumber& groessere = *this > b ? *this : b;
    // Either operand can lift the maximum by growing, but only the larger one can lower it by
    // shrinking.
    return verknuepft(b, groessere.wert_, kannGroesserWerden_ || b.kannGroesserWerden_, groessere.kannKleinerWerden_);
}

QIMRationalNumber QIMRationalNumber::min(const QIMRationalNumber& b) const {
    const QIMRationalNumber& kleinere = *this < b ? *this : b;
    // Mirrors `max`: either operand can lower the result, only the smaller one can raise it.
    return verknuepft(b, kleinere.wert_, kleinere.kannGroesserWerden_, kannKleinerWerden_ || b.kannKleinerWerden_);
}

QIMRationalNumber QIMRationalNumber::runde(int kommastellen, int modus) const {
    // Returning early means that a negative `kommastellen` throws only for a valid number.
    if (isWertUngueltig()) {
        return ZAHL_UNGUELTIG;
    }
    return verknuepft(*this, wert_.runde(kommastellen, modus), kannGroesserWerden_, kannKleinerWerden_);
}

Wahrheitswert vergleicheWerte(int vergleichsoperator, const QIMRationalNumber& a, const QIMRationalNumber& b) {
    // A relation that fails on the values is FALSCH even if movement could make it true: ZAHL_LEER
    // greater than 5 is not UNSICHER. An unknown operator throws only when both operands are
    // comparable.
    if (!istVergleichbar(a) || !istVergleichbar(b) || !gilt(vergleichsoperator, a.getWert(), b.getWert())) {
        return Wahrheitswert::FALSCH;
    }
    switch (vergleichsoperator) {
        case KLEINER:
        case KLEINER_GLEICH:
            return wahrOderUnsicher(kannUeberholen(a, b));
        case GROESSER:
        case GROESSER_GLEICH:
            return wahrOderUnsicher(kannUeberholen(b, a));
        case GLEICH:
            return wahrOderUnsicher(a.kannSichAendern() || b.kannSichAendern());
        // UNGLEICH and the tolerance operators arrive here; for unknown codes `gilt` has already
        // thrown.
        default:
            return bewerteUngleichheit(a, b);
    }
}

Wahrheitswert bewerteUngleichheit(const QIMRationalNumber& a, const QIMRationalNumber& b) {
    // With 3 and 5, a 3 that can only fall leaves the inequality certain, while a 3 that can rise
    // makes it UNSICHER.
    return wahrOderUnsicher(a < b ? kannUeberholen(a, b) : kannUeberholen(b, a));
}

std::ostream& operator<<(std::ostream& out, const QIMRationalNumber& zahl) {
    // Writing characters keeps the output independent of the stream's `boolalpha` setting.
    const auto ziffer = [](bool flag) { return flag ? '1' : '0'; };
    return out << "[zahl: " << zahl.getWert() << ";nichtPruefungsrelevant: " << ziffer(zahl.nichtPruefungsrelevant())
               << ";kannGroesserWerden: " << ziffer(zahl.kannGroesserWerden())
               << ";kannKleinerWerden: " << ziffer(zahl.kannKleinerWerden()) << ']';
}

}  // namespace mirdakrules_25_0

#pragma once

// A number of the rule language: an exact value that knows how certain it is. A field that is not given counts as 0
// but could be anything, and arithmetic carries along in which direction the result could still move.
//
//     vergleicheWerte(KLEINER, ZAHL_LEER, QIMRationalNumber("5"))  // Wahrheitswert::UNSICHER

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "rules/values/qim_string.h"
#include "rules/values/rational_number.h"
#include "rules/values/vergleich.h"

namespace mirdakrules_25_0 {

/// Every operation on an invalid value gives ZAHL_UNGUELTIG.
class QIMRationalNumber {
public:
    constexpr QIMRationalNumber() = default;
    constexpr explicit QIMRationalNumber(const RationalNumber& wert) : wert_(wert) {}
    constexpr QIMRationalNumber(const RationalNumber& wert, bool nichtPruefungsrelevant, bool kannGroesserWerden,
                                bool kannKleinerWerden)
        : wert_(wert),
          nichtPruefungsrelevant_(nichtPruefungsrelevant),
          kannGroesserWerden_(kannGroesserWerden),
          kannKleinerWerden_(kannKleinerWerden) {}
    explicit QIMRationalNumber(std::string_view text) : wert_(text) {}
    /// A text that is not given becomes a 0 that can move both ways.
    explicit QIMRationalNumber(const QIMString& text);

    void setze(const RationalNumber& wert, bool nichtPruefungsrelevant, bool kannGroesserWerden,
               bool kannKleinerWerden) {
        *this = {wert, nichtPruefungsrelevant, kannGroesserWerden, kannKleinerWerden};
    }

    constexpr const RationalNumber& getWert() const { return wert_; }
    constexpr bool isWertUngueltig() const { return wert_.isWertUngueltig(); }
    std::int64_t getGanzzahl() const { return wert_.getGanzzahl(); }
    constexpr bool istNegativ() const { return wert_ < 0; }
    constexpr bool istPositiv() const { return wert_ > 0; }

    /// The number stems from a field that must not take part in the check: no comparison with it holds.
    constexpr bool nichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }
    constexpr bool kannGroesserWerden() const { return kannGroesserWerden_; }
    constexpr bool kannKleinerWerden() const { return kannKleinerWerden_; }
    constexpr bool kannSichAendern() const { return kannGroesserWerden_ || kannKleinerWerden_; }

    QIMRationalNumber operator+(const QIMRationalNumber& b) const {
        return verknuepft(b, wert_ + b.wert_, kannGroesserWerden_ || b.kannGroesserWerden_,
                          kannKleinerWerden_ || b.kannKleinerWerden_);
    }
    QIMRationalNumber operator-(const QIMRationalNumber& b) const { return *this + b.negiert(); }
    QIMRationalNumber operator*(const QIMRationalNumber& b) const;
    QIMRationalNumber operator/(const QIMRationalNumber& b) const;
    QIMRationalNumber abs() const;
    /// Of two equal values, `max` and `min` choose `b`.
    QIMRationalNumber max(const QIMRationalNumber& b) const;
    QIMRationalNumber min(const QIMRationalNumber& b) const;

    /// Rounds down, toward minus infinity; the rules rely on that.
    QIMRationalNumber runde(int kommastellen) const { return runde(kommastellen, RUNDE_AB); }
    QIMRationalNumber rundeAuf(int kommastellen) const { return runde(kommastellen, RUNDE_AUF); }
    QIMRationalNumber rundeKaufmaennisch(int kommastellen) const { return runde(kommastellen, RUNDE_KAUFMAENNISCH); }
    QIMRationalNumber runde(int kommastellen, int modus) const;

    // These look at the values alone; `vergleicheWerte` also weighs the flags.
    constexpr bool operator==(const QIMRationalNumber& b) const { return wert_ == b.wert_; }
    constexpr bool operator!=(const QIMRationalNumber& b) const { return wert_ != b.wert_; }
    constexpr bool operator<(const QIMRationalNumber& b) const { return wert_ < b.wert_; }
    constexpr bool operator<=(const QIMRationalNumber& b) const { return wert_ <= b.wert_; }
    constexpr bool operator>(const QIMRationalNumber& b) const { return wert_ > b.wert_; }
    constexpr bool operator>=(const QIMRationalNumber& b) const { return wert_ >= b.wert_; }

private:
    constexpr QIMRationalNumber negiert() const {
        return {-wert_, nichtPruefungsrelevant_, kannKleinerWerden_, kannGroesserWerden_};
    }

    /// The result of an operation on this number and `b`.
    constexpr QIMRationalNumber verknuepft(const QIMRationalNumber& b, const RationalNumber& wert,
                                           bool kannGroesserWerden, bool kannKleinerWerden) const;

    RationalNumber wert_;
    bool nichtPruefungsrelevant_ = false;
    bool kannGroesserWerden_ = false;
    bool kannKleinerWerden_ = false;
};

inline constexpr QIMRationalNumber ZAHL_LEER(0, false, true, true);
inline constexpr QIMRationalNumber ZAHL_NICHT_PRUEFUNGSRELEVANT(0, true, false, false);
inline constexpr QIMRationalNumber ZAHL_UNGUELTIG(RationalNumber(0, 0, true, true));

constexpr QIMRationalNumber QIMRationalNumber::verknuepft(const QIMRationalNumber& b, const RationalNumber& wert,
                                                          bool kannGroesserWerden, bool kannKleinerWerden) const {
    if (isWertUngueltig() || b.isWertUngueltig() || wert.isWertUngueltig()) {
        return ZAHL_UNGUELTIG;
    }
    return {wert, nichtPruefungsrelevant_ || b.nichtPruefungsrelevant_, kannGroesserWerden, kannKleinerWerden};
}

/// FALSCH if the relation does not hold or an operand is invalid or not relevant; UNSICHER if it holds, but the
/// operands could move so that it no longer does.
Wahrheitswert vergleicheWerte(int vergleichsoperator, const QIMRationalNumber& a, const QIMRationalNumber& b);

/// For two numbers known to differ: UNSICHER if they can move toward each other, else WAHR.
Wahrheitswert bewerteUngleichheit(const QIMRationalNumber& a, const QIMRationalNumber& b);

std::ostream& operator<<(std::ostream& out, const QIMRationalNumber& zahl);

}  // namespace mirdakrules_25_0

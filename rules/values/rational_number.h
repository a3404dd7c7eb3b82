#pragma once

// An exact fraction of two 64-bit integers, so that amounts add up to the cent.
//
//     (RationalNumber("12,50") / 3).toString(2, RUNDE_KAUFMAENNISCH)  // "4,17"
//
// Arithmetic never throws. A division by zero or a result beyond ±(2^63 - 1) is the invalid value, which spreads
// through all further arithmetic and makes every comparison false, even `!=`.

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace mirdakrules_25_0 {

class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The codes of the rounding modes. Any other code rounds like RUNDE_KAUFMAENNISCH.
enum Rundungsmodus : int {
    RUNDE_KAUFMAENNISCH = 0,  ///< half away from zero
    RUNDE_AUF = 1,            ///< toward plus infinity
    RUNDE_AB = 2,             ///< toward minus infinity
};

class RationalNumber {
public:
    constexpr RationalNumber() = default;

    template <std::integral T>
    constexpr RationalNumber(T wert)
        : zaehler_(static_cast<std::int64_t>(wert)),
          wertUngueltig_(std::cmp_greater(wert, MAXIMUM) || std::cmp_less(wert, -MAXIMUM)) {}

    /// In lowest terms.
    RationalNumber(std::int64_t zaehler, std::int64_t nenner);

    /// As given, without reducing.
    constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner, bool gekuerzt, bool wertUngueltig)
        : zaehler_(zaehler),
          nenner_(nenner),
          gekuerzt_(gekuerzt),
          wertUngueltig_(wertUngueltig || nenner == 0 || zaehler < -MAXIMUM || nenner < -MAXIMUM) {
        if (!wertUngueltig_ && nenner < 0) {
            zaehler_ = -zaehler;
            nenner_ = -nenner;
        }
    }

    /// Reads the digits of a decimal text. The first "." or "," begins the decimals (there is no thousands
    /// separator), a "-" anywhere makes the number negative, and all other characters are skipped.
    explicit RationalNumber(std::string_view text);

    constexpr std::int64_t getZaehler() const { return zaehler_; }
    constexpr std::int64_t getNenner() const { return nenner_; }
    constexpr bool isWertUngueltig() const { return wertUngueltig_; }
    constexpr void setWertUngueltig() { wertUngueltig_ = true; }

    /// Truncates toward zero. Throws DivisionByZero for the invalid value.
    std::int64_t getGanzzahl() const;

    /// Brings the fraction into lowest terms; with `immer` even if it is marked as such. A zero keeps its denominator.
    void kuerze(bool immer);

    RationalNumber& operator+=(const RationalNumber& b) {
        std::int64_t summe = 0;
        if (nenner_ != b.nenner_ || !beideGueltig(*this, b) || __builtin_add_overflow(zaehler_, b.zaehler_, &summe) ||
            summe < -MAXIMUM) {
            return addiereAllgemein(b);
        }
        zaehler_ = summe;
        gekuerzt_ = true;
        if (nenner_ != 1) {
            kuerze(true);
        }
        return *this;
    }
    RationalNumber& operator-=(const RationalNumber& b) { return *this += -b; }
    RationalNumber& operator*=(const RationalNumber& b);
    RationalNumber& operator/=(const RationalNumber& b) { return *this *= b.kehrwert(); }

    friend RationalNumber operator+(RationalNumber a, const RationalNumber& b) { return a += b; }
    friend RationalNumber operator-(RationalNumber a, const RationalNumber& b) { return a -= b; }
    friend RationalNumber operator*(RationalNumber a, const RationalNumber& b) { return a *= b; }
    friend RationalNumber operator/(RationalNumber a, const RationalNumber& b) { return a /= b; }

    constexpr RationalNumber operator-() const {
        RationalNumber negiert = *this;
        if (!wertUngueltig_) {
            negiert.zaehler_ = -zaehler_;
        }
        return negiert;
    }
    constexpr RationalNumber abs() const { return zaehler_ < 0 ? -*this : *this; }
    constexpr RationalNumber kehrwert() const { return {nenner_, zaehler_, gekuerzt_, wertUngueltig_}; }

    friend constexpr bool operator<(const RationalNumber& a, const RationalNumber& b) {
        return beideGueltig(a, b) && abstand(a, b) < 0;
    }
    friend constexpr bool operator<=(const RationalNumber& a, const RationalNumber& b) {
        return beideGueltig(a, b) && abstand(a, b) <= 0;
    }
    friend constexpr bool operator==(const RationalNumber& a, const RationalNumber& b) {
        return beideGueltig(a, b) && abstand(a, b) == 0;
    }
    friend constexpr bool operator!=(const RationalNumber& a, const RationalNumber& b) {
        return beideGueltig(a, b) && abstand(a, b) != 0;
    }
    friend constexpr bool operator>(const RationalNumber& a, const RationalNumber& b) { return b < a; }
    friend constexpr bool operator>=(const RationalNumber& a, const RationalNumber& b) { return b <= a; }

    /// `modus` is a Rundungsmodus. More than 18 places give the invalid value, fewer than 0 throw std::runtime_error.
    RationalNumber runde(int kommastellen, int modus) const;

    /// Rounded like `runde`, with a comma and exactly that many places: "-0,33".
    std::string toString(int kommastellen, int modus) const;

    /// The fraction: "25/2", "-3".
    std::string toString() const;

private:
    /// Holds the sum of two products of numerators and denominators.
    using Int128 = __int128_t;

    static constexpr std::int64_t MAXIMUM = std::numeric_limits<std::int64_t>::max();

    static constexpr bool beideGueltig(const RationalNumber& a, const RationalNumber& b) {
        return !a.wertUngueltig_ && !b.wertUngueltig_;
    }

    /// Has the sign of a - b.
    static constexpr Int128 abstand(const RationalNumber& a, const RationalNumber& b) {
        return Int128{a.zaehler_} * b.nenner_ - Int128{b.zaehler_} * a.nenner_;
    }

    static RationalNumber ausBruch(Int128 zaehler, Int128 nenner);
    RationalNumber& addiereAllgemein(const RationalNumber& b);
    Int128 skaliertUndGerundet(std::int64_t faktor, int modus) const;

    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1;  ///< positive in a valid value
    bool gekuerzt_ = true;
    bool wertUngueltig_ = false;
};

constexpr RationalNumber abs(const RationalNumber& zahl) {
    return zahl.abs();
}

constexpr RationalNumber kehrwert(const RationalNumber& zahl) {
    return zahl.kehrwert();
}

std::ostream& operator<<(std::ostream& out, const RationalNumber& zahl);

}  // namespace mirdakrules_25_0

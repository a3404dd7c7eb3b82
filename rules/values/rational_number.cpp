/*
 * Parses, reduces, combines, rounds and prints exact fractions. Sums and products that might leave
 * 64 bits are formed in 128 bits and passed to `ausBruch`, which brings them back into range or
 * gives the invalid value. Rounding and decimal output share `skaliertUndGerundet`, so they agree
 * on every digit. Reducing and rounding rely on the positive denominator of a valid value.
 */
#include "rules/values/rational_number.h"

#include <numeric>
#include <ostream>

#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

/// 10^18 is the largest power of ten in 64 bits.
constexpr int MAX_KOMMASTELLEN = 18;
constexpr RationalNumber UNGUELTIG(0, 0, true, true);
constexpr const char* UNGUELTIG_TEXT = "Ungültiger Wert"_l9;

// The exponent must not exceed MAX_KOMMASTELLEN, or the product overflows; `runde` and `toString`
// check that before calling.
std::int64_t zehnHoch(int exponent) {
    std::int64_t potenz = 1;
    for (int i = 0; i < exponent; ++i) {
        potenz *= 10;
    }
    return potenz;
}

/// False on overflow.
bool haengeZifferAn(std::int64_t& zahl, int ziffer) {
    // On overflow `zahl` is left with a wrapped value, so a caller must discard it after false.
    return !__builtin_mul_overflow(zahl, 10, &zahl) && !__builtin_add_overflow(zahl, ziffer, &zahl);
}

void pruefeKommastellen(int kommastellen, const char* methode) {
    if (kommastellen < 0) {
        throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                                 " darf nicht mit einem negativen Wert für 'kommastellen' aufgerufen werden."_l9);
    }
}

}  // namespace

RationalNumber::RationalNumber(std::int64_t zaehler, std::int64_t nenner)
    : RationalNumber(zaehler, nenner, false, false) {
    // The delegated constructor has already moved the sign into the numerator and marked a zero
    // denominator as invalid, which `kuerze` then leaves alone.
    kuerze(true);
}

// "-12,50" is read as 1250 over 100, then negated and reduced to -25/2. A text without digits
// gives 0.
RationalNumber::RationalNumber(std::string_view text) {
    bool negativ = false;
    bool nachKomma = false;
    bool nennerPasst = true;
    for (const char c : text) {
        if (istZiffer(c)) {
            if (!haengeZifferAn(zaehler_, c - '0')) {
                *this = UNGUELTIG;
                return;
            }
            // Once the denominator has overflowed it is not touched again. Parsing goes on because
            // the numerator still decides between 0 and invalid.
            nennerPasst = nennerPasst && (!nachKomma || haengeZifferAn(nenner_, 0));
        } else if (c == '-') {
            negativ = true;
        } else if (c == '.' || c == ',') {
            nachKomma = true;
        }
    }
    // The 19th decimal makes the denominator overflow, though leading zeros may keep the numerator
    // small. If all digits are 0, the number is still exactly 0.
    if (!nennerPasst) {
        *this = zaehler_ == 0 ? RationalNumber() : UNGUELTIG;
        return;
    }
    if (negativ) {
        zaehler_ = -zaehler_;
    }
    // `gekuerzt_` starts out true, so without forcing it nothing would be reduced.
    kuerze(true);
}

/// `nenner` is positive.
RationalNumber RationalNumber::ausBruch(Int128 zaehler, Int128 nenner) {
    // The range is symmetric and leaves out -2^63, so negating a valid numerator cannot overflow.
    const auto passt = [](Int128 zahl) { return zahl >= -MAXIMUM && zahl <= MAXIMUM; };
    if (!passt(zaehler) || !passt(nenner)) {
        // std::gcd does not take 128 bits.
        Int128 teiler = nenner;
        // Euclid's algorithm: for 4 over 6, `teiler` runs through 6, 4 and 2 while `rest` runs
        // through 4, 2 and 0. A numerator of 0 leaves `teiler` at the denominator, which gives 0
        // over 1.
        for (Int128 rest = zaehler < 0 ? -zaehler : zaehler; rest != 0;) {
            teiler = std::exchange(rest, teiler % rest);
        }
        zaehler /= teiler;
        nenner /= teiler;
        if (!passt(zaehler) || !passt(nenner)) {
            return UNGUELTIG;
        }
    }
    return {static_cast<std::int64_t>(zaehler), static_cast<std::int64_t>(nenner)};
}

std::int64_t RationalNumber::getGanzzahl() const {
    // An invalid value may have a denominator of 0, so this test must precede the division.
    if (wertUngueltig_) {
        throw DivisionByZero("In Class RationalNumber. [Zaehler=" + std::to_string(zaehler_) + ", Nenner=" +
                             std::to_string(nenner_) + ", Gekuerzt=" + (gekuerzt_ ? "1" : "0") + ", WertUngueltig=1]");
    }
    return zaehler_ / nenner_;
}

void RationalNumber::kuerze(bool immer) {
    // For -1250 over 100 the remainder is -50, and std::gcd returns the positive 50, so the sign
    // stays in the numerator: -25 over 2.
    if ((immer || !gekuerzt_) && !wertUngueltig_ && nenner_ != 1 && zaehler_ != 0) {
        // Denominators are small, so one division saves most steps of the binary gcd.
        const std::int64_t teiler = std::gcd(zaehler_ % nenner_, nenner_);
        if (teiler > 1) {
            zaehler_ /= teiler;
            nenner_ /= teiler;
        }
    }
    gekuerzt_ = true;
}

// `operator+=` comes here when the denominators differ, an operand is invalid or the 64-bit sum
// does not fit. In the last case reducing may still save the result.
RationalNumber& RationalNumber::addiereAllgemein(const RationalNumber& b) {
    if (!beideGueltig(*this, b)) {
        wertUngueltig_ = true;
        return *this;
    }
    // Extends both to the least common denominator: for 1/4 + 1/6 the divisor is 2 and the factors
    // are 3 and 2, which gives 5/12.
    const std::int64_t teiler = std::gcd(nenner_, b.nenner_);
    const Int128 faktorA = b.nenner_ / teiler;
    const Int128 faktorB = nenner_ / teiler;
    return *this = ausBruch(zaehler_ * faktorA + b.zaehler_ * faktorB, nenner_ * faktorA);
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& b) {
    // Division by zero ends here too, since `operator/=` passes on a reciprocal that is marked
    // invalid.
    if (!beideGueltig(*this, b)) {
        wertUngueltig_ = true;
        return *this;
    }
    return *this = ausBruch(Int128{zaehler_} * b.zaehler_, Int128{nenner_} * b.nenner_);
}

/// This value times `faktor`, rounded to a whole number.
RationalNumber::Int128 RationalNumber::skaliertUndGerundet(std::int64_t faktor, int modus) const {
    const Int128 skaliert = Int128{zaehler_} * faktor;
    const Int128 abgeschnitten = skaliert / nenner_;
    // Division truncates toward zero, so the remainder has the sign of the value. For -1/3 and a
    // factor of 100 this is -33 with remainder -1: RUNDE_AUF keeps -33, RUNDE_AB gives -34.
    const Int128 rest = skaliert - abgeschnitten * nenner_;
    switch (modus) {
        case RUNDE_AUF:
            return abgeschnitten + (rest > 0);
        case RUNDE_AB:
            return abgeschnitten - (rest < 0);
        default:
            // At most one of the two comparisons holds. For -5/2 and a factor of 1, -2 with
            // remainder -1 is exactly half and becomes -3.
            return abgeschnitten + (2 * rest >= nenner_) - (2 * rest <= -nenner_);
    }
}

RationalNumber RationalNumber::runde(int kommastellen, int modus) const {
    pruefeKommastellen(kommastellen, "runde");
    if (wertUngueltig_) {
        return *this;
    }
    if (kommastellen > MAX_KOMMASTELLEN) {
        return UNGUELTIG;
    }
    const std::int64_t faktor = zehnHoch(kommastellen);
    // 100 with 18 places is 10^20 over 10^18, which fits 64 bits again only because `ausBruch`
    // reduces it.
    return ausBruch(skaliertUndGerundet(faktor, modus), faktor);
}

std::string RationalNumber::toString(int kommastellen, int modus) const {
    pruefeKommastellen(kommastellen, "toString");
    if (wertUngueltig_ || kommastellen > MAX_KOMMASTELLEN) {
        return UNGUELTIG_TEXT;
    }
    const std::int64_t faktor = zehnHoch(kommastellen);
    const Int128 gerundet = skaliertUndGerundet(faktor, modus);
    // The sign is written separately because the whole part of -0,33 is 0 and would lose it. A
    // value rounded to 0 gets no minus.
    const Int128 betrag = gerundet < 0 ? -gerundet : gerundet;
    std::string text = (gerundet < 0 ? "-" : "") + std::to_string(static_cast<std::int64_t>(betrag / faktor));
    if (kommastellen > 0) {
        const std::string nachkomma = std::to_string(static_cast<std::int64_t>(betrag % faktor));
        // Restores leading zeros: a remainder of 5 with two places becomes "05".
        text.append(",").append(kommastellen - nachkomma.size(), '0').append(nachkomma);
    }
    return text;
}

std::string RationalNumber::toString() const {
    if (wertUngueltig_) {
        return UNGUELTIG_TEXT;
    }
    return nenner_ == 1 ? std::to_string(zaehler_) : std::to_string(zaehler_) + '/' + std::to_string(nenner_);
}

std::ostream& operator<<(std::ostream& out, const RationalNumber& zahl) {
    return out << zahl.toString();
}

}  // namespace mirdakrules_25_0

/*
 * Takes dates apart, subtracts them, compares them and tests ranges of days for overlap. Parts and
 * differences first ask `ersatzwert` for a substitute number, so the calendar arithmetic behind
 * them sees only real dates. A difference is counted from the earlier to the later date and gets
 * its sign afterwards. Comparisons and ranges work on bare Boost dates, where the flags of QIMDate
 * play no part.
 */
#include "rules/values/qim_date.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace mirdakrules_25_0 {
namespace {

using boost::gregorian::date;

/// The number that stands in for a result when one of the dates cannot be computed with.
std::optional<QIMRationalNumber> ersatzwert(const QIMDate& a, const QIMDate& b) {
    // The order decides when several cases apply: a date that is not relevant outweighs an empty
    // one, and both outweigh a special date.
    if (a.istNichtPruefungsrelevant() || b.istNichtPruefungsrelevant()) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    if (a.istLeer() || b.istLeer()) {
        return ZAHL_LEER;
    }
    // Infinities are special as well, so they also give a plain 0 that cannot move.
    if (a.getDatum().is_special() || b.getDatum().is_special()) {
        return QIMRationalNumber();
    }
    return std::nullopt;
}

/// Counted from the last day of a month, a year is full only on the last day of that month: from 28 February 2015,
/// on 29 February 2016. Months are not counted that way.
int volleJahre(const date& von, const date& bis) {
    // From 15 March 2010 to 14 March 2015 the years differ by 5, but 5 years after the start is 15
    // March 2015, which is later than `bis`, so 4 are full.
    const int jahre = bis.year() - von.year();
    return bis < von + boost::gregorian::years(jahre) ? jahre - 1 : jahre;
}

int volleMonate(const date& von, const date& bis) {
    // From 31 January to 28 February 2015 this is 1. Day 28 is below 31, but it ends its month, so
    // the month counts as full; up to 27 February it would be 0.
    const int monate = 12 * (bis.year() - von.year()) + bis.month() - von.month();
    return bis.day() < von.day() && bis != bis.end_of_month() ? monate - 1 : monate;
}

// Requires two real dates with `von` not after `bis`. The corrections for a part-full year or
// month only subtract, so from 15 March back to 10 February it would give -2 months instead of -1.
long abstand(const date& von, const date& bis, int datumsfeld) {
    switch (datumsfeld) {
        case DATUMSFELD_JAHR:
            return volleJahre(von, bis);
        case DATUMSFELD_MONAT:
            return volleMonate(von, bis);
        default:
            return (bis - von).days();
    }
}

}  // namespace

QIMRationalNumber getDatumsTeil(const QIMDate& datum, int datumsfeld) {
    if (const auto ersatz = ersatzwert(datum, datum)) {
        return *ersatz;
    }
    const date::ymd_type teile = datum.getDatum().year_month_day();
    switch (datumsfeld) {
        case DATUMSFELD_JAHR:
            return QIMRationalNumber(int{teile.year});
        case DATUMSFELD_MONAT:
            return QIMRationalNumber(int{teile.month});
        default:
            return QIMRationalNumber(int{teile.day});
    }
}

QIMRationalNumber berechneDatumsDifferenz(const QIMDate& a, const QIMDate& b, int datumsfeld) {
    if (const auto ersatz = ersatzwert(a, b)) {
        return *ersatz;
    }
    const date& von = a.getDatum();
    const date& bis = b.getDatum();
    // Swapping the dates keeps the count symmetric: exchanging `a` and `b` changes only the sign.
    return QIMRationalNumber(bis < von ? -abstand(bis, von, datumsfeld) : abstand(von, bis, datumsfeld));
}

bool vergleicheDaten(std::string_view regelName, int vergleichsoperator, const date& a, const date& b) {
    // This comes before the operator is looked at, so an unknown operator raises no error here.
    // Infinities pass and are compared.
    if (a.is_not_a_date() || b.is_not_a_date()) {
        return false;
    }
    if (const auto relation = giltRelation(vergleichsoperator, a, b)) {
        return *relation;
    }
    // The established text says "Fehlerhafte Codeerzeugung" twice.
    throw std::runtime_error("Fehler in Regel <" + std::string(regelName) +
                             ">: Fehlerhafte Codeerzeugung: " + unbekannterOperator(vergleichsoperator) + '\n');
}

// A range whose end lies before its start is accepted here; `istGueltig` tells it apart later.
DatumBereich::DatumBereich(const date& von, const date& bis) : von_(von), bis_(bis) {
    if (von.is_not_a_date() || bis.is_not_a_date()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::ueberschneidet(const DatumBereich& other) const {
    // 1 to 10 January and 10 to 20 January overlap, as they share a day. Without the validity
    // checks, a reversed range from the 10th to the 5th would overlap one from the 1st to the
    // 20th.
    return istGueltig() && other.istGueltig() && bis_ >= other.von_ && other.bis_ >= von_;
}

bool DatumBereich::ueberschneidetEinen(const std::vector<DatumBereich>& others) const {
    return std::any_of(others.begin(), others.end(),
                       [this](const DatumBereich& other) { return ueberschneidet(other); });
}

}  // namespace mirdakrules_25_0

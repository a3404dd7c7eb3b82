#pragma once

// The dates of the rule language: their parts, differences, comparisons and ranges.

#include <string_view>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/values/qim_rational_number.h"

namespace mirdakrules_25_0 {

class QIMDate {
public:
    QIMDate(const boost::gregorian::date& datum, bool leer, bool nichtPruefungsrelevant)
        : datum_(datum), leer_(leer), nichtPruefungsrelevant_(nichtPruefungsrelevant) {}

    /// May be not-a-date.
    const boost::gregorian::date& getDatum() const { return datum_; }
    /// The field has no value.
    bool istLeer() const { return leer_; }
    /// The value must not be evaluated.
    bool istNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }

    /// The flags take no part.
    bool operator==(const QIMDate& other) const { return datum_ == other.datum_; }

private:
    boost::gregorian::date datum_;
    bool leer_;
    bool nichtPruefungsrelevant_;
};

/// The codes for a part of a date or the unit of a difference. Any other code means the day.
enum Datumsfeld : int {
    DATUMSFELD_JAHR = 1,
    DATUMSFELD_MONAT = 2,
    DATUMSFELD_TAG = 5,
};

/// 0 for not-a-date.
QIMRationalNumber getDatumsTeil(const QIMDate& datum, int datumsfeld);

/// b - a in whole units; 0 if either is not-a-date.
QIMRationalNumber berechneDatumsDifferenz(const QIMDate& a, const QIMDate& b, int datumsfeld);

/// False if either is not-a-date. `regelName` goes into the error for an unknown operator.
bool vergleicheDaten(std::string_view regelName, int vergleichsoperator, const boost::gregorian::date& a,
                     const boost::gregorian::date& b);

/// A range of days that includes both ends.
class DatumBereich {
public:
    /// Throws std::runtime_error for not-a-date.
    DatumBereich(const boost::gregorian::date& von, const boost::gregorian::date& bis);

    bool istGueltig() const { return von_ <= bis_; }
    /// A range that ends before it begins overlaps nothing.
    bool ueberschneidet(const DatumBereich& other) const;
    bool ueberschneidetEinen(const std::vector<DatumBereich>& others) const;

private:
    boost::gregorian::date von_;
    boost::gregorian::date bis_;
};

}  // namespace mirdakrules_25_0

#pragma once

// Reads and writes dates under a format such as "dd.MM.yyyy". "dd" and "MM" stand for two digits, "d" and "M" for one
// or two, "yyyy" for four.
//
//     konvertiereDatumGeprueft({"29.02.2016", "dd.MM.yyyy"})
//
// A text that has the format's shape but another separator makes every reader throw std::runtime_error, except
// `pruefeDatumsformat`.

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/container/small_vector.hpp>
#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/values/datum_mit_format.h"
#include "rules/values/muster.h"

namespace mirdakrules_25_0 {

struct DatumsTeilwert {
    char typ;  ///< 'd', 'M' or 'y'
    std::uint16_t wert;

    bool operator==(const DatumsTeilwert& other) const = default;
};

using DatumPartsList = boost::container::small_vector<DatumsTeilwert, 3>;
using DatumsWerte = boost::container::small_vector<std::uint16_t, 3>;

/// Stands for a day, month or year that a date does not have.
inline constexpr std::uint16_t DATUMSTEIL_FEHLT = 65535;

/// Whether the text has the shape of its format. The calendar is not asked.
bool pruefeDatumsformat(const DatumMitFormat& datum);

/// Parts that the format lacks are those of 1 January 1970. Throws std::runtime_error for a text that does not fit
/// the format or is not in the calendar.
boost::gregorian::date konvertiereDatumGeprueft(const DatumMitFormat& datum);

/// Unchecked: a text that does not fit the format gives 1 January 1970, an impossible date throws std::out_of_range.
boost::gregorian::date konvertiereDatum(const DatumMitFormat& datum);
boost::gregorian::date konvertiereDatum(const DatumPartsList& teile);

/// The number of days in the date's month. Throws like `konvertiereDatum`.
std::string letzterTagDesMonats(const DatumMitFormat& datum);

/// Day and month have two digits, also under "d" and "M".
std::string formatiereDatum(const boost::gregorian::date& datum, std::string_view format);

/// The parts in the order of the format; none if the text does not fit.
DatumPartsList zerlegeDatum(std::string_view text, std::string_view format);

/// The letters of the parts that the format has, in its order: "dMy".
std::string bestimmeFormatTeile(std::string_view format);

/// The shape of the format, with a group for each part and each separator. Any other character stands for itself.
const Muster& erzeugeDatumsRegex(std::string_view format);

/// The numbers in the text; none if it does not have the format's shape.
DatumsWerte leseDatumsWerte(std::string_view text, std::string_view format);

/// Overwrites only those parts that the list holds.
void leseTagMonatJahr(const DatumPartsList& teile, std::uint16_t& tag, std::uint16_t& monat, std::uint16_t& jahr);

bool istGueltigesDatum(const DatumPartsList& teile);

constexpr bool istSchaltjahr(long jahr) {
    return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0);
}

/// False without a month. A missing year is no leap year.
bool istGueltigerTag(std::uint16_t tag, std::uint16_t monat, std::uint16_t jahr);

}  // namespace mirdakrules_25_0

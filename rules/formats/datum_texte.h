#pragma once

// From date texts and numbers to calendar dates. Where there is no such day, the result is not-a-date.
//
//     DatumMitFormat datum("01.02.", "dd.MM.");
//     parseDatum(datum, 2015);  // 1 February 2015

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/values/datum_mit_format.h"

namespace mirdakrules_25_0 {

inline constexpr boost::gregorian::date KEIN_DATUM(boost::date_time::not_a_date_time);

inline constexpr std::string_view JAHR_FORMAT = "yyyy";

// The parts of a date, each with the text that marks it as unknown.
inline constexpr DatumPart TAG_TEIL('d', "00");
inline constexpr DatumPart MONAT_TEIL('M', "00");
inline constexpr DatumPart JAHR_TEIL('y', "0000");

/// Whether the format has a day and a month but no year.
bool istFormatOhneJahr(std::string_view format);

/// The first position of "dd", "MM", "yy" or "yyyy", or npos. Any other `teil` throws std::invalid_argument.
std::size_t findeFormatteil(std::string_view format, std::string_view teil);

/// By the system clock, in local time.
int getAktuellesJahr();

/// The latest year with these last two digits that is not in the future.
int ergaenzeJahrhundert(int zweistelligesJahr);

boost::gregorian::date erzeugeDatum(int tag, int monat, int jahr);

/// Not-a-date also for a text that does not fit its format.
boost::gregorian::date konvertiereOderKeinDatum(const DatumMitFormat& datum);

/// Completes the date in place with `jahr` if its format has no year.
boost::gregorian::date parseDatum(DatumMitFormat& datum, int jahr);

/// As `parseDatum`, and completes a format without day or month towards `grenze`.
boost::gregorian::date parseTeilbekanntesDatum(DatumMitFormat& datum, const Bereichsgrenze& grenze, int jahr);

/// Appends the two halves of a range. Without a separator it is cut in the middle; if the separator does not occur,
/// both halves are the whole text.
void teileDatumBereich(std::string_view text, std::string_view trenner, std::vector<std::string>& teile);

/// Reads "dd", "MM" and "yyyy" or "yy" at their positions in the format, and ignores the text's other characters.
bool istGueltigesDatum(std::string_view text, std::string_view format);

}  // namespace mirdakrules_25_0

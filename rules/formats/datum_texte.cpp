/*
 * Turns date texts and numbers into Boost dates and checks texts against a format whose letters
 * mark where the digits stand. The parse functions first complete the caller's `DatumMitFormat` in
 * place, then pass it to one shared conversion that turns an exception into KEIN_DATUM. The
 * validity check takes another path: it reads the digits at the format's positions and leaves the
 * calendar rule to `istGueltigerTag`. Two-digit years depend on the system clock, so their century
 * can change with the current year.
 */
#include "rules/formats/datum_texte.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "rules/values/datumsformat.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

using boost::gregorian::date;

/// Leaves `zahl` as it is if the format lacks the part. False if the text has no digits in its place.
bool leseTeil(std::string_view text, std::string_view format, std::string_view teil, std::uint16_t& zahl) {
    const std::size_t position = findeFormatteil(format, teil);
    if (position == std::string_view::npos) {
        return true;
    }
    const std::string_view ziffern = text.substr(position, teil.size());
    if (!nurZiffern(ziffern)) {
        return false;
    }
    zahl = static_cast<std::uint16_t>(parseInt(ziffern));
    return true;
}

}  // namespace

bool istFormatOhneJahr(std::string_view format) {
    return TAG_TEIL.istEnthaltenIn(format) && MONAT_TEIL.istEnthaltenIn(format) && !JAHR_TEIL.istEnthaltenIn(format);
}

std::size_t findeFormatteil(std::string_view format, std::string_view teil) {
    if (teil != "dd" && teil != "MM" && teil != "yy" && teil != JAHR_FORMAT) {
        throw std::invalid_argument("Unbekannter Teil eines Datumsformats: " + std::string(teil));
    }
    return format.find(teil);
}

int getAktuellesJahr() {
    return boost::gregorian::day_clock::local_day().year();
}

int ergaenzeJahrhundert(int zweistelligesJahr) {
    const int heute = getAktuellesJahr();
    const int jahr = heute / 100 * 100 + zweistelligesJahr;
    // If the clock says 2015, 15 stays 2015, while 16 first gives 2016, lies in the future and
    // becomes 1916.
    return jahr > heute ? jahr - 100 : jahr;
}

date erzeugeDatum(int tag, int monat, int jahr) {
    // The calendar takes 16-bit numbers, into which a larger one would wrap.
    const bool darstellbar =
        std::in_range<std::uint16_t>(tag) && std::in_range<std::uint16_t>(monat) && std::in_range<std::uint16_t>(jahr);
    // Boost reports an impossible day such as 30 February with exceptions derived from
    // std::out_of_range.
    try {
        return darstellbar ? date(jahr, monat, tag) : KEIN_DATUM;
    } catch (const std::out_of_range&) {
        return KEIN_DATUM;
    }
}

date konvertiereOderKeinDatum(const DatumMitFormat& datum) {
    try {
        const DatumPartsList teile = zerlegeDatum(datum.getWert(), datum.getFormat());
        return teile.empty() ? KEIN_DATUM : konvertiereDatum(teile);
    } catch (const std::exception&) {
        return KEIN_DATUM;
    }
}

date parseDatum(DatumMitFormat& datum, int jahr) {
    datum.ergaenzeJahr(jahr);
    return konvertiereOderKeinDatum(datum);
}

date parseTeilbekanntesDatum(DatumMitFormat& datum, const Bereichsgrenze& grenze, int jahr) {
    datum.ergaenzeJahr(jahr);
    try {
        datum.ergaenzeTagUndMonat(grenze);
    } catch (const std::exception&) {
        // What is no month has no last day.
        return KEIN_DATUM;
    }
    return konvertiereOderKeinDatum(datum);
}

void teileDatumBereich(std::string_view text, std::string_view trenner, std::vector<std::string>& teile) {
    const std::size_t schnitt = trenner.empty() ? text.size() / 2 : text.find(trenner);
    teile.emplace_back(text.substr(0, schnitt));
    teile.emplace_back(schnitt == std::string_view::npos ? text : text.substr(schnitt + trenner.size()));
}

bool istGueltigesDatum(std::string_view text, std::string_view format) {
    // The long form is asked for first because "yy" is also found inside "yyyy", where it would
    // read only the "20" of "2015".
    const bool kurzesJahr = findeFormatteil(format, JAHR_FORMAT) == std::string_view::npos;
    std::uint16_t tag = DATUMSTEIL_FEHLT;
    std::uint16_t monat = DATUMSTEIL_FEHLT;
    std::uint16_t jahr = DATUMSTEIL_FEHLT;
    // The lengths are compared first, since `leseTeil` cuts the text at positions taken from the
    // format and `substr` throws beyond the end.
    if (text.size() != format.size() || !leseTeil(text, format, "dd", tag) || !leseTeil(text, format, "MM", monat) ||
        !leseTeil(text, format, kurzesJahr ? "yy" : JAHR_FORMAT, jahr)) {
        return false;
    }
    if (kurzesJahr && jahr != DATUMSTEIL_FEHLT) {
        jahr = static_cast<std::uint16_t>(ergaenzeJahrhundert(jahr));
    }
    if (tag == DATUMSTEIL_FEHLT && monat == DATUMSTEIL_FEHLT) {
        return jahr != DATUMSTEIL_FEHLT;
    }
    // A format with month and year only is checked as the first of that month, so "02.2015" counts
    // as 1 February 2015.
    return istGueltigerTag(tag == DATUMSTEIL_FEHLT ? 1 : tag, monat, jahr);
}

}  // namespace mirdakrules_25_0

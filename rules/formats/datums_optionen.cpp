/*
 * Translates date texts between a field's internal format and the one a caller has chosen by
 * separator, range separator, order and optional zeros. The constructor reads these settings and
 * rejects contradictory ones, so the other methods can rely on the separators and the order being
 * set together or not at all. The length limits and both directions of conversion are derived from
 * `getAnzeigeFormat`. Conversions pass through a calendar date in `umformatieren`, and ranges are
 * split, converted one date at a time and joined again.
 */
#include "rules/formats/datums_optionen.h"

#include <algorithm>
#include <vector>

#include "rules/formats/datum_texte.h"
#include "rules/formats/teilbekanntes_datum.h"
#include "rules/values/datumsformat.h"
#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

using Info = DarstellungsInformation;

void verlange(bool bedingung, const std::string& meldung) {
    if (!bedingung) {
        throw UngueltigeDarstellungsInformationException(meldung);
    }
}

std::string leseReihenfolge(const std::string& angabe) {
    if (angabe == NULL_WERT) {
        return "";
    }
    // A permutation has each of the three letters exactly once, so "JMM" or "TM" is refused and
    // `getDatumPart` below cannot throw. "JMT" becomes "yMd".
    verlange(std::ranges::is_permutation(angabe, std::string_view("TMJ")),
             "Ungueltige Reihenfolge '" + angabe + "' fuer Datumsbestandteile.");
    std::string reihenfolge;
    for (const char buchstabe : angabe) {
        reihenfolge += getDatumPart(buchstabe).getTyp();
    }
    return reihenfolge;
}

std::string getTeilformat(char typ, bool nullenOptional) {
    // The year is shown with four digits even if the internal format has only "yy"; optional zeros
    // concern day and month alone.
    if (typ == JAHR_TEIL.getTyp()) {
        return std::string(JAHR_FORMAT);
    }
    return typ == MONAT_TEIL.getTyp() ? getMonatsformat(nullenOptional) : getTagesformat(nullenOptional);
}

/// Converts both dates of a range. A text without the separator is no range and stays as it is.
template <class Konvertierung>
std::string konvertiereBereich(const std::string& wert, const std::string& vonTrenner, const std::string& nachTrenner,
                               Konvertierung konvertiere) {
    // An empty separator is found at position 0, so such a range goes on to `teileDatumBereich`,
    // which cuts it in the middle.
    if (wert.find(vonTrenner) == std::string::npos) {
        return wert;
    }
    std::vector<std::string> daten;
    teileDatumBereich(wert, vonTrenner, daten);
    return konvertiere(daten[0]) + nachTrenner + konvertiere(daten[1]);
}

}  // namespace

const DatumPart& getDatumPart(char buchstabe) {
    switch (buchstabe) {
        case 'J':
            return JAHR_TEIL;
        case 'M':
            return MONAT_TEIL;
        case 'T':
            return TAG_TEIL;
        default:
            throw std::runtime_error(std::string("Unerlaubte Eingabe ") + buchstabe);
    }
}

std::string getTagesformat(bool nullenOptional) {
    return nullenOptional ? "d" : "dd";
}

std::string getMonatsformat(bool nullenOptional) {
    return nullenOptional ? "M" : "MM";
}

std::string mitFuehrendenNullen(std::string format) {
    for (const std::string_view zweistellig : {"dd", "MM"}) {
        // A part that already has two letters is skipped, or "dd" would grow to "dddd". "d.M.yyyy"
        // becomes "dd.MM.yyyy".
        if (format.find(zweistellig) == std::string::npos) {
            format = replaceAll(std::move(format), zweistellig.substr(1), zweistellig);
        }
    }
    return format;
}

DatumsOptionen::DatumsOptionen(const DarstellungsInformation& information, int jahr)
    : datumTrenner_(information.getWert(Info::DATUM_TRENNER)),
      datumBereichTrenner_(information.getWert(Info::DATUM_BEREICH_TRENNER)),
      reihenfolge_(leseReihenfolge(information.getWert(Info::DATUM_REIHENFOLGE))),
      nullenOptional_(information.istEingeschaltet(Info::DATUM_NULLEN_OPTIONAL)),
      jahr_(jahr) {
    // The raw setting is passed along because `nullenOptional_` keeps only a bool, from which an
    // inadmissible value could no longer be told.
    pruefeAngaben(information.getWert(Info::DATUM_NULLEN_OPTIONAL));
}

void DatumsOptionen::pruefeAngaben(const std::string& nullenOptional) const {
    const bool mitTrenner = datumTrenner_ != NULL_WERT;
    const bool mitBereichTrenner = datumBereichTrenner_ != NULL_WERT;
    verlange(nullenOptional == NULL_WERT || nullenOptional == "j" || nullenOptional == "n",
             "Schlüssel 'DatumNullenOptional' hat unzulässigen Wert '"_l9 + nullenOptional + "'");
    verlange(datumTrenner_ != " ", "Datumstrenner darf nicht das Leerzeichen sein");
    // The date separator may be empty, which gives formats such as "yyyyMMdd"; the range separator
    // below needs exactly one character.
    verlange(!mitTrenner || datumTrenner_.size() <= 1,
             "Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner_ + "')");
    verlange(!mitBereichTrenner || datumBereichTrenner_.size() == 1,
             "DatumsBereichtrenner darf nur ein Zeichen umfassen");
    // Holds only if all three are set or none is. With the order alone, `mitTrenner` is false and
    // `reihenfolge_.empty()` is false too, so the inequality fails.
    verlange(
        mitTrenner == mitBereichTrenner && mitTrenner != reihenfolge_.empty(),
        "Wenn für einen der Schlüssel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss für die anderen Schlüssel auch ein Wert spezifiziert werden."_l9);
    // Without a separator, "1112015" could be 1 November or 11 January 2015.
    verlange(!nullenOptional_ || (mitTrenner && !datumTrenner_.empty()),
             "DatumNullenOptional gewählt, aber keinen DatumTrenner spezifiziert."_l9);
    // A range is cut at the first range separator. With "-" for both, "2015-01-01-2015-02-01"
    // would be cut right after the first year.
    verlange(!mitTrenner || datumTrenner_ != datumBereichTrenner_,
             "DatumTrenner und DatumBereichTrenner müssen verschieden sein."_l9);
}

std::string DatumsOptionen::getAnzeigeFormat(const std::string& format) const {
    if (reihenfolge_.empty()) {
        return format;
    }
    std::vector<std::string> teile;
    for (const char typ : reihenfolge_) {
        // Parts the internal format lacks are left out, so "MM.yyyy" with the order "yMd" and the
        // separator "-" gives "yyyy-MM".
        if (format.find(typ) != std::string::npos) {
            teile.push_back(getTeilformat(typ, nullenOptional_));
        }
    }
    return join(teile, datumTrenner_);
}

std::string DatumsOptionen::getBereichTrenner(const std::string& vorgabe) const {
    return datumBereichTrenner_ == NULL_WERT ? vorgabe : datumBereichTrenner_;
}

bool DatumsOptionen::erlaubtSchlusspunkt(const std::string& format) const {
    // A separator "." implies a complete order, so both letters are found and their positions can
    // be compared.
    return datumTrenner_ == "." && istFormatOhneJahr(format) &&
           reihenfolge_.find(TAG_TEIL.getTyp()) < reihenfolge_.find(MONAT_TEIL.getTyp());
}

int DatumsOptionen::getMinLaengeDatum(const std::string& format) const {
    return static_cast<int>(getAnzeigeFormat(format).size());
}

int DatumsOptionen::getMaxLaengeDatum(const std::string& format) const {
    // With optional zeros, "dd.MM.yyyy" is shown as "d.M.yyyy": at least 8 characters, as in
    // "1.2.2015", and at most 10. A format "dd.MM." allows 3 to 6, the last being the closing
    // point.
    return static_cast<int>(mitFuehrendenNullen(getAnzeigeFormat(format)).size()) +
           (erlaubtSchlusspunkt(format) ? 1 : 0);
}

int DatumsOptionen::getMinLaengeDatumBereich(const std::string& format, const std::string& vorgabeTrenner) const {
    return static_cast<int>(getBereichTrenner(vorgabeTrenner).size()) + 2 * getMinLaengeDatum(format);
}

int DatumsOptionen::getMaxLaengeDatumBereich(const std::string& format, const std::string& vorgabeTrenner) const {
    return static_cast<int>(getBereichTrenner(vorgabeTrenner).size()) + 2 * getMaxLaengeDatum(format);
}

std::string DatumsOptionen::konvertiereAnzeigeNachIntern(const std::string& wert, const std::string& format,
                                                         bool teilbekannt) const {
    return konvertiere({wert, getAnzeigeFormat(format)}, format, teilbekannt);
}

std::string DatumsOptionen::konvertiereInternNachAnzeige(const std::string& wert, const std::string& format,
                                                         bool teilbekannt) const {
    return konvertiere({wert, format}, getAnzeigeFormat(format), teilbekannt);
}

std::string DatumsOptionen::konvertiereBereichAnzeigeNachIntern(const std::string& wert, const std::string& format,
                                                                const std::string& trenner) const {
    return konvertiereBereich(wert, getBereichTrenner(trenner), trenner, [&](const std::string& datum) {
        return konvertiereAnzeigeNachIntern(datum, format, false);
    });
}

std::string DatumsOptionen::konvertiereBereichInternNachAnzeige(const std::string& wert, const std::string& format,
                                                                const std::string& trenner) const {
    // The separators are swapped compared with the other direction: the text is split at the
    // internal one and joined with the caller's.
    return konvertiereBereich(wert, trenner, getBereichTrenner(trenner), [&](const std::string& datum) {
        return konvertiereInternNachAnzeige(datum, format, false);
    });
}

std::string DatumsOptionen::umformatieren(DatumMitFormat datum, const std::string& zielformat) const {
    datum.gleicheSchlusstrennerAn();
    if (istFormatOhneJahr(datum.getFormat())) {
        // A calendar date needs a year, and `jahr_` also decides whether 29 February exists.
        // `datum` is a copy, so the caller's object keeps its text.
        datum.ergaenzeJahr(jahr_);
    }
    return formatiereDatum(konvertiereDatum(datum), zielformat);
}

std::string DatumsOptionen::konvertiere(DatumMitFormat datum, const std::string& zielformat, bool teilbekannt) const {
    std::vector<DatumPart> unbekannt;
    // The calendar has no day or month 00, so unknown parts are replaced before the conversion and
    // put back into the result, with `unbekannt` carrying them across. It stays empty for fully
    // known dates.
    if (teilbekannt) {
        TeilbekanntesDatum::ersetzeUnbekannteTeile(datum, unbekannt);
    }
    DatumMitFormat ergebnis(umformatieren(std::move(datum), zielformat), zielformat);
    TeilbekanntesDatum::setzeUnbekannteTeile(ergebnis, unbekannt);
    return ergebnis.getWert();
}

}  // namespace mirdakrules_25_0

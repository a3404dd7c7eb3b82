/*
 * Reads dates out of texts under a format, checks them against the calendar and writes them back.
 * DatumsLeser matches text and format and yields bare numbers; zerlegeDatum pairs these with the
 * letters from bestimmeFormatTeile, and leseTagMonatJahr spreads the pairs over day, month and
 * year. The checked conversion runs istGueltigesDatum in between, the unchecked one goes straight
 * to the date. Reading tells two failures apart: a text of another shape gives an empty result, a
 * wrong separator an exception or, inside the reader, an empty optional.
 */
#include "rules/values/datumsformat.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

using boost::gregorian::date;

// boost::gregorian::date takes no year before 1400, so smaller ones have to be turned down before
// a date is built.
constexpr int KLEINSTES_JAHR = 1400;
constexpr int GROESSTES_JAHR = 9999;

/// A run of letters in a format, and the digits that it stands for.
struct Platzhalter {
    std::string_view text;
    std::string_view regex;
    std::size_t minStellen;
    std::size_t maxStellen;
    char groessteErsteZiffer;  ///< of a number with all its places

    /// Whether `ziffern` is such a number.
    bool passt(std::string_view ziffern) const {
        // The first digit is limited only at full length: for "d", "7" passes and "41" does not.
        // "39" passes as well, since the calendar is checked elsewhere.
        return nurZiffern(ziffern) && (ziffern.size() < maxStellen || ziffern.front() <= groessteErsteZiffer);
    }
};

/// The longer form of a letter comes first.
constexpr std::array<Platzhalter, 5> PLATZHALTER{{
    {"MM", "([0-1][0-9])", 2, 2, '1'},
    {"M", "([0-1]?[0-9])", 1, 2, '1'},
    {"dd", "([0-3][0-9])", 2, 2, '3'},
    {"d", "([0-3]?[0-9])", 1, 2, '3'},
    {"yyyy", "([0-9]{4})", 4, 4, '9'},
}};

const Platzhalter* platzhalterAmAnfang(std::string_view format) {
    const auto* gefunden = std::find_if(PLATZHALTER.begin(), PLATZHALTER.end(),
                                        [format](const Platzhalter& p) { return format.starts_with(p.text); });
    return gefunden == PLATZHALTER.end() ? nullptr : gefunden;
}

/// Does by hand what the pattern of `erzeugeDatumsRegex` does: a declaration can hold many thousands of dates. Change
/// the two together; a test holds them to the same answers over many texts of every kind of format.
class DatumsLeser {
public:
    // Keeps only a view of the format, which must outlive the reader. One reader is for one text,
    // because the groups of a match stay in gruppen_.
    explicit DatumsLeser(std::string_view format) : format_(format), trenner_(getDatumTrenner(format)) {}

    /// The numbers; none if the text does not have the format's shape, nothing if only a separator is wrong.
    std::optional<DatumsWerte> lies(std::string_view text) {
        DatumsWerte werte;
        if (!passt(format_, text)) {
            return werte;
        }
        for (const std::string_view gruppe : gruppen_) {
            if (gruppe == trenner_) {
                continue;
            }
            // A separator place takes any character, so a group that is neither the separator nor
            // digits is a wrong separator. A digit there joins the numbers: "01502" under "dd.MM"
            // gives 1, 5 and 2, which zerlegeDatum and pruefeDatumsformat turn down by the count.
            if (!nurZiffern(gruppe)) {
                return std::nullopt;
            }
            // At most four digits reach this point, so the number fits and cannot equal
            // DATUMSTEIL_FEHLT.
            werte.push_back(static_cast<std::uint16_t>(parseInt(gruppe)));
        }
        return werte;
    }

private:
    bool passt(std::string_view format, std::string_view text) {
        if (format.empty() || text.empty()) {
            return format.empty() && text.empty();
        }
        if (!trenner_.empty() && format.front() == trenner_.front()) {
            return passtNachGruppe(format.substr(1), text, 1);
        }
        const Platzhalter* platzhalter = platzhalterAmAnfang(format);
        if (platzhalter == nullptr) {
            // Characters other than the separator, such as the "." in "dd-MM.yyyy", must match
            // exactly and form no group.
            return format.front() == text.front() && passt(format.substr(1), text.substr(1));
        }
        format.remove_prefix(platzhalter->text.size());
        // Tries the longest run first and falls back to a shorter one when the rest does not fit.
        // Under "dM", "12" is first read as day 12 with nothing left for the month, then as day 1
        // and month 2. minStellen is at least 1, so the unsigned counter does not wrap.
        for (auto stellen = std::min(platzhalter->maxStellen, text.size()); stellen >= platzhalter->minStellen;
             --stellen) {
            if (platzhalter->passt(text.substr(0, stellen)) && passtNachGruppe(format, text, stellen)) {
                return true;
            }
        }
        return false;
    }

    /// Takes the first `laenge` characters as a group if the text after them fits the rest of the format.
    bool passtNachGruppe(std::string_view restFormat, std::string_view text, std::size_t laenge) {
        gruppen_.push_back(text.substr(0, laenge));
        if (passt(restFormat, text.substr(laenge))) {
            return true;
        }
        // Drops the group of a failed attempt, so that the next one starts from the same state.
        gruppen_.pop_back();
        return false;
    }

    std::string_view format_;
    std::string trenner_;
    boost::container::small_vector<std::string_view, 6> gruppen_;
};

std::string zweistellig(int zahl) {
    return (zahl < 10 ? "0" : "") + std::to_string(zahl);
}

}  // namespace

bool pruefeDatumsformat(const DatumMitFormat& datum) {
    const auto werte = DatumsLeser(datum.getFormat()).lies(datum.getWert());
    return werte && !werte->empty() && werte->size() == bestimmeFormatTeile(datum.getFormat()).size();
}

date konvertiereDatumGeprueft(const DatumMitFormat& datum) {
    const DatumPartsList teile = zerlegeDatum(datum.getWert(), datum.getFormat());
    if (teile.empty()) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    // Done before the date is built, whose constructor would throw std::out_of_range for an
    // impossible day or month.
    if (!istGueltigesDatum(teile)) {
        throw std::runtime_error("ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig."_l9);
    }
    return konvertiereDatum(teile);
}

date konvertiereDatum(const DatumMitFormat& datum) {
    return konvertiereDatum(zerlegeDatum(datum.getWert(), datum.getFormat()));
}

date konvertiereDatum(const DatumPartsList& teile) {
    // Defaults for parts that the list lacks: "02.2016" under "MM.yyyy" becomes 1 February 2016.
    std::uint16_t tag = 1;
    std::uint16_t monat = 1;
    std::uint16_t jahr = 1970;
    leseTagMonatJahr(teile, tag, monat, jahr);
    return {jahr, monat, tag};
}

std::string letzterTagDesMonats(const DatumMitFormat& datum) {
    return std::to_string(konvertiereDatum(datum).end_of_month().day());
}

std::string formatiereDatum(const date& datum, std::string_view format) {
    const std::string trenner = getDatumTrenner(format);
    const std::string jahr = std::to_string(datum.year());
    std::vector<std::string> teile;
    for (const char typ : bestimmeFormatTeile(format)) {
        teile.push_back(typ == 'y' ? jahr : zweistellig(typ == 'd' ? int{datum.day()} : int{datum.month()}));
    }
    if (teile.empty()) {
        teile = {std::to_string(datum.day()), std::to_string(datum.month()), jahr};
    }
    // Only the separator goes between the parts, and one at the end is kept: 5 March 2015 under
    // "d.M." gives "05.03.".
    return join(teile, trenner) + (format.ends_with(trenner) ? trenner : "");
}

DatumPartsList zerlegeDatum(std::string_view text, std::string_view format) {
    DatumPartsList teile;
    const std::string typen = bestimmeFormatTeile(format);
    if (typen.empty()) {
        return teile;
    }
    const DatumsWerte werte = leseDatumsWerte(text, format);
    if (werte.size() == typen.size()) {
        for (std::size_t i = 0; i < typen.size(); ++i) {
            teile.push_back({typen[i], werte[i]});
        }
    }
    return teile;
}

std::string bestimmeFormatTeile(std::string_view format) {
    const auto finde = [format](std::string_view lang, std::string_view kurz) {
        const std::size_t position = format.find(lang);
        return position != std::string_view::npos ? position : format.find(kurz);
    };
    // npos is the largest value, so absent parts sort to the end. "yyyy-MM-dd" has d at 8, M at 5
    // and y at 0, which gives "yMd". A year counts only as "yyyy".
    std::array positionen{finde("dd", "d"), finde("MM", "M"), format.find("yyyy")};
    std::sort(positionen.begin(), positionen.end());
    std::string typen;
    for (const std::size_t position : positionen) {
        if (position != std::string_view::npos) {
            typen += format[position];
        }
    }
    return typen;
}

const Muster& erzeugeDatumsRegex(std::string_view format) {
    const std::string trenner = getDatumTrenner(format);
    std::string regex;
    for (const char zeichen : format) {
        if (!trenner.empty() && zeichen == trenner.front()) {
            regex += "(.)";
            continue;
        }
        // Any other character stands for itself, as it does for the reader: a "." after a "-" is no wildcard.
        if (std::string_view(R"(\^$.|?*+()[]{})").find(zeichen) != std::string_view::npos) {
            regex += '\\';
        }
        regex += zeichen;
    }
    // Relies on the order of PLATZHALTER, as replacing "M" first would split each "MM" into two
    // groups. The inserted patterns hold no letters, so later rounds leave them alone.
    for (const Platzhalter& platzhalter : PLATZHALTER) {
        regex = replaceAll(std::move(regex), platzhalter.text, platzhalter.regex);
    }
    return getKompiliertesMuster(regex);
}

DatumsWerte leseDatumsWerte(std::string_view text, std::string_view format) {
    if (auto werte = DatumsLeser(format).lies(text)) {
        return *std::move(werte);
    }
    throw std::runtime_error("Unbekanntes Zeichen im Datums-string entdeckt");
}

void leseTagMonatJahr(const DatumPartsList& teile, std::uint16_t& tag, std::uint16_t& monat, std::uint16_t& jahr) {
    for (const DatumsTeilwert& teil : teile) {
        if (teil.typ == 'd') {
            tag = teil.wert;
        } else if (teil.typ == 'M') {
            monat = teil.wert;
        } else if (teil.typ == 'y') {
            jahr = teil.wert;
        }
    }
}

bool istGueltigesDatum(const DatumPartsList& teile) {
    // A part that the list lacks keeps this value. 29 February without a year is invalid, as 65535
    // is no leap year, and so is a day without a month.
    std::uint16_t tag = DATUMSTEIL_FEHLT;
    std::uint16_t monat = DATUMSTEIL_FEHLT;
    std::uint16_t jahr = DATUMSTEIL_FEHLT;
    leseTagMonatJahr(teile, tag, monat, jahr);
    return (monat == DATUMSTEIL_FEHLT || (monat >= 1 && monat <= 12)) &&
           (tag == DATUMSTEIL_FEHLT || istGueltigerTag(tag, monat, jahr)) &&
           (jahr == DATUMSTEIL_FEHLT || (jahr >= KLEINSTES_JAHR && jahr <= GROESSTES_JAHR));
}

bool istGueltigerTag(std::uint16_t tag, std::uint16_t monat, std::uint16_t jahr) {
    constexpr std::array MONATSLAENGEN{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also catches DATUMSTEIL_FEHLT, and keeps the index below within the array.
    if (monat < 1 || monat > MONATSLAENGEN.size()) {
        return false;
    }
    return tag >= 1 && tag <= MONATSLAENGEN[monat - 1] + (monat == 2 && istSchaltjahr(jahr) ? 1 : 0);
}

}  // namespace mirdakrules_25_0

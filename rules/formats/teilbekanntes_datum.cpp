#include "rules/formats/teilbekanntes_datum.h"

#include <optional>
#include <stdexcept>

#include "rules/formats/fehler_keys.h"
#include "rules/values/datumsformat.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

/// A leap year, so that every known day and month fits.
constexpr char ERSATZJAHR[] = "2000";

struct Abschnitt {
    std::size_t anfang;
    std::size_t laenge;
};

/// Where the part stands in the date's text; nothing if the text ends before it.
std::optional<Abschnitt> findeTeil(const DatumMitFormat& datum, const DatumPart& teil) {
    const std::string& text = datum.getWert();
    const std::string& format = datum.getFormat();
    const std::string trenner = getDatumTrenner(format);
    if (trenner.empty()) {
        const std::size_t anfang = format.find(teil.getTyp());
        const std::size_t letztes = format.rfind(teil.getTyp());
        return letztes < text.size() ? std::optional(Abschnitt{anfang, letztes + 1 - anfang}) : std::nullopt;
    }
    std::size_t anfang = 0;
    for (int davor = TeilbekanntesDatum::getFeldIndex(format, trenner.front(), teil); davor > 0; --davor) {
        anfang = text.find(trenner, anfang);
        if (anfang++ == std::string::npos) {
            return std::nullopt;
        }
    }
    return Abschnitt{anfang, std::min(text.find(trenner, anfang), text.size()) - anfang};
}

/// How a part is written. A lone "0" is never right, but has messages of its own.
enum class Angabe { Bekannt, Unbekannt, EineNull };

struct Angaben {
    Angabe tag;
    Angabe monat;
    bool jahrUnbekannt;
};

Angabe getAngabe(const DatumMitFormat& datum, const DatumPart& teil) {
    const std::string text = TeilbekanntesDatum::getTeil(datum, teil);
    if (text == teil.getWert()) {
        return Angabe::Unbekannt;
    }
    return text == "0" ? Angabe::EineNull : Angabe::Bekannt;
}

int pruefeTagOptional(const Angaben& datum) {
    if (datum.tag == Angabe::EineNull) {
        return FehlerNummer::TAG_0_STATT_ANGABE_ODER_00;
    }
    if (datum.monat != Angabe::Bekannt) {
        return datum.monat == Angabe::EineNull ? FehlerNummer::MONAT_0_STATT_ANGABE
                                               : FehlerNummer::MONAT_00_STATT_ANGABE;
    }
    return datum.jahrUnbekannt ? FehlerNummer::JAHR_0000_STATT_ANGABE : FehlerNummer::KEINE;
}

int pruefeMonatOptional(const Angaben& datum) {
    if (datum.tag == Angabe::EineNull) {
        return datum.monat == Angabe::Unbekannt ? FehlerNummer::TAG_0_STATT_00
                                                : FehlerNummer::TAG_0_STATT_ANGABE_ODER_00;
    }
    if (datum.monat == Angabe::EineNull) {
        return datum.tag == Angabe::Unbekannt ? FehlerNummer::MONAT_0_STATT_ANGABE_ODER_00
                                              : FehlerNummer::MONAT_0_UNZULAESSIG;
    }
    if (datum.monat == Angabe::Unbekannt && datum.tag == Angabe::Bekannt) {
        return FehlerNummer::TAG_OHNE_MONAT;
    }
    return datum.jahrUnbekannt ? FehlerNummer::JAHR_0000_STATT_ANGABE : FehlerNummer::KEINE;
}

int pruefeJahrOptional(const Angaben& datum) {
    if (datum.jahrUnbekannt && (datum.tag == Angabe::Bekannt || datum.monat == Angabe::Bekannt)) {
        return FehlerNummer::TAG_ODER_MONAT_OHNE_JAHR;
    }
    if (datum.tag == Angabe::EineNull && datum.monat != Angabe::Bekannt) {
        return FehlerNummer::TAG_0_STATT_00;
    }
    if (datum.jahrUnbekannt) {
        return datum.monat == Angabe::EineNull ? FehlerNummer::MONAT_0_STATT_00 : FehlerNummer::KEINE;
    }
    return pruefeMonatOptional(datum);
}

}  // namespace

int TeilbekanntesDatum::getFeldIndex(std::string_view format, char trenner, const DatumPart& teil) {
    const std::size_t position = format.find(teil.getTyp());
    if (position == std::string_view::npos) {
        throw std::runtime_error("Illegales TeilbekanntesDatum " + std::string(format) + ", " + trenner);
    }
    return static_cast<int>(countChar(format.substr(0, position), trenner));
}

std::string TeilbekanntesDatum::getTeil(const DatumMitFormat& datum, const DatumPart& teil) {
    if (!teil.istEnthaltenIn(datum.getFormat())) {
        return "";
    }
    const std::optional<Abschnitt> abschnitt = findeTeil(datum, teil);
    return abschnitt ? datum.getWert().substr(abschnitt->anfang, abschnitt->laenge) : "";
}

bool TeilbekanntesDatum::istUnbekannt(const DatumMitFormat& datum, const DatumPart& teil) {
    return getTeil(datum, teil) == teil.getWert();
}

bool TeilbekanntesDatum::setzeTeil(DatumMitFormat& datum, const DatumPart& teil, const std::string& text) {
    const std::optional<Abschnitt> abschnitt = findeTeil(datum, teil);
    if (!abschnitt) {
        return false;
    }
    // Without separators the parts are found by position, so none may move.
    const bool festeBreite = getDatumTrenner(datum.getFormat()).empty();
    std::string neu = datum.getWert();
    neu.replace(abschnitt->anfang, festeBreite ? text.size() : abschnitt->laenge, text);
    const bool geaendert = neu != datum.getWert();
    datum.setWert(std::move(neu));
    return geaendert;
}

bool TeilbekanntesDatum::ersetzeWennUnbekannt(DatumMitFormat& datum, const DatumPart& teil, const std::string& text) {
    return istUnbekannt(datum, teil) && setzeTeil(datum, teil, text);
}

void TeilbekanntesDatum::ersetzeUnbekannteTeile(DatumMitFormat& datum, std::vector<DatumPart>& ersetzt) {
    for (const DatumPart& teil : {TAG_TEIL, MONAT_TEIL, JAHR_TEIL}) {
        if (ersetzeWennUnbekannt(datum, teil, teil == JAHR_TEIL ? ERSATZJAHR : "01")) {
            ersetzt.push_back(teil);
        }
    }
}

void TeilbekanntesDatum::setzeUnbekannteTeile(DatumMitFormat& datum, const std::vector<DatumPart>& ersetzt) {
    for (const DatumPart& teil : ersetzt) {
        setzeTeil(datum, teil, teil.getWert());
    }
}

void TeilbekanntesDatum::ergaenzeFehlendeTeile(DatumMitFormat& datum, const Bereichsgrenze& grenze) {
    ersetzeWennUnbekannt(datum, MONAT_TEIL, grenze.getStandardMonat());
    if (ersetzeWennUnbekannt(datum, TAG_TEIL, "01") && !grenze.istAnfang()) {
        setzeTeil(datum, TAG_TEIL, letzterTagDesMonats(datum));
    }
}

int TeilbekanntesDatum::pruefe(const DatumMitFormat& datum, TeilBekanntArt art) {
    const Angaben angaben{getAngabe(datum, TAG_TEIL), getAngabe(datum, MONAT_TEIL), istJahrUnbekannt(datum)};
    switch (art) {
        case TeilBekanntArt::Bekannt:
            return FehlerNummer::KEINE;
        case TeilBekanntArt::TagOptional:
            return pruefeTagOptional(angaben);
        case TeilBekanntArt::MonatOptional:
            return pruefeMonatOptional(angaben);
        case TeilBekanntArt::JahrOptional:
            return pruefeJahrOptional(angaben);
    }
    throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(static_cast<int>(art)));
}

}  // namespace mirdakrules_25_0

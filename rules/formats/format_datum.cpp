#include "rules/formats/format_datum.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/datum_texte.h"
#include "rules/formats/formale_meldung.h"
#include "rules/formats/teilbekanntes_datum.h"
#include "rules/log/validation_logger.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/values/datumsformat.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

using boost::gregorian::date;

constexpr int ERSTES_JAHR = 1900;
constexpr int ERSTES_WIRTSCHAFTSJAHR = 1960;

constexpr std::array TEILBEKANNT_NAMEN = {"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};

struct Verstoss {
    std::string_view key;
    int nummer;
};

/// Nothing for a valid value.
using Befund = std::optional<Verstoss>;

constexpr Verstoss FORMAT_FALSCH{FehlerKey::DATUM_FORMAT_FALSCH, FehlerNummer::DATUM_UNGUELTIG};

std::optional<date> imKalender(const DatumMitFormat& datum) {
    try {
        return konvertiereDatumGeprueft(datum);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

Befund pruefeDatum(DatumMitFormat datum, TeilBekanntArt art, bool mitJahrespruefung) {
    if (art != TeilBekanntArt::Bekannt) {
        if (!pruefeDatumsformat(datum)) {
            return FORMAT_FALSCH;
        }
        if (const int nummer = TeilbekanntesDatum::pruefe(datum, art); nummer != FehlerNummer::KEINE) {
            return Verstoss{FehlerKey::DATUM_FALSCH, nummer};
        }
        std::vector<DatumPart> unbekannt;
        TeilbekanntesDatum::ersetzeUnbekannteTeile(datum, unbekannt);
    }
    const std::optional<date> tag = imKalender(datum);
    if (!tag) {
        return FORMAT_FALSCH;
    }
    if (mitJahrespruefung && tag->year() < ERSTES_JAHR) {
        return Verstoss{FehlerKey::DATUM_FALSCH, FehlerNummer::DATUM_VOR_1900};
    }
    return std::nullopt;
}

/// `vz` is the assessment year, or 0 for none.
Befund pruefeWirtschaftsjahr(int anfang, int ende, int vz) {
    if (anfang < ERSTES_WIRTSCHAFTSJAHR) {
        return Verstoss{FehlerKey::DATUM_BEREICH_ANFANG_VOR_1960, FehlerNummer::WIRTSCHAFTSJAHR_VOR_1960};
    }
    if (vz != 0 && ende > vz + 1) {
        return Verstoss{FehlerKey::DATUM_BEREICH_ENDE_NACH_VZ_PLUS_EINS, FehlerNummer::WIRTSCHAFTSJAHR_ENDET_ZU_SPAET};
    }
    if (ende > anfang + 1) {
        return Verstoss{FehlerKey::DATUM_BEREICH_UMFASST_MEHR_ALS_EIN_JAHR, FehlerNummer::WIRTSCHAFTSJAHR_ZU_LANG};
    }
    if (ende < anfang) {
        return Verstoss{FehlerKey::DATUM_BEREICH_ENDE_VOR_ANFANG, FehlerNummer::WIRTSCHAFTSJAHR_ENDE_VOR_ANFANG};
    }
    return std::nullopt;
}

Befund pruefeZeitraum(date anfang, date ende) {
    if (anfang.year() < ERSTES_JAHR || ende.year() < ERSTES_JAHR) {
        return Verstoss{FehlerKey::DATUM_BEREICH_DATUM_FALSCH, FehlerNummer::BEREICH_VOR_1900};
    }
    if (ende < anfang) {
        return Verstoss{FehlerKey::DATUM_BEREICH_NICHT_GUELTIG, FehlerNummer::BEREICH_ENDE_VOR_ANFANG};
    }
    return std::nullopt;
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumParameter& parameter)
    : FormatDefinitionDatum(parameter.datumsformat, parameter.mitJahrespruefung, parameter.teilBekanntArt) {}

FormatDefinitionDatum::FormatDefinitionDatum(std::string_view datumsformat, bool mitJahrespruefung,
                                             TeilBekanntArt teilBekanntArt)
    : datumsformat_(datumsformat), mitJahrespruefung_(mitJahrespruefung), teilBekanntArt_(teilBekanntArt) {
    beschreibeWert("Datum", datumsformat_);
    setzeWert(KEY_TeilBekanntArt, std::string(TEILBEKANNT_NAMEN.at(static_cast<std::size_t>(teilBekanntArt))));
}

void FormatDefinitionDatum::beschreibeWert(std::string feldtyp, const std::string& format) {
    setzeWert(KEY_Feldtyp, std::move(feldtyp));
    // The host sees this in the print data, with the internal letters.
    setzeWert(KEY_Format, replaceChar(replaceChar(format, 'T', 'd'), 'J', 'y'));
    setzeWert(KEY_MinLaenge, static_cast<int>(format.size()));
    setzeWert(KEY_MaxLaenge, static_cast<int>(format.size()));
}

int FormatDefinitionDatum::check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const {
    if (kontext.getLogger() != nullptr && kontext.getLogger()->isDebugEnabled()) {
        kontext.getLogger()->debug("Validiere Datum <###> .");
    }
    const DarstellungsOptionen& optionen = *kontext.getDarstellungsOptionen();
    const Befund befund = pruefeDatum(lese(kontext.getWert(), optionen, meta->getJahrFuerDatumsergaenzung()),
                                      teilBekanntArt_, mitJahrespruefung_);
    if (!befund) {
        return FORMAL_GUELTIG;
    }
    return meldeFehler(kontext, getMeldungsformat(optionen.getAnzeigeFormat(datumsformat_)), befund->nummer,
                       befund->key);
}

DatumMitFormat FormatDefinitionDatum::lese(std::string_view wert, const DarstellungsOptionen& optionen,
                                           int jahr) const {
    DatumMitFormat datum(wert, optionen.getAnzeigeFormat(datumsformat_));
    if (optionen.erlaubtSchlusspunkt(datumsformat_)) {
        datum.gleicheSchlusstrennerAn();
    }
    if (istFormatOhneJahr(datumsformat_)) {
        datum.ergaenzeJahr(jahr);
    }
    return datum;
}

std::string FormatDefinitionDatum::getMeldungsformat(std::string format) {
    return replaceChar(replaceChar(mitFuehrendenNullen(std::move(format)), 'd', 'T'), 'y', 'J');
}

int FormatDefinitionDatum::meldeFehler(const PruefKontext& kontext, const std::string& meldungsformat, int nummer,
                                       std::string_view key) const {
    return meldeFormalenFehler(key, nummer, kontext, {{getFormatPlatzhalter(), meldungsformat}});
}

bool FormatDefinitionDatum::brauchtKonvertierung(const DarstellungsOptionen& optionen) const {
    return !optionen.istLeer();
}

std::string FormatDefinitionDatum::wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                                          const IDefdatenSteuernummer* /*defdaten*/) const {
    const std::string text(wert);
    return richtung == ZUR_ANZEIGE ? optionen.konvertiereDatumZurAnzeige(text, datumsformat_, hatTeilbekannt())
                                   : optionen.konvertiereDatum(text, datumsformat_, hatTeilbekannt());
}

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichParameter& parameter)
    : FormatDefinitionDatum(parameter.datumsformat, parameter.mitJahrespruefung, TeilBekanntArt::Bekannt),
      bereichTrenner_(parameter.bereichTrenner) {
    beschreibeWert("DatumBereich", getFormat() + bereichTrenner_ + getFormat());
    setzeWert(KEY_TeilBekanntArt, {});
}

int FormatDefinitionDatumBereich::check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const {
    const DarstellungsOptionen& optionen = *kontext.getDarstellungsOptionen();
    const std::string trenner = optionen.getBereichTrenner(bereichTrenner_);
    const auto melde = [&](const Verstoss& verstoss) {
        const std::string format = optionen.getAnzeigeFormat(getFormat());
        return meldeFehler(kontext, getMeldungsformat(format + trenner + format), verstoss.nummer, verstoss.key);
    };
    if (kontext.getWert().find(trenner) == std::string_view::npos) {
        return melde({FehlerKey::DATUM_BEREICH_TRENNER_FEHLT, FehlerNummer::BEREICH_UNGUELTIG});
    }
    std::vector<std::string> daten;
    teileDatumBereich(kontext.getWert(), trenner, daten);
    const int jahr = meta->getJahrFuerDatumsergaenzung();
    const std::optional<date> anfang = imKalender(lese(daten[0], optionen, jahr));
    const std::optional<date> ende = imKalender(lese(daten[1], optionen, jahr));
    if (!anfang || !ende) {
        return melde({FehlerKey::DATUM_BEREICH_FORMAT_FALSCH, FehlerNummer::BEREICH_UNGUELTIG});
    }
    if (!mitJahrespruefung()) {
        return FORMAL_GUELTIG;
    }
    const Befund befund = meta->istVZZahl() && getFormat() == JAHR_FORMAT
                              ? pruefeWirtschaftsjahr(anfang->year(), ende->year(), jahr)
                              : pruefeZeitraum(*anfang, *ende);
    return befund ? melde(*befund) : FORMAL_GUELTIG;
}

std::string FormatDefinitionDatumBereich::wandle(std::string_view wert, const DarstellungsOptionen& optionen,
                                                 bool richtung, const IDefdatenSteuernummer* /*defdaten*/) const {
    const std::string text(wert);
    return richtung == ZUR_ANZEIGE ? optionen.konvertiereDatumBereichZurAnzeige(text, getFormat(), bereichTrenner_)
                                   : optionen.konvertiereDatumBereich(text, getFormat(), bereichTrenner_);
}

}  // namespace mirdakrules_25_0

/*
 * Turns field texts, texts given by a rule and separate numbers into QIMDate values, and takes
 * quarters and differences from such values. A QIMDate is built here from a date and two flags:
 * the first says that its input is missing or may still change, the second that it must not count
 * for the check. The field getters read a cell first and parse only a present one; parsed results
 * pass through bekannt, cells without a usable date text through ohneWert. Dates built from
 * numbers inherit both flags from their parts through ausTeilen.
 */
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "rules/api/validierungs_modus.h"
#include "rules/formats/datum_texte.h"
#include "rules/formats/format_datum.h"
#include "rules/formats/teilbekanntes_datum.h"
#include "rules/meta/meta_funktionen.h"
#include "rules/runtime/bedingungs_operator_helper.h"

namespace mirdakrules_25_0 {
namespace {

using boost::gregorian::date;

QIMDate bekannt(const date& datum) {
    return {datum, false, false};
}

// A missing cell gives the flags true and false, an unusable one false and true. A present cell
// whose field lacks the expected date format also ends here and gets false and false, the same as
// bekannt(KEIN_DATUM).
QIMDate ohneWert(Zelle zelle) {
    return {KEIN_DATUM, zelle.fehlt(), !zelle.istVerwendbar()};
}

/// Every number outside the calendar stays outside it, and small enough to compute with.
int alsDatumsteil(const QIMRationalNumber& zahl) {
    // Keeps the century form of erstelleDatum inside a 32-bit int: at worst 10,000,000 * 100 +
    // 10,000,000 = 1,010,000,000. A bare cast of a larger number could wrap round to a plausible
    // day or year.
    constexpr std::int64_t GRENZE = 10'000'000;
    return static_cast<int>(std::clamp(zahl.getGanzzahl(), -GRENZE, GRENZE));
}

QIMDate ausTeilen(const date& datum, std::initializer_list<QIMRationalNumber> teile) {
    const bool mitNull = std::ranges::any_of(teile, [](const QIMRationalNumber& x) { return x.getGanzzahl() == 0; });
    // A single zero among the parts discards the date, but the flags still come from all parts, so
    // a result without a date can be marked as open.
    return {mitNull ? KEIN_DATUM : datum, std::ranges::any_of(teile, &QIMRationalNumber::kannSichAendern),
            std::ranges::any_of(teile, &QIMRationalNumber::nichtPruefungsrelevant)};
}

}  // namespace

QIMDate BedingungsOperatorHelper::getDatum(const Indizes& indizes, const FeldReferenz& feld) const {
    const Zelle zelle = lies(indizes, feld);
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(getFormatDefinition(feld.getName(), *meta_));
    if (!zelle.istVorhanden() || !format) {
        return ohneWert(zelle);
    }
    DatumMitFormat datum(zelle.getWertText(), format->getFormat());
    if (format->hatTeilbekannt()) {
        // The completion changes datum in place and so has to come before the parsing.
        TeilbekanntesDatum::ergaenzeFehlendeTeile(datum, BEREICH_ANFANG);
    }
    return bekannt(parseDatum(datum, meta_->getJahrFuerDatumsergaenzung()));
}

QIMDate BedingungsOperatorHelper::getDatumBereichAnfang(const IIdentifier& feld) const {
    return getBereichsgrenze(feld.getName(), leser_.lies(feld), true);
}

QIMDate BedingungsOperatorHelper::getDatumBereichEnde(const IIdentifier& feld) const {
    return getBereichsgrenze(feld.getName(), leser_.lies(feld), false);
}

// Takes a cell that is already read, so the overlap test can hand over the cells of its search.
QIMDate BedingungsOperatorHelper::getBereichsgrenze(const std::string& feldname, Zelle zelle, bool anfang) const {
    const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(getFormatDefinition(feldname, *meta_));
    if (!zelle.istVorhanden() || !format) {
        return ohneWert(zelle);
    }
    std::vector<std::string> haelften;
    teileDatumBereich(zelle.getWertText(), format->getBereichTrenner(), haelften);
    // If the text yields one part only, front and back are the same element and it serves as both
    // limits.
    DatumMitFormat datum(anfang ? haelften.front() : haelften.back(), format->getFormat());
    return bekannt(parseTeilbekanntesDatum(datum, Bereichsgrenze(anfang), meta_->getJahrFuerDatumsergaenzung()));
}

QIMDate BedingungsOperatorHelper::getTeilbekanntesDatum(const IIdentifier& feld, bool anfang,
                                                        std::string_view format) const {
    const Zelle zelle = leser_.lies(feld);
    if (!zelle.istVorhanden()) {
        return ohneWert(zelle);
    }
    try {
        DatumMitFormat datum(zelle.getWertText(), format);
        // Tested before the gaps are filled, because the filling works on the same object. An
        // unknown year is treated like an unusable cell, not like a missing one.
        if (TeilbekanntesDatum::istJahrUnbekannt(datum)) {
            return {KEIN_DATUM, false, true};
        }
        TeilbekanntesDatum::ergaenzeFehlendeTeile(datum, Bereichsgrenze(anfang));
        return bekannt(konvertiereOderKeinDatum(datum));
    } catch (const std::exception&) {
        // A failure while the text is read gives a known KEIN_DATUM with neither flag set.
        return bekannt(KEIN_DATUM);
    }
}

QIMDate BedingungsOperatorHelper::erstelleDatum(std::string_view text, std::string_view format) const {
    DatumMitFormat datum(text, format);
    // An empty text skips the parsing and counts as known, not as missing.
    return bekannt(text.empty() ? KEIN_DATUM : parseDatum(datum, meta_->getJahrFuerDatumsergaenzung()));
}

QIMDate BedingungsOperatorHelper::erstelleDatum(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                                                const QIMRationalNumber& jahr) {
    return ausTeilen(erzeugeDatum(alsDatumsteil(tag), alsDatumsteil(monat), alsDatumsteil(jahr)), {tag, monat, jahr});
}

QIMDate BedingungsOperatorHelper::erstelleDatum(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                                                const QIMRationalNumber& jahrhundert, const QIMRationalNumber& jahr) {
    // Century 20 and year 24 give 20 * 100 + 24 = 2024.
    const int vollesJahr = alsDatumsteil(jahrhundert) * 100 + alsDatumsteil(jahr);
    return ausTeilen(erzeugeDatum(alsDatumsteil(tag), alsDatumsteil(monat), vollesJahr),
                     {tag, monat, jahrhundert, jahr});
}

QIMDate BedingungsOperatorHelper::getAktuellesDatum() const {
    return bekannt(modus_->aktuellesDatum);
}

QIMDate BedingungsOperatorHelper::getDatumAusMetadaten() const {
    const date* start = meta_->getStartDatum();
    // A null start date becomes a known KEIN_DATUM.
    return bekannt(start ? *start : KEIN_DATUM);
}

QIMRationalNumber BedingungsOperatorHelper::getQuartal(const QIMDate& datum) {
    const QIMRationalNumber monat = getMonat(datum);
    // The integer division maps months 1 to 3 to 1, month 4 to (4 + 2) / 3 = 2 and month 12 to 4.
    // The quarter never falls as the month rises, so the bounds of the month carry over unchanged.
    return {(monat.getGanzzahl() + 2) / 3, monat.nichtPruefungsrelevant(), monat.kannGroesserWerden(),
            monat.kannKleinerWerden()};
}

QIMRationalNumber BedingungsOperatorHelper::differenzJahre(const QIMDate& a, const QIMDate& b) {
    return berechneDatumsDifferenz(a, b, DATUMSFELD_JAHR);
}

QIMRationalNumber BedingungsOperatorHelper::differenzMonate(const QIMDate& a, const QIMDate& b) {
    return berechneDatumsDifferenz(a, b, DATUMSFELD_MONAT);
}

QIMRationalNumber BedingungsOperatorHelper::differenzTage(const QIMDate& a, const QIMDate& b) {
    return berechneDatumsDifferenz(a, b, DATUMSFELD_TAG);
}

}  // namespace mirdakrules_25_0

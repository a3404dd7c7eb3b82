// What a field does with a single value outside a validation run, and its queries with parameters.

#include <algorithm>
#include <optional>

#include "rules/api/daten_impl.h"
#include "rules/api/ergebnis_facade.h"
#include "rules/api/logger.h"
#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/format_datum.h"
#include "rules/log/validation_logger.h"
#include "rules/meta/abfragen.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_feld.h"
#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

namespace {

constexpr std::string_view FINANZAMTS_TYPEN[] = {"Steuernummer", "Laenderkuerzel", "Bundesfinanzamtsnummer",
                                                 "Bundessteuernummer"};

/// Without information, the options of the internal form.
DarstellungsOptionen erzeugeDarstellungsOptionen(const MetaFeld& feld, const DarstellungsInformation* info = nullptr) {
    const DatenartBeschreibung& datenart = feld.getBesitzer().getBeschreibung();
    return {datenart.dezimaltrenner, info == nullptr ? DarstellungsInformation() : *info,
            datenart.vz == 0 ? ERSATZJAHR : datenart.vz};
}

/// The message of the value's formal error, if it has one that makes it unusable.
std::optional<std::string> findeFehler(const MetaFeld& feld, const IdentifierImpl& id, const std::string& wert,
                                       const DarstellungsOptionen* optionen, const IDefdatenSteuernummer* defdaten) {
    const IMetaDataValidierung* meta = feld.getBesitzer().getMetaDataValidierung();
    LoggerImpl stumm;
    ValidationLogger logger(&stumm);
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    const PruefKontext kontext(wert, &id, &ergebnis, false, optionen, defdaten, &logger, &daten, meta->istRondModus());
    if (feld.getFormatDefinition()->check(kontext, meta) != FORMAL_UNGUELTIG) {
        return std::nullopt;
    }
    return ergebnis.getEintraege().at(0).text;
}

/// Parameters: the value and, optionally, the tax-office data.
boost::any beantworteValidierung(const MetaFeld& feld, const std::vector<boost::any>& parameter) {
    if (parameter.empty()) {
        throw std::runtime_error(
            "Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung."_l9);
    }
    const auto& wert = boost::any_cast<const std::string&>(parameter[0]);
    const auto* defdaten = parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    if (defdaten == nullptr && brauchtFinanzamtsdaten(feld.getFeldtyp())) {
        return ValidType::UNGEPRUEFT;
    }
    const DarstellungsOptionen optionen = erzeugeDarstellungsOptionen(feld);
    if (findeFehler(feld, IdentifierImpl(feld.getPfadName(), 1, 1, 1), wert, &optionen, defdaten)) {
        throw std::runtime_error("Der Wert '" + wert + "' ist für das Feld '"_l9 + feld.getPfadName() +
                                 "' nicht gültig."_l9);
    }
    return true;
}

/// The length of the caller's word for yes or no, or of the field's own where the caller has none.
int getWortLaenge(const IFormatDefinition& format, const std::string& wort, std::string_view schluessel) {
    const std::string& gueltig =
        wort == NULL_WERT ? boost::any_cast<const std::string&>(format.getWert(schluessel)) : wort;
    return static_cast<int>(gueltig.size());
}

bool haengtLaengeVonDarstellungAb(FormatArt art) {
    return art == FormatArt::Ja || art == FormatArt::JaNein || art == FormatArt::Datum ||
           art == FormatArt::DatumBereich;
}

int getLaengeMitDarstellung(const IFormatDefinition& format, const DarstellungsOptionen& optionen, bool laengste) {
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(&format)) {
        return laengste ? optionen.getMaxLaengeDatumBereich(bereich->getFormat(), bereich->getBereichTrenner())
                        : optionen.getMinLaengeDatumBereich(bereich->getFormat(), bereich->getBereichTrenner());
    }
    if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(&format)) {
        return laengste ? optionen.getMaxLaengeDatum(datum->getFormat())
                        : optionen.getMinLaengeDatum(datum->getFormat());
    }
    const int wahr = getWortLaenge(format, optionen.getWertWahr(), KEY_WertWahr);
    if (format.getArt() == FormatArt::Ja) {
        return wahr;
    }
    const int falsch = getWortLaenge(format, optionen.getWertFalsch(), KEY_WertFalsch);
    return laengste ? std::max(wahr, falsch) : std::min(wahr, falsch);
}

/// Parameter: optionally, a DarstellungsInformation.
boost::any beantworteLaenge(const MetaFeld& feld, std::string_view schluessel,
                            const std::vector<boost::any>& parameter) {
    pruefeHoechstensEinParameter(parameter);
    const IFormatDefinition& format = *feld.getFormatDefinition();
    if (parameter.empty() || !haengtLaengeVonDarstellungAb(format.getArt())) {
        return feld.getWert(schluessel);
    }
    const auto& info = getEinzigenParameter<DarstellungsInformation>(parameter, "DarstellungsInformation");
    return getLaengeMitDarstellung(format, erzeugeDarstellungsOptionen(feld, &info), schluessel == KEY_MaxLaenge);
}

}  // namespace

bool brauchtFinanzamtsdaten(std::string_view feldtyp) {
    return std::ranges::find(FINANZAMTS_TYPEN, feldtyp) != std::end(FINANZAMTS_TYPEN);
}

boost::any MetaFeld::getWertParams(std::string_view schluessel, const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_WertZuordnung) {
        pruefeGenauEinParameter(parameter);
        return besitzer_->getWertZuordnung(getPfadName(), boost::any_cast<const std::string&>(parameter.front()));
    }
    if (schluessel == KEY_Validierung) {
        return beantworteValidierung(*this, parameter);
    }
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        return beantworteLaenge(*this, schluessel, parameter);
    }
    return getWert(schluessel);
}

std::string MetaFeld::validiere(const std::string& wert, const DarstellungsOptionen* optionen,
                                const IDefdatenSteuernummer* defdaten) const {
    return findeFehler(*this, IdentifierImpl(name_, 1, 1, OHNE_UNTERSACHBEREICH), wert, optionen, defdaten)
        .value_or("");
}

std::string MetaFeld::konvertiere(const std::string& wert, const DarstellungsInformation* info, bool zuDarstellung,
                                  const IDefdatenSteuernummer* defdaten) const {
    const DarstellungsOptionen optionen = erzeugeDarstellungsOptionen(*this, info);
    const DarstellungsOptionen intern = erzeugeDarstellungsOptionen(*this);
    const std::string text = replaceAll(wert, "\r\n", "\n");

    // A tax number is converted ahead of the check, so that the conversion's own error is the one the caller sees.
    std::string ergebnis;
    if (!zuDarstellung && getFeldtyp() == "Steuernummer") {
        ergebnis = format_->konvertiere(text, &optionen, NACH_INTERN, defdaten);
    }
    const std::string fehler = validiere(text, zuDarstellung ? &intern : &optionen, defdaten);
    if (!fehler.empty()) {
        throw FormalUngueltigException("Der Wert '" + text +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + fehler);
    }
    return ergebnis.empty() ? format_->konvertiere(text, &optionen, zuDarstellung, defdaten) : ergebnis;
}

}  // namespace mirdakrules_25_0

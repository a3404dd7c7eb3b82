/*
 * Turns the outcome of a rule into a finished message and hands it to the result. The other fuege
 * methods end in fuegeMeldungEin, which fills the placeholders in the text, picks the identifier
 * to report and records an error or a hint. ersetzePlatzhalter cuts the text at its dollar signs
 * and passes the placeholders to loesePlatzhalterAuf. The rule path, the rule kind and the setting
 * per Untersachbereich come from members, so setAktuelleRegel has to run before a rule reports.
 */
#include <algorithm>
#include <cstdint>

#include "rules/api/daten.h"
#include "rules/api/validierungs_modus.h"
#include "rules/formats/format_definition.h"
#include "rules/ids/feld_spezifikation.h"
#include "rules/meta/meta_funktionen.h"
#include "rules/runtime/bedingungs_operator_helper.h"
#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

// A number other than 1 or 2 gives the empty text, so the placeholder vanishes from the message.
std::string bezeichnePerson(int lfdNr) {
    switch (lfdNr) {
        case 1:
            return "steuerpflichtige Person/Ehemann/Lebenspartner(in) A";
        case 2:
            return "Ehefrau/Lebenspartner(in) B";
        default:
            return {};
    }
}

/// For "#+1" or "#-2". Never below 0.
std::string verschiebeZeile(int zeile, std::string_view platzhalter) {
    // Finds the first character behind the sign. With nothing behind it the position is npos, and
    // std::min keeps substr from throwing.
    const std::size_t anfang = platzhalter.find_first_not_of("+-", platzhalter.find_first_of("+-"));
    const std::string_view rest = platzhalter.substr(std::min(anfang, platzhalter.size()));
    const std::optional<std::int64_t> abstand = leseInt(rest.substr(0, rest.find_first_of("+-")));
    if (!abstand) {
        return {};
    }
    const bool zurueck = platzhalter.find('-') != std::string_view::npos;
    // The 64 bit distance widens the calculation beyond int. Row 5 with "#+1" gives 6, row 1 with
    // "#-2" gives 0 instead of -1.
    return std::to_string(std::max<std::int64_t>(0, zurueck ? zeile - *abstand : zeile + *abstand));
}

/// For the placeholders that begin with "#". One that makes no sense gives the empty text.
std::string beschreibeIndex(const std::vector<int>& indizes, std::string_view platzhalter) {
    if (indizes.empty()) {
        return {};
    }
    if (platzhalter == "#LfdNr.AnlageNBez") {
        return bezeichnePerson(indizes.front());
    }
    // Has to come before the plain number: "#-1" is caught here, so the level read below carries
    // no sign and needs only an upper bound.
    if (platzhalter.find_first_of("+-") != std::string_view::npos) {
        return verschiebeZeile(indizes.back(), platzhalter);
    }
    const std::optional<std::int32_t> ebene = leseInt(platzhalter.substr(1));
    // Levels count from 0: with the indices {2, 7}, "#1" gives 7 and "#2" gives the empty text.
    return ebene && *ebene < std::ssize(indizes) ? std::to_string(indizes[*ebene]) : std::string();
}

}  // namespace

void BedingungsOperatorHelper::fuegeFehlerEin(std::string_view feldId, const Indizes& indizes, std::string_view regelId,
                                              std::string_view text) {
    fuegeFehlerEin(feldId, indizes, regelId, WERT_FEHLER, text);
}

void BedingungsOperatorHelper::fuegeFehlerEin(std::string_view feldId, const Indizes& indizes, std::string_view regelId,
                                              int kategorie, std::string_view text) {
    fuegeMeldungEin(IdentifierImpl(feldId, indizes, false), regelId, kategorie, text);
}

void BedingungsOperatorHelper::fuegeMeldungEin(const IIdentifier& feld, std::string_view regelId, int kategorie,
                                               std::string_view text) {
    // Placeholders are resolved against the field as the rule passed it, not against the report
    // identifier, which may differ from it.
    const std::string meldung = ersetzePlatzhalter(feld, text);
    const IdentifierImpl bericht = getBerichtsIdentifier(feld);
    // Rule kind 0 records an error, any other kind a hint. The category has no say in this and is
    // only passed on.
    const bool istFehler = regelArt_ == 0;
    if (logger_->isDebugEnabled()) {
        logger_->debug(istFehler ? "Fuege Fehler ein" : "Fuege Hinweis ein");
    }
    const auto fuegeEin = istFehler ? &IErgebnis::fuegeFehlerEin : &IErgebnis::fuegeHinweisEin;
    (ergebnis_->*fuegeEin)(aktuelleRegel_, std::string(regelId), bericht.clone(), bericht.clone(), meldung, kategorie);
    logger_->regelAusgeloest(aktuelleRegel_, bericht, zustand_->getDaten());
}

void BedingungsOperatorHelper::fuegeAusnahmeEin(const IIdentifier& feld, std::string_view regelId,
                                                const std::exception& ausnahme) {
    fuegeMeldungEin(feld, regelId, WERT_FEHLER,
                    "Es trat ein Fehler beim Auswerten der Datenprüfung auf: "_l9 + std::string(ausnahme.what()));
}

// Pieces alternate between plain text and placeholder, beginning with plain text. "Zeile $#0$
// fehlt" falls into "Zeile ", "#0" and " fehlt". An empty placeholder, written "$$", gives one
// dollar sign.
std::string BedingungsOperatorHelper::ersetzePlatzhalter(const IIdentifier& feld, std::string_view text) const {
    std::string ergebnis;
    for (bool istPlatzhalter = false;; istPlatzhalter = !istPlatzhalter) {
        const std::string_view teil = text.substr(0, text.find('$'));
        if (istPlatzhalter) {
            ergebnis += teil.empty() ? "$" : loesePlatzhalterAuf(feld, trim(teil, " "));
        } else {
            ergebnis += teil;
        }
        // Equal sizes mean that no dollar sign was left. Otherwise teil is shorter than text, so
        // cutting off one character more stays in bounds.
        if (teil.size() == text.size()) {
            return ergebnis;
        }
        text.remove_prefix(teil.size() + 1);
    }
}

// A leading "#" asks for an index, the ending ".Wert" for a display value, and anything else for a
// field's name. The named field is built with the indices of feld.
std::string BedingungsOperatorHelper::loesePlatzhalterAuf(const IIdentifier& feld, std::string_view platzhalter) const {
    if (platzhalter.starts_with('#')) {
        return beschreibeIndex(feld.getIndizes(), platzhalter);
    }
    constexpr std::string_view WERT = ".Wert";
    const bool mitWert = platzhalter.ends_with(WERT);
    platzhalter.remove_suffix(mitWert ? WERT.size() : 0);
    const IdentifierImpl genannt = FeldSpezifikation(platzhalter, getVolleIndizes(feld)).erzeugeIdentifier();
    if (mitWert) {
        return getAnzeigeWert(genannt);
    }
    // The dollar signs stay: they mark the field's name for whoever shows the message.
    return '$' + zustand_->getDaten()->getFeldname(getBerichtsIdentifier(genannt)) + '$';
}

// Falls back to the description of the field's format if there is no display value, and to the
// empty text if there is no format either.
std::string BedingungsOperatorHelper::getAnzeigeWert(const IIdentifier& feld) const {
    if (const std::string_view wert = zustand_->getAnzeigeWert(feld); !wert.empty()) {
        return std::string(wert);
    }
    const IFormatDefinition* format = getFormatDefinition(feld.getName(), *meta_);
    return format ? format->beschreibung(meta_, &modus_->darstellungsInformation) : std::string();
}

IdentifierImpl BedingungsOperatorHelper::getBerichtsIdentifier(const IIdentifier& feld) const {
    IdentifierImpl bericht = zustand_->getBerichtsIdentifier(feld);
    // Unless the rule runs per Untersachbereich, the instance number of the given field replaces
    // the one that zustand_ supplied.
    if (!proUntersachbereich_) {
        bericht.setInstanznummer(feld.getInstanznummer());
    }
    return bericht;
}

}  // namespace mirdakrules_25_0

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
#include "rules/transfer/konvertierungsart.h"
#include "rules/transfer/wert_transformation.h"
#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

namespace {

// Compared by exact, case-sensitive match. For these types a query "Validierung" without
// tax-office data ends as UNGEPRUEFT, and `transformiere` does not ask the target field when the
// source field has one of them.
constexpr std::string_view FINANZAMTS_TYPEN[] = {"Steuernummer", "Laenderkuerzel", "Bundesfinanzamtsnummer",
                                                 "Bundessteuernummer"};

/// The message of the value's formal error, if it has one that makes it unusable.
std::optional<std::string> findeFehler(const MetaFeld& feld, const IdentifierImpl& id, const std::string& wert,
                                       const DarstellungsOptionen* optionen, const IDefdatenSteuernummer* defdaten) {
    const IMetaDataValidierung* meta = feld.getBesitzer().getMetaDataValidierung();
    // These locals are made for this one check, so no entry from an earlier value can show up in
    // the result. They must be declared before `kontext`, which is given their addresses.
    LoggerImpl stumm;
    ValidationLogger logger(&stumm);
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    const PruefKontext kontext(wert, &id, &ergebnis, false, optionen, defdaten, &logger, &daten, meta->istRondModus());
    // Only FORMAL_UNGUELTIG counts as an error; with every other outcome the caller is told that
    // there is none.
    if (feld.getFormatDefinition()->check(kontext, meta) != FORMAL_UNGUELTIG) {
        return std::nullopt;
    }
    // Relies on the check having recorded an entry whenever it reports FORMAL_UNGUELTIG; with an
    // empty list `at` throws std::out_of_range. The text is copied out before `ergebnis` goes out
    // of scope.
    return ergebnis.getEintraege().at(0).text;
}

/// Parameters: the value and, optionally, the tax-office data.
boost::any beantworteValidierung(const MetaFeld& feld, const std::vector<boost::any>& parameter) {
    // There are three outcomes: true for a valid value, UNGEPRUEFT for one that could not be
    // tested, and a std::runtime_error for an invalid one. `nimmtWertAn` depends on the refusal
    // being an exception of that type.
    if (parameter.empty()) {
        throw std::runtime_error(
            "Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung."_l9);
    }
    const auto& wert = boost::any_cast<const std::string&>(parameter[0]);
    // The cast matches the stored type exactly, so the caller must put in a `const
    // IDefdatenSteuernummer*`; a pointer to a derived class would throw boost::bad_any_cast. A
    // null pointer of the right type counts the same as leaving the parameter out.
    const auto* defdaten = parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    if (defdaten == nullptr && brauchtFinanzamtsdaten(feld.getFeldtyp())) {
        return ValidType::UNGEPRUEFT;
    }
    const DarstellungsOptionen& optionen = feld.getBesitzer().getInterneDarstellung();
    // Only the presence of an error matters here. Its text is dropped in favour of a message
    // naming the value and the field's path.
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

// The kinds of format whose length depends on how the caller presents values.
// `getLaengeMitDarstellung` must have a branch for each of them: a kind added here alone would be
// measured there as a pair of yes and no words.
bool haengtLaengeVonDarstellungAb(FormatArt art) {
    return art == FormatArt::Ja || art == FormatArt::JaNein || art == FormatArt::Datum ||
           art == FormatArt::DatumBereich;
}

// Date ranges and dates are recognised by their class and leave early; what remains is taken for
// Ja or JaNein.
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
    // This kind has no word for no, so its shortest and longest lengths are the same.
    if (format.getArt() == FormatArt::Ja) {
        return wahr;
    }
    const int falsch = getWortLaenge(format, optionen.getWertFalsch(), KEY_WertFalsch);
    // With words of 2 and 4 characters, the longest is 4 and the shortest 2.
    return laengste ? std::max(wahr, falsch) : std::min(wahr, falsch);
}

/// Parameter: optionally, a DarstellungsInformation.
boost::any beantworteLaenge(const MetaFeld& feld, std::string_view schluessel,
                            const std::vector<boost::any>& parameter) {
    pruefeHoechstensEinParameter(parameter);
    const IFormatDefinition& format = *feld.getFormatDefinition();
    // For a format of fixed length a given parameter is ignored, and its type is not looked at
    // either.
    if (parameter.empty() || !haengtLaengeVonDarstellungAb(format.getArt())) {
        return feld.getWert(schluessel);
    }
    const auto& info = getEinzigenParameter<DarstellungsInformation>(parameter, "DarstellungsInformation");
    return getLaengeMitDarstellung(format, feld.getBesitzer().erzeugeDarstellungsOptionen(&info),
                                   schluessel == KEY_MaxLaenge);
}

/// Parameters: the arguments of `transformiere`, with the target as a const IMetaFeld*.
std::string beantworteTransformation(const MetaFeld& feld, const std::vector<boost::any>& parameter) {
    using boost::any_cast;
    // `at` and `any_cast` report a missing or mistyped parameter with exceptions that do not
    // derive from std::runtime_error. That is why the first handler can pass on the errors of
    // `transformiere` unchanged while the second leads to the common message below. A null target
    // field reaches that message too, without an exception.
    try {
        if (const auto* zielFeld = any_cast<const IMetaFeld*>(parameter.at(1))) {
            return feld.transformiere(any_cast<const std::string&>(parameter.at(0)), *zielFeld,
                                      any_cast<const std::string&>(parameter.at(2)),
                                      any_cast<const std::string&>(parameter.at(3)), any_cast<bool>(parameter.at(4)));
        }
    } catch (const std::runtime_error&) {
        throw;
    } catch (const std::exception&) {
        // A parameter is missing or of another type.
    }
    throw std::runtime_error(
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] beinhalten.");
}

/// It is the source's type that decides whether the target is asked.
bool pruefeZielwert(const MetaFeld& quellFeld, const std::string& wert, const IMetaFeld& zielFeld) {
    // The target is asked without tax-office data. A target that would need them therefore answers
    // UNGEPRUEFT, which `nimmtWertAn` takes as acceptance.
    return brauchtFinanzamtsdaten(quellFeld.getFeldtyp()) || nimmtWertAn(zielFeld, wert, nullptr);
}

}  // namespace

// Every answer that is not an exception counts as acceptance, UNGEPRUEFT included. Exceptions
// other than std::runtime_error, such as a failed `any_cast`, are passed on to the caller.
bool nimmtWertAn(const IMetaFeld& feld, const std::string& wert, const IDefdatenSteuernummer* defdaten) {
    try {
        // `defdaten` keeps its pointer type inside the boost::any even when it is null, as the
        // cast in `beantworteValidierung` requires. A literal nullptr would be stored as another
        // type and make that cast throw.
        feld.getWertParams(KEY_Validierung, {wert, defdaten});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool brauchtFinanzamtsdaten(std::string_view feldtyp) {
    return std::ranges::find(FINANZAMTS_TYPEN, feldtyp) != std::end(FINANZAMTS_TYPEN);
}

// Answers the keys that make use of parameters; for any other key the parameters are dropped
// without a check.
boost::any MetaFeld::getWertParams(std::string_view schluessel, const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_WertZuordnung) {
        // The count is checked first because `front` must not be called on an empty list.
        pruefeGenauEinParameter(parameter);
        return besitzer_->getWertZuordnung(getPfadName(), boost::any_cast<const std::string&>(parameter.front()));
    }
    if (schluessel == KEY_Validierung) {
        return beantworteValidierung(*this, parameter);
    }
    if (schluessel == KEY_WertTransformation) {
        return beantworteTransformation(*this, parameter);
    }
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        return beantworteLaenge(*this, schluessel, parameter);
    }
    return getWert(schluessel);
}

// Unlike the query "Validierung", this runs the check even when a tax-office type comes without
// `defdaten`, and it returns the error text instead of throwing.
std::string MetaFeld::validiere(const std::string& wert, const DarstellungsOptionen* optionen,
                                const IDefdatenSteuernummer* defdaten) const {
    return findeFehler(*this, IdentifierImpl(name_, 1, 1, OHNE_UNTERSACHBEREICH), wert, optionen, defdaten)
        .value_or("");
}

std::string MetaFeld::konvertiere(const std::string& wert, const DarstellungsInformation* info, bool zuDarstellung,
                                  const IDefdatenSteuernummer* defdaten) const {
    const DarstellungsOptionen optionen = besitzer_->erzeugeDarstellungsOptionen(info);
    const DarstellungsOptionen& intern = besitzer_->getInterneDarstellung();
    // Line breaks are unified before both the check and the conversion, so an error message also
    // quotes the unified text.
    const std::string text = replaceAll(wert, "\r\n", "\n");

    // A tax number is converted ahead of the check, so that the conversion's own error is the one the caller sees.
    std::string ergebnis;
    if (!zuDarstellung && getFeldtyp() == "Steuernummer") {
        ergebnis = format_->konvertiere(text, &optionen, NACH_INTERN, defdaten);
    }
    // The value is checked in the form it arrives in: the internal one on the way to a
    // presentation, the caller's on the way back.
    const std::string fehler = validiere(text, zuDarstellung ? &intern : &optionen, defdaten);
    if (!fehler.empty()) {
        throw FormalUngueltigException("Der Wert '" + text +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + fehler);
    }
    // `ergebnis` is filled already only for a tax number on its way to the internal form. All
    // other values are converted here, after they have passed the check.
    return ergebnis.empty() ? format_->konvertiere(text, &optionen, zuDarstellung, defdaten) : ergebnis;
}

std::string MetaFeld::transformiere(const std::string& wert, const IMetaFeld& zielFeld,
                                    std::string_view konvertierungsart, const std::string& parameter, bool flag) const {
    const WertTransformation& transformation = getWertTransformation(getFeldtyp());
    // This stands outside the try block, so an error from parsing the kind of conversion reaches
    // the caller as it was thrown.
    const TypisierterWert anweisung(parseKonvertierungsart(konvertierungsart), parameter, flag);
    // A function, so that the target's path is queried only when an error message needs it.
    const auto zielPfad = [&] { return boost::any_cast<std::string>(zielFeld.getWert(KEY_PfadName)); };

    std::string ergebnis;
    try {
        // Any standard exception from the conversion is replaced by one that names the value and
        // both fields; the text of the original is lost.
        ergebnis = transformation.konvertiere(wert, anweisung, *this, zielFeld);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + wert + "' kann nicht vom Quellfeld '" + getPfadName() +
                                 "' ins Zielfeld '" + zielPfad() + "' transformiert werden.");
    }
    // An empty result is refused before the target is asked, even if the target would accept an
    // empty value.
    if (ergebnis.empty() || !pruefeZielwert(*this, ergebnis, zielFeld)) {
        throw std::runtime_error("Der Wert '" + ergebnis + "' ist für das Zielfeld '"_l9 + zielPfad() +
                                 "' nicht gültig."_l9);
    }
    return ergebnis;
}

}  // namespace mirdakrules_25_0

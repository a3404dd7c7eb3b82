/*
 * Runs the formal pass and then, if the mode and the errors found allow it, the rules, either over
 * all data or for chosen fields. Both entry points first put the data and the application
 * conditions into zustand_, which links the two phases: the formal pass fills it, and the rules
 * get it through a BedingungsOperatorHelper. The partial route also turns the requested fields
 * into known identifiers, renumbers their sub-areas and derives the patterns for the rules.
 * Counters in the local FormalePruefung help to decide whether rules run and whether the run
 * counts as partial.
 */
#include "rules/run/check_command.h"

#include "rules/run/formale_pruefung.h"
#include "rules/runtime/bedingungs_operator_helper.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

/// Whether the identifiers leave out some of the sub-areas that the forms permit.
bool bestimmeTeilpruefung(const std::set<IdentifierImpl>& relevante, int groessteUsbObergrenze) {
    std::set<int> untersachbereiche;
    for (const IdentifierImpl& id : relevante) {
        untersachbereiche.insert(id.getInstanznummer());
    }
    // A 0 stands for any sub-area, so nothing is left out then. Otherwise the distinct numbers are
    // counted against the limit: with a limit of 3, the areas 1 and 3 make a partial check, while
    // 1, 2 and 3 do not.
    return !untersachbereiche.contains(0) && std::ssize(untersachbereiche) != groessteUsbObergrenze;
}

/// One pattern per field, with a 0 wherever its identifiers differ: (1, 2) and (1, 3) give (1, 0).
std::map<std::string, IdentifierImpl> bildeTeilpruefungsMuster(const std::set<IdentifierImpl>& relevante) {
    std::map<std::string, IdentifierImpl> musterJeFeld;
    for (const IdentifierImpl& id : relevante) {
        // The first identifier of a name becomes the pattern as it is; later ones can only turn
        // further indices into 0.
        IdentifierImpl& muster = musterJeFeld.try_emplace(id.getName(), id).first->second;
        std::vector<int> indizes = muster.getIndizes();
        for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
            // Needs the same number of indices in all identifiers of a name.
            // ermittleRelevanteIdentifier sees to that by admitting only those with the count that
            // the field demands.
            if (indizes[ebene] != id.getIndizes()[ebene]) {
                indizes[ebene] = 0;
            }
        }
        muster.setIndizes(indizes);
    }
    return musterJeFeld;
}

}  // namespace

// Both modus and meta are dereferenced here and must not be null. The rules are held as a bare
// pointer, so they have to stay alive until the run ends.
CheckCommand::CheckCommand(IValidatorIntern* regeln, const ValidierungsModus* modus, const IMetaDataValidierung* meta,
                           ILogger* logger)
    : regeln_(regeln),
      modus_(*modus),
      darstellungsOptionen_(meta->getDezimalTrenner(), modus->darstellungsInformation,
                            meta->getJahrFuerDatumsergaenzung()),
      logger_(logger),
      zustand_(meta) {}

void CheckCommand::checkAll(IDaten* daten, const ApplikationsBedingungen& applikationsBedingungen,
                            IErgebnis* ergebnis) {
    const Zeitstempel start = logger_.getZeitstempel();
    // Must come before the validation, because the constructor of FormalePruefung binds a
    // reference to the data that the state holds.
    zustand_.setDaten(daten);
    zustand_.setApplikationsBedingungen(applikationsBedingungen);
    validiereAlles(*ergebnis);
    logger_.logDauer("Die Validierung der neuen Schnittstelle benötigt "_l9, start);
}

void CheckCommand::check(IDaten* daten, const IdentifierMenge& felder,
                         const ApplikationsBedingungen& applikationsBedingungen, IErgebnis* ergebnis) {
    const Zeitstempel start = logger_.getZeitstempel();
    zustand_.setDaten(daten);
    zustand_.setApplikationsBedingungen(applikationsBedingungen);
    validiereTeilweise(felder, *ergebnis);
    logger_.logDauer("Die Teilvalidierung der neuen Schnittstelle benötigt "_l9, start);
}

void CheckCommand::validiereAlles(IErgebnis& ergebnis) {
    FormalePruefung formal(zustand_, ergebnis, modus_, darstellungsOptionen_, logger_);
    formal.pruefeFormal({});
    if (!sollenRegelnLaufen(formal, ergebnis)) {
        return;
    }
    BedingungsOperatorHelper laufzeit(&ergebnis, &zustand_, &logger_, &modus_, zustand_.getMeta());
    logger_.info("Starte alleRegeln");
    regeln_->runRules(&laufzeit, &modus_);
}

void CheckCommand::validiereTeilweise(const IdentifierMenge& felder, IErgebnis& ergebnis) {
    zustand_.setTeilpruefungsFelder(felder);
    FormalePruefung formal(zustand_, ergebnis, modus_, darstellungsOptionen_, logger_);
    // Has to precede the formal pass: fields marked as unknown here are reported at the end of
    // pruefeFormal together with unknown ones from the data.
    const std::set<IdentifierImpl> relevante = formal.ermittleRelevanteIdentifier(felder);
    formal.pruefeFormal(relevante);
    if (logger_.isInfoEnabled()) {
        logger_.info("Ende der formalen Überprüfung für relevante Felder - "_l9 +
                     std::to_string(ergebnis.getAnzahl(WERT_FEHLER)) + " Fehler gefunden.");
    }
    if (!sollenRegelnLaufen(formal, ergebnis)) {
        return;
    }
    const std::set<IdentifierImpl> umnummeriert = zustand_.getUsbRegister().nummeriereUm(relevante);
    // The limit is complete only now, since pruefeFormal raises it while it walks the data. State
    // and patterns both get the renumbered identifiers, so that they agree.
    setzeRelevanteIdentifier(umnummeriert, formal.getGroessteUsbObergrenze());
    BedingungsOperatorHelper laufzeit(&ergebnis, &zustand_, &logger_, &modus_, zustand_.getMeta());
    laufzeit.setzeIndexFilter();
    regeln_->partialCheck(&laufzeit, &modus_, bildeTeilpruefungsMuster(umnummeriert));
}

// Only the two modes named here can hold the rules back; in others they run whatever the formal
// pass found. Tolerated values are set off against the errors: with 3 tolerated, 3 errors in the
// sink let the rules run and 4 stop them.
bool CheckCommand::sollenRegelnLaufen(const FormalePruefung& formal, IErgebnis& ergebnis) const {
    if (modus_.pruefungsart == pruefungsart::NUR_FORMAL) {
        logInfo("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        return false;
    }
    // Value errors that were in the sink before the run count as well.
    if (modus_.pruefungsart == pruefungsart::GESAMT_MIT_ABBRUCH &&
        ergebnis.getAnzahl(WERT_FEHLER) > formal.getAnzahlTolerierterBefunde()) {
        logInfo("Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"_l9);
        return false;
    }
    return true;
}

void CheckCommand::setzeRelevanteIdentifier(const std::set<IdentifierImpl>& relevante, int groessteUsbObergrenze) {
    zustand_.setRelevanteIdentifier(relevante);
    // A negative limit means that no field in the data lies in a sub-area, so there is none to
    // leave out.
    zustand_.setTeilpruefung(groessteUsbObergrenze >= 0 && bestimmeTeilpruefung(relevante, groessteUsbObergrenze));
    for (const IdentifierImpl& id : relevante) {
        zustand_.merkeTeilpruefungsFeld(id);
    }
}

void CheckCommand::logInfo(const char* text) const {
    if (logger_.isInfoEnabled()) {
        logger_.info(text);
    }
}

}  // namespace mirdakrules_25_0

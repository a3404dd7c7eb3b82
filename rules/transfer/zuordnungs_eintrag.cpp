/*
 * Carries the values of chosen repetitions from source fields to target fields. `bereiteVor` first
 * drops the numbers that have no source values. `expandiere` then plans the results of one source
 * group, combines the source values of each, converts the combined value for each target and hands
 * the result to the collection. The lowest number given to `expandiere` has to be taken after
 * `bereiteVor`, or fields that do not repeat could lose their value, because no entry begins with
 * that number any more.
 */
#include "rules/transfer/zuordnungs_eintrag.h"

#include <algorithm>
#include <limits>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>

#include "rules/meta/quellwerte.h"
#include "rules/transfer/zahl_texte.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

namespace {

/// In a target: the next free repetition.
constexpr int PLATZHALTER = -1;

/// Adds the repetitions at which the group's fields have values. Those in sub-areas count too, though no group reads
/// them.
void sammleNummern(const QuellGruppe& gruppe, const WerteJeIdentifier& quellwerte, std::set<int>& nummern) {
    for (const IdentifierImpl& feld : gruppe.felder) {
        // Without indices and with the smallest instance number, this identifier sorts before all
        // others of its name, so the search lands on the first value of the field. The loop relies
        // on the map being ordered by name first, which keeps the values of one field together.
        const IdentifierImpl vorAllen(feld.getName(), Indizes(), std::numeric_limits<int>::min());
        for (auto wert = quellwerte.lower_bound(vorAllen);
             wert != quellwerte.end() && wert->first.getName() == feld.getName(); ++wert) {
            const std::vector<int>& indizes = wert->first.getIndizes();
            // At position 1, the indices {1, 3} add the number 3, while {3} alone throws. The
            // value's own indices are tested because they need not be as many as those of the
            // definition's field.
            if (gruppe.wiederholungsPosition >= indizes.size()) {
                throw std::runtime_error("Ein Wert des Feldes " + feld.getName() + " hat zu wenige Indizes.");
            }
            // A null value counts as well, as only the identifier is read; `kombiniere` leaves
            // such values out later.
            nummern.insert(indizes[gruppe.wiederholungsPosition]);
        }
    }
}

/// The group's fields at each of the repetitions.
IdentifierListe instanziiere(const QuellGruppe& gruppe, std::span<const int> nummern) {
    IdentifierListe felder;
    // Fields A and B at the numbers 2 and 3 give A2, B2, A3, B3. Each is a copy, so the
    // definition's fields keep their own indices.
    for (const int nummer : nummern) {
        for (const IdentifierImpl& feld : gruppe.felder) {
            std::vector<int> indizes = feld.getIndizes();
            indizes[gruppe.wiederholungsPosition] = nummer;
            felder.emplace_back(feld).setIndizes(indizes);
        }
    }
    return felder;
}

/// Only a field's first placeholder is replaced.
IdentifierListe ersetzePlatzhalter(IdentifierListe felder, int nummer) {
    // The list is the caller's copy. With the free number 4, {1, -1} becomes {1, 4}, and a field
    // without a placeholder stays as it is.
    for (IdentifierImpl& feld : felder) {
        std::vector<int> indizes = feld.getIndizes();
        if (const auto platzhalter = std::ranges::find(indizes, PLATZHALTER); platzhalter != indizes.end()) {
            *platzhalter = nummer;
            feld.setIndizes(indizes);
        }
    }
    return felder;
}

/// A result that is yet to be made.
struct Vorhaben {
    // The group under which the result is filed. It does not set the index of a target field.
    int nummer;
    IdentifierListe quelleinheit;
    // When false, the result still names its source fields, but its combined value is empty.
    bool mitWert = true;
};

/// What the group's kind of repetition makes of the numbers, of which there is at least one.
std::vector<Vorhaben> verteile(const QuellGruppe& gruppe, std::span<const int> nummern, int kleinsteNummer,
                               bool wertFuerAlleGruppen) {
    // The first in the list's order. Nothing is sorted here, so the order in which the source gave
    // the numbers matters.
    const int erste = nummern.front();
    std::vector<Vorhaben> vorhaben;
    switch (gruppe.wiederholungsart) {
        case wiederholungsart::ERSTE:
            vorhaben.push_back({erste, instanziiere(gruppe, nummern.first(1))});
            break;
        case wiederholungsart::JEDE:
            for (const int& nummer : nummern) {
                vorhaben.push_back({nummer, instanziiere(gruppe, {&nummer, 1})});
            }
            break;
        case wiederholungsart::GEMEINSAM:
            // Take one entry with the numbers {1, 3} and another with {2}, so that the lowest is
            // 1. The value goes to the result under 1, and those under 3 and 2 stay without one.
            // With `wertFuerAlleGruppen` all three get it.
            vorhaben.push_back({erste, gruppe.felder, wertFuerAlleGruppen || erste == kleinsteNummer});
            for (const int nummer : nummern) {
                if (nummer != erste) {
                    vorhaben.push_back({nummer, gruppe.felder, wertFuerAlleGruppen});
                }
            }
            break;
        case wiederholungsart::EINMAL:
            // With the same two entries, the one that begins with 1 makes the single result and
            // the one that begins with 2 makes none.
            if (erste == kleinsteNummer) {
                vorhaben.push_back({erste, gruppe.felder});
            }
            break;
        case wiederholungsart::SUMME:
            // The numbers 2, 3 and 5 give one result under 2 that names the fields of all three
            // repetitions.
            vorhaben.push_back({erste, instanziiere(gruppe, nummern)});
            break;
        default:
            // The definition does not check the kind when it is built, so an unknown one shows up
            // only here, during an execution.
            throw std::runtime_error("Unbekannte Wiederholungsart " + std::to_string(gruppe.wiederholungsart));
    }
    return vorhaben;
}

}  // namespace

// Fetching the source metadata here makes a definition without them throw before any value is
// read. The numbers are the entry's own copy, because `bereiteVor` shortens them.
ZuordnungsEintrag::ZuordnungsEintrag(const ZuordnungsDefinition& definition,
                                     const ZuordnungsDefinition::Variante& zielListen, std::vector<int> gruppenNummern,
                                     int naechsteFreieNummer)
    : definition_(&definition),
      quellMeta_(&definition.getQuellMeta()),
      zielListen_(&zielListen),
      gruppenNummern_(std::move(gruppenNummern)),
      naechsteFreieNummer_(naechsteFreieNummer) {}

void ZuordnungsEintrag::bereiteVor(const WerteJeIdentifier& quellwerte) {
    std::set<int> belegte;
    // A group that reads one repetition only has a say when no other has values.
    std::set<int> ersatzweise;
    for (std::size_t i = 0; i < zielListen_->size(); ++i) {
        const QuellGruppe& gruppe = definition_->getQuellGruppen()[i];
        // A group without targets makes no results, so its values must not keep a number alive.
        if (!(*zielListen_)[i].ziele.empty()) {
            sammleNummern(gruppe, quellwerte,
                          gruppe.wiederholungsart == wiederholungsart::ERSTE ? ersatzweise : belegte);
        }
    }
    if (belegte.empty() && !ersatzweise.empty()) {
        // Only the lowest number is taken over. If the values of such groups stand at 2 and 4 and
        // no other group has values, 2 is the only number that can remain.
        belegte.insert(*ersatzweise.begin());
    }
    // The remaining numbers keep their order, on which the choice of the first repetition rests.
    // The list may become empty.
    std::erase_if(gruppenNummern_, [&](int nummer) { return !belegte.contains(nummer); });
}

void ZuordnungsEintrag::expandiere(std::size_t gruppenIndex, const WerteJeIdentifier& quellwerte,
                                   ZuordnungsGruppen& ergebnisse, int kleinsteNummer) const {
    // An index that is too large throws here. The access to the source groups below needs no check
    // of its own, as a variant has exactly one list for each group.
    const ZuordnungsZielListe& liste = zielListen_->at(gruppenIndex);
    // The test for numbers also protects `verteile`, which reads the first number without asking
    // whether there is one.
    if (liste.ziele.empty() || gruppenNummern_.empty()) {
        return;
    }
    const QuellGruppe& gruppe = definition_->getQuellGruppen()[gruppenIndex];
    // The number of fields in the definition decides, not the number of values found: two fields
    // of which one has a value still count as joined. The kind SUMME takes precedence over both.
    Kombination kombination = gruppe.felder.size() > 1 ? Kombination::VERKETTUNG : Kombination::ERSTER_WERT;
    if (gruppe.wiederholungsart == wiederholungsart::SUMME) {
        kombination = Kombination::SUMME;
    }

    // Takes the place of the source fields when a result gets no value: nothing is looked up, so
    // the combined value is empty.
    const IdentifierListe keineFelder;
    for (Vorhaben& vorhaben :
         verteile(gruppe, gruppenNummern_, kleinsteNummer, definition_->hatWertFuerAlleGruppen())) {
        // Must be finished before the next statement, which moves the source fields away that are
        // read here.
        std::vector<Zielwert> zieleinheit =
            bildeZieleinheit(vorhaben.mitWert ? vorhaben.quelleinheit : keineFelder, liste, quellwerte, kombination);
        ergebnisse.fuegeEin(std::make_unique<MetaZuordnung>(std::move(vorhaben.quelleinheit), std::move(zieleinheit),
                                                            liste.benutzerEntscheidet, vorhaben.nummer));
    }
}

std::vector<Zielwert> ZuordnungsEintrag::bildeZieleinheit(const IdentifierListe& quelleinheit,
                                                          const ZuordnungsZielListe& liste,
                                                          const WerteJeIdentifier& quellwerte,
                                                          Kombination kombination) const {
    const std::string wert = kombiniere(quellwerte, quelleinheit, kombination);
    // Joined values are in no field's notation.
    const bool nurKuerzen = kombination == Kombination::VERKETTUNG;
    std::vector<Zielwert> zieleinheit;
    for (const ZuordnungsZiel& ziel : liste.ziele) {
        std::string zielwert =
            ziel.konvertiereWert(quelleinheit, *quellMeta_, definition_->getZielMeta(), wert, nurKuerzen);
        // All targets of the entry get the same free number, so their placeholders meet in one
        // repetition.
        zieleinheit.push_back({ersetzePlatzhalter(ziel.getZielFelder(), naechsteFreieNummer_), std::move(zielwert)});
    }
    return zieleinheit;
}

std::string ZuordnungsEintrag::kombiniere(const WerteJeIdentifier& quellwerte, const IdentifierListe& quelleinheit,
                                          Kombination kombination) const {
    std::vector<std::string> werte;
    for (const IdentifierImpl& feld : quelleinheit) {
        // Missing and null values are skipped. The values "A", null and "B" are joined from "A"
        // and "B" alone, and the first value means the first that is there.
        if (const auto wert = quellwerte.find(feld); wert != quellwerte.end() && !isNull(wert->second)) {
            werte.push_back(wert->second);
        }
    }
    // Guards both calls of `front` below: where a value was found, there is also a source field.
    if (werte.empty()) {
        return "";
    }
    if (kombination == Kombination::SUMME) {
        // The metadata of the first field serve for the whole sum, whichever fields the values
        // come from.
        return summiereWerte(getMetaFeld(quelleinheit.front().getName(), *quellMeta_), werte);
    }
    return kombination == Kombination::VERKETTUNG ? joinChar(werte, ' ') : werte.front();
}

}  // namespace mirdakrules_25_0

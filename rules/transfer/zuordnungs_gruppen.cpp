/*
 * Owns the results of a running mapping, ordered by group number, until they are handed over. Sums
 * can be merged across groups, and groups without a value can be dropped. Merging takes results
 * out of later groups, so only a dropping step that comes after it also catches groups left
 * without a value. Handing over leaves the collection empty.
 */
#include "rules/transfer/zuordnungs_gruppen.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "rules/meta/quellwerte.h"
#include "rules/transfer/zahl_texte.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

namespace {

using Summanden = std::vector<std::multimap<int, std::unique_ptr<MetaZuordnung>>::iterator>;

// Only the first source field counts. A result made from the fields A and B stems from A here, and
// one without source fields stems from none.
bool stammtVon(const MetaZuordnung& ergebnis, const std::string& quellfeld) {
    const IdentifierListe& quelleinheit = ergebnis.getQuelleinheit();
    return !quelleinheit.empty() && quelleinheit.front().getName() == quellfeld;
}

/// Null for a result with several targets or none.
const IdentifierImpl* findeEinzigesZiel(const MetaZuordnung& ergebnis) {
    const std::vector<Zielwert>& ziele = ergebnis.getZieleinheit();
    // A single target can itself list several fields, of which the first then stands for it. The
    // pointer leads into the result and is valid only as long as that lives.
    return ziele.size() == 1 && !ziele.front().felder.empty() ? &ziele.front().felder.front() : nullptr;
}

bool hatWert(const MetaZuordnung& ergebnis) {
    return std::ranges::any_of(ergebnis.getZieleinheit(), [](const Zielwert& ziel) { return !isNull(ziel.wert); });
}

/// The largest index stands for the repetition, since the others are 1 as a rule.
int getWiederholung(const IdentifierImpl& feld) {
    // Starting at 1 gives a field without indices the repetition 1. The indices {1, 4, 1} give 4.
    int groesster = 1;
    for (const int index : feld.getIndizes()) {
        groesster = std::max(groesster, index);
    }
    return groesster;
}

/// The first source field of each repetition, in ascending order.
IdentifierListe vereinigeQuelleinheiten(const Summanden& summanden) {
    std::map<int, const IdentifierImpl*> jeWiederholung;
    for (const auto& summand : summanden) {
        for (const IdentifierImpl& feld : summand->second->getQuelleinheit()) {
            // An entry that exists is kept, so if A and B both stand at repetition 1, only A is
            // named. The pointers lead into the summands, which must live until the fields are
            // copied below.
            jeWiederholung.try_emplace(getWiederholung(feld), &feld);
        }
    }
    IdentifierListe quelleinheit;
    for (const auto& [wiederholung, feld] : jeWiederholung) {
        quelleinheit.push_back(*feld);
    }
    return quelleinheit;
}

std::unique_ptr<MetaZuordnung> bildeSumme(const Summanden& summanden, const IMetaFeld& zielfeld) {
    std::vector<std::string> werte;
    for (const auto& summand : summanden) {
        // Each summand has exactly one target, as `fasseSummenZusammen` collects no others.
        werte.push_back(summand->second->getZieleinheit().front().wert);
    }
    const MetaZuordnung& erster = *summanden.front()->second;
    const Zielwert summe{{*findeEinzigesZiel(erster)}, summiereWerte(zielfeld, werte)};
    // Called for its exception only. It comes before any summand of this target field is replaced
    // or erased, so a rejected sum leaves them as they were.
    zielfeld.getWertParams(KEY_Validierung, {summe.wert});
    // The sum is not left to the user to decide, whatever held for its summands. It keeps the
    // group of the first, which is the lowest.
    return std::make_unique<MetaZuordnung>(vereinigeQuelleinheiten(summanden), std::vector{summe}, false,
                                           erster.getGruppe());
}

}  // namespace

void ZuordnungsGruppen::fuegeEin(std::unique_ptr<MetaZuordnung> ergebnis) {
    const int gruppe = ergebnis->getGruppe();
    // A multimap puts an element behind those with the same key, which keeps the order of making
    // within a group.
    ergebnisse_.emplace(gruppe, std::move(ergebnis));
}

void ZuordnungsGruppen::fasseSummenZusammen(const std::string& quellfeld) {
    std::map<std::string, Summanden> jeZielfeld;
    for (auto ergebnis = ergebnisse_.begin(); ergebnis != ergebnisse_.end(); ++ergebnis) {
        const IdentifierImpl* ziel = findeEinzigesZiel(*ergebnis->second);
        if (ziel != nullptr && stammtVon(*ergebnis->second, quellfeld)) {
            // The name alone is the key, so results for different repetitions of one target field
            // are added up too.
            jeZielfeld[ziel->getName()].push_back(ergebnis);
        }
    }
    for (const auto& [zielfeld, summanden] : jeZielfeld) {
        // The values 5, 7 and 8 in the groups 1, 2 and 3 become 20 in group 1, and the other two
        // results go. A lone result stays untouched and is not validated here.
        if (summanden.size() > 1) {
            // The sum is complete before the assignment destroys the first summand. Erasing from a
            // multimap leaves the iterators to other elements valid, so the rest can go one by
            // one.
            summanden.front()->second = bildeSumme(summanden, getMetaFeld(zielfeld, *zielMeta_));
            std::for_each(summanden.begin() + 1, summanden.end(), [this](auto summand) { ergebnisse_.erase(summand); });
        }
    }
}

void ZuordnungsGruppen::entferneLeereGruppen() {
    // Two passes are needed, since the value of a group may come after its empty results. A group
    // that stays keeps those empty results too.
    std::set<int> mitWert;
    for (const auto& [gruppe, ergebnis] : ergebnisse_) {
        if (hatWert(*ergebnis)) {
            mitWert.insert(gruppe);
        }
    }
    std::erase_if(ergebnisse_, [&](const auto& ergebnis) { return !mitWert.contains(ergebnis.first); });
}

void ZuordnungsGruppen::sammle(Zuordnungen& liste) {
    for (auto& [gruppe, ergebnis] : ergebnisse_) {
        liste.push_back(std::move(ergebnis));
    }
    // Moving leaves null pointers behind, which the other methods would dereference.
    ergebnisse_.clear();
}

}  // namespace mirdakrules_25_0

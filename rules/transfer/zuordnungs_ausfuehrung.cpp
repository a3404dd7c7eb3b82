/*
 * Runs a mapping in fixed steps: it prepares the entries, expands them into common target groups,
 * merges sums, drops empty groups and collects the results.
 */
#include "rules/transfer/zuordnungs_ausfuehrung.h"

#include <algorithm>
#include <limits>

namespace mirdakrules_25_0 {

void ZuordnungsAusfuehrung::fuehreAus(const WerteJeIdentifier& quellwerte, Zuordnungen& ergebnisse) {
    // Keeps this value if no entry has a group number. The loop must finish before the first
    // expansion, since every entry is expanded with the same smallest number.
    int kleinsteNummer = std::numeric_limits<int>::max();
    for (ZuordnungsEintrag& eintrag : eintraege_) {
        eintrag.bereiteVor(quellwerte);
        if (!eintrag.getGruppenNummern().empty()) {
            kleinsteNummer = std::min(kleinsteNummer, eintrag.getGruppenNummern().front());
        }
    }

    const std::vector<QuellGruppe>& quellGruppen = definition_->getQuellGruppen();
    // Shared by all entries, so that sums from different variants can be merged below.
    ZuordnungsGruppen gruppen(definition_->getZielMeta());
    for (const ZuordnungsEintrag& eintrag : eintraege_) {
        for (std::size_t i = 0; i < quellGruppen.size(); ++i) {
            eintrag.expandiere(i, quellwerte, gruppen, kleinsteNummer);
        }
    }

    // Each variant has summed its own repetitions only.
    for (const QuellGruppe& gruppe : quellGruppen) {
        if (gruppe.wiederholungsart == wiederholungsart::SUMME) {
            gruppen.fasseSummenZusammen(gruppe.felder.front().getName());
        }
    }
    gruppen.entferneLeereGruppen();
    // The results are touched only here, after the other steps have succeeded.
    gruppen.sammle(ergebnisse);
}

}  // namespace mirdakrules_25_0

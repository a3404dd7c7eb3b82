#pragma once

// One chosen variant of a mapping, with the repetitions of the source that go to it. It turns source values into
// results, each under the number of the repetition that it stems from.

#include <cstddef>
#include <string>
#include <vector>

#include "rules/transfer/zuordnungs_definition.h"
#include "rules/transfer/zuordnungs_gruppen.h"

namespace mirdakrules_25_0 {

class ZuordnungsEintrag {
public:
    /// The definition and its variant must outlive the entry.
    ZuordnungsEintrag(const ZuordnungsDefinition& definition, const ZuordnungsDefinition::Variante& zielListen,
                      std::vector<int> gruppenNummern, int naechsteFreieNummer);

    const std::vector<int>& getGruppenNummern() const { return gruppenNummern_; }

    /// Keeps the numbers at which some source field with a target has a value.
    void bereiteVor(const WerteJeIdentifier& quellwerte);

    /// Adds the results of one source group; an entry without numbers has none. `kleinsteNummer` is the lowest number
    /// with which an entry of the execution begins.
    void expandiere(std::size_t gruppenIndex, const WerteJeIdentifier& quellwerte, ZuordnungsGruppen& ergebnisse,
                    int kleinsteNummer) const;

private:
    /// How the values of several source fields become one.
    enum class Kombination { VERKETTUNG, SUMME, ERSTER_WERT };

    std::vector<Zielwert> bildeZieleinheit(const IdentifierListe& quelleinheit, const ZuordnungsZielListe& liste,
                                           const WerteJeIdentifier& quellwerte, Kombination kombination) const;
    std::string kombiniere(const WerteJeIdentifier& quellwerte, const IdentifierListe& quelleinheit,
                           Kombination kombination) const;

    const ZuordnungsDefinition* definition_;
    const IMetaDatenartVZApp* quellMeta_;
    const ZuordnungsDefinition::Variante* zielListen_;
    std::vector<int> gruppenNummern_;
    int naechsteFreieNummer_;
};

}  // namespace mirdakrules_25_0

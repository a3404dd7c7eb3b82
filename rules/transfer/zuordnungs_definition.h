#pragma once

// One fill-in mapping: groups of source fields, and for each group the targets that receive its value. A mapping has
// several variants of its targets, among which its source chooses at each run.
//
//     if (const auto ausfuehrung = definition.erzeugeAusfuehrung(quellwerte, zielwerte, quelle)) {
//         ausfuehrung->fuehreAus(quellwerte, ergebnisse);
//     }

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/transfer/zuordnungs_quelle.h"
#include "rules/transfer/zuordnungs_ziel.h"

namespace mirdakrules_25_0 {

class ZuordnungsAusfuehrung;

/// How a source group is spread over the repetitions that a variant was given.
namespace wiederholungsart {
/// One result, from the first repetition.
inline constexpr int ERSTE = 0;
/// A result from each repetition.
inline constexpr int JEDE = 1;
/// Fields that do not repeat, with a result for each repetition. Only the lowest repetition of all variants gets the
/// value, unless the definition has `wertFuerAlleGruppen`.
inline constexpr int GEMEINSAM = 2;
/// Fields that do not repeat, with one result, under the lowest repetition of all variants.
inline constexpr int EINMAL = 3;
/// One result, the sum over the repetitions.
inline constexpr int SUMME = 4;
}  // namespace wiederholungsart

/// Source fields whose values are combined into one.
struct QuellGruppe {
    IdentifierListe felder;
    int wiederholungsart;
    /// Which index of a field is its repetition, from 0.
    std::size_t wiederholungsPosition;
};

class ZuordnungsDefinition {
public:
    /// A target list for each source group.
    using Variante = std::vector<ZuordnungsZielListe>;

    /// `quellGruppen` ends with a null pointer; its texts and `benoetigteZielFelder` are identifier lists. Each of the
    /// `zielVarianten` has `anzahlQuellGruppen` lists. Tables that do not fit together throw std::runtime_error.
    ZuordnungsDefinition(std::uint32_t kennung, const char* const* quellGruppen,
                         const ZuordnungsZielListe* const* zielVarianten, std::string_view benoetigteZielFelder,
                         int anzahlVarianten, int anzahlQuellGruppen, const IMetaDatenartVZApp& zielMeta,
                         bool wertFuerAlleGruppen, const std::vector<int>& wiederholungsarten,
                         const std::vector<int>& wiederholungsPositionen);

    /// The owner sets it before the first execution.
    void setQuellMeta(const IMetaDatenartVZApp* quellMeta) { quellMeta_ = quellMeta; }

    /// Throws std::runtime_error while it is not set.
    const IMetaDatenartVZApp& getQuellMeta() const;
    const IMetaDatenartVZApp& getZielMeta() const { return *zielMeta_; }
    const std::vector<QuellGruppe>& getQuellGruppen() const { return quellGruppen_; }
    /// Every field that the mapping can fill.
    const IdentifierListe& getBenoetigteZielFelder() const { return benoetigteZielFelder_; }
    bool hatWertFuerAlleGruppen() const { return wertFuerAlleGruppen_; }

    /// One source field among the names is enough.
    bool istAnwendbar(const std::set<std::string>& feldnamen) const;

    /// Null when the source chooses no variant. The execution must not outlive the definition.
    std::unique_ptr<ZuordnungsAusfuehrung> erzeugeAusfuehrung(const WerteJeIdentifier& quellwerte,
                                                              const WerteJeIdentifier& zielwerte,
                                                              IZuordnungsQuelle& quelle) const;

private:
    void fuegeQuellGruppeHinzu(std::string_view felder, int art, int position);
    void fuegeVarianteHinzu(const ZuordnungsZielListe* listen);
    void verlange(bool bedingung, std::string_view mangel) const;

    std::uint32_t kennung_;
    std::vector<QuellGruppe> quellGruppen_;
    std::vector<Variante> zielVarianten_;
    const IMetaDatenartVZApp* quellMeta_ = nullptr;
    const IMetaDatenartVZApp* zielMeta_;
    IdentifierListe benoetigteZielFelder_;
    bool wertFuerAlleGruppen_;
};

}  // namespace mirdakrules_25_0

/*
 * Turns the tables of one mapping into checked members and, for each run, into an execution. The
 * constructor reads the source groups before the variants, because each variant is copied with as
 * many target lists as there are groups. All checks go through `verlange`, which puts the
 * mapping's number before the message. An execution refers to the variants held here and does not
 * copy them.
 */
#include "rules/transfer/zuordnungs_definition.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/transfer/zuordnungs_ausfuehrung.h"

namespace mirdakrules_25_0 {

ZuordnungsDefinition::ZuordnungsDefinition(std::uint32_t kennung, const char* const* quellGruppen,
                                           const ZuordnungsZielListe* const* zielVarianten,
                                           std::string_view benoetigteZielFelder, int anzahlVarianten,
                                           int anzahlQuellGruppen, const IMetaDatenartVZApp& zielMeta,
                                           bool wertFuerAlleGruppen, const std::vector<int>& wiederholungsarten,
                                           const std::vector<int>& wiederholungsPositionen)
    : kennung_(kennung),
      zielMeta_(&zielMeta),
      benoetigteZielFelder_(parseIdentifierListe(benoetigteZielFelder)),
      wertFuerAlleGruppen_(wertFuerAlleGruppen) {
    // The null pointer decides how many groups there are; `anzahlQuellGruppen` is only compared
    // with this count below.
    std::size_t gruppen = 0;
    while (quellGruppen[gruppen] != nullptr) {
        ++gruppen;
    }
    // Has to come before the loop, which reads both vectors at every group index without a bounds
    // check.
    verlange(wiederholungsarten.size() == gruppen && wiederholungsPositionen.size() == gruppen,
             "Jede Quellgruppe braucht genau eine Wiederholungsart und eine Wiederholungsposition.");
    for (std::size_t i = 0; i < gruppen; ++i) {
        fuegeQuellGruppeHinzu(quellGruppen[i], wiederholungsarten[i], wiederholungsPositionen[i]);
    }
    for (int i = 0; i < anzahlVarianten; ++i) {
        // Checked before the copy, since `fuegeVarianteHinzu` reads that many lists from a bare
        // pointer. A negative count is treated as 0, so it fits only a definition without groups.
        // Without variants the count is not looked at.
        verlange(std::cmp_equal(std::max(anzahlQuellGruppen, 0), gruppen),
                 "Jede Variante braucht genau eine Zielliste je Quellgruppe.");
        fuegeVarianteHinzu(zielVarianten[i]);
    }
}

void ZuordnungsDefinition::fuegeQuellGruppeHinzu(std::string_view felder, int art, int position) {
    // A negative position becomes a huge number here, which does no harm because the sign of
    // `position` is tested first below.
    QuellGruppe gruppe{parseIdentifierListe(felder), art, static_cast<std::size_t>(position)};
    // Groups of the other kinds may be without fields; their combined value is then the empty
    // string.
    verlange(art != wiederholungsart::SUMME || !gruppe.felder.empty(), "Eine Summe nennt kein Quellfeld.");
    for (const IdentifierImpl& feld : gruppe.felder) {
        // This bound lets `instanziiere` overwrite the index at that position without a check.
        // Position 1 needs fields with at least two indices.
        verlange(position >= 0 && gruppe.wiederholungsPosition < feld.getIndizes().size(),
                 "Das Feld " + feld.getName() + " hat an der Wiederholungsposition keinen Index.");
    }
    quellGruppen_.push_back(std::move(gruppe));
}

void ZuordnungsDefinition::fuegeVarianteHinzu(const ZuordnungsZielListe* listen) {
    // A target list may be empty, which means that the variant ignores this group. A target that
    // is present must name a field.
    for (const ZuordnungsZielListe& liste : zielVarianten_.emplace_back(listen, listen + quellGruppen_.size())) {
        for (const ZuordnungsZiel& ziel : liste.ziele) {
            verlange(!ziel.getZielFelder().empty(), "Ein Ziel nennt kein Feld.");
        }
    }
}

// Callers build the message before the call, even when the condition holds, so a message must not
// read anything that the condition is meant to guard.
void ZuordnungsDefinition::verlange(bool bedingung, std::string_view mangel) const {
    if (!bedingung) {
        throw std::runtime_error("Fehler in der Zuordnungsdefinition " + std::to_string(kennung_) + ": " +
                                 std::string(mangel));
    }
}

const IMetaDatenartVZApp& ZuordnungsDefinition::getQuellMeta() const {
    verlange(quellMeta_ != nullptr, "Die Metadaten der Quelldatenart sind nicht gesetzt.");
    return *quellMeta_;
}

bool ZuordnungsDefinition::istAnwendbar(const std::set<std::string>& feldnamen) const {
    // Only names are compared, not indices or sub-areas. A definition whose groups are all without
    // fields never applies.
    return std::ranges::any_of(quellGruppen_, [&](const QuellGruppe& gruppe) {
        return std::ranges::any_of(gruppe.felder,
                                   [&](const IdentifierImpl& feld) { return feldnamen.contains(feld.getName()); });
    });
}

std::unique_ptr<ZuordnungsAusfuehrung> ZuordnungsDefinition::erzeugeAusfuehrung(const WerteJeIdentifier& quellwerte,
                                                                                const WerteJeIdentifier& zielwerte,
                                                                                IZuordnungsQuelle& quelle) const {
    const Zielvarianten auswahl = quelle.ermittleZielvarianten(kennung_, quellwerte, zielwerte);
    if (auswahl.nummernJeVariante.empty()) {
        return nullptr;
    }
    std::vector<ZuordnungsEintrag> eintraege;
    for (const auto& [variante, nummern] : auswahl.nummernJeVariante) {
        // With two variants, 0 and 1 pass, while -1 and 2 throw before the unchecked access below.
        verlange(variante >= 0 && std::cmp_less(variante, zielVarianten_.size()),
                 "Die Variante " + std::to_string(variante) + " ist unbekannt.");
        // The entry gets its own numbers but only refers to the variant. That holds because
        // `zielVarianten_` no longer grows after construction.
        eintraege.emplace_back(*this, zielVarianten_[variante], nummern, auswahl.naechsteFreieNummer);
    }
    return std::make_unique<ZuordnungsAusfuehrung>(*this, std::move(eintraege));
}

}  // namespace mirdakrules_25_0

#pragma once

// One result of a data transfer: which source fields give which target fields which value.
//
//     const auto ziele = boost::any_cast<IMetaZuordnung::Zieleinheit>(zuordnung.getWert(KEY_Zieleinheit));

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/meta/meta_entity.h"
#include "rules/transfer/identifier_liste.h"

namespace mirdakrules_25_0 {

/// Answers "Quelleinheit" and "Zieleinheit" with the types below, whose identifiers stay its own,
/// "BenutzerEntscheidet" with a bool and "GruppenIDFuerNaechsteFreie" with a std::int32_t. Results of one group go
/// into the same free repetition of the target.
class IMetaZuordnung : public IMetaEntity {
public:
    using Quelleinheit = std::vector<const IIdentifier*>;
    using Zieleinheit = std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>;
};

/// Results that belong together.
using Zuordnungen = std::vector<std::unique_ptr<const IMetaZuordnung>>;

/// A value and the fields that receive it.
struct Zielwert {
    IdentifierListe felder;
    std::string wert;
};

class MetaZuordnung final : public IMetaZuordnung {
public:
    MetaZuordnung(IdentifierListe quelleinheit, std::vector<Zielwert> zieleinheit, bool benutzerEntscheidet,
                  std::int32_t gruppe)
        : quelleinheit_(std::move(quelleinheit)),
          zieleinheit_(std::move(zieleinheit)),
          benutzerEntscheidet_(benutzerEntscheidet),
          gruppe_(gruppe) {}

    const std::set<std::string>* getSchluessel() const override { return &getZuordnungSchluessel(); }
    /// That of a plain MetaEntity: a mapping has no name of its own.
    const std::string& getName() const override;
    boost::any getWert(std::string_view schluessel) const override;

    const IdentifierListe& getQuelleinheit() const { return quelleinheit_; }
    const std::vector<Zielwert>& getZieleinheit() const { return zieleinheit_; }
    bool entscheidetBenutzer() const { return benutzerEntscheidet_; }
    std::int32_t getGruppe() const { return gruppe_; }

private:
    IdentifierListe quelleinheit_;
    std::vector<Zielwert> zieleinheit_;
    bool benutzerEntscheidet_;
    std::int32_t gruppe_;
};

/// The answer of a keyed query, which cannot hold an owning pointer: whoever asked deletes the results.
using ZuordnungsAntwort = std::vector<std::vector<const IMetaZuordnung*>>;

/// Gives the results up to a value that holds a ZuordnungsAntwort.
boost::any alsAntwort(std::vector<Zuordnungen> ergebnisse);

}  // namespace mirdakrules_25_0

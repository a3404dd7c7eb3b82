#pragma once

// The results of one execution of a mapping while it runs, by group number and within a group in the order of making.

#include <map>
#include <memory>
#include <string>

#include "rules/transfer/meta_zuordnung.h"

namespace mirdakrules_25_0 {

class IMetaDatenartVZApp;

class ZuordnungsGruppen {
public:
    explicit ZuordnungsGruppen(const IMetaDatenartVZApp& zielMeta) : zielMeta_(&zielMeta) {}

    /// At the end of the result's own group.
    void fuegeEin(std::unique_ptr<MetaZuordnung> ergebnis);

    /// Results that lead from this source field to one and the same target field become one with their sum, in the
    /// place of the first. Throws std::runtime_error when the target does not accept the sum.
    void fasseSummenZusammen(const std::string& quellfeld);

    /// Drops the groups in which no result has a value.
    void entferneLeereGruppen();

    /// Moves all results to the end of the list.
    void sammle(Zuordnungen& liste);

private:
    const IMetaDatenartVZApp* zielMeta_;
    std::multimap<int, std::unique_ptr<MetaZuordnung>> ergebnisse_;
};

}  // namespace mirdakrules_25_0

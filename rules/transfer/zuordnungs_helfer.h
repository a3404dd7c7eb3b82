#pragma once

// The data transfer behind four keyed queries of the meta model. Their parameters are in zuordnungs_parameter.h.
//
//     meta.getWertParams(KEY_DatenuebernahmeInnerhalbVonVZ, {daten, defdaten, &abgelehnte});

#include <set>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

#include "rules/transfer/meta_zuordnung.h"
#include "rules/transfer/zuordnungs_quelle.h"

namespace mirdakrules_25_0 {

class ZuordnungsHelfer {
public:
    using Parameter = std::vector<boost::any>;

    /// Carries source values into the target data type: a list for each definition that has results. A source or
    /// target value that does not fit its field throws std::runtime_error.
    std::vector<Zuordnungen> getZuordnungEinfuelldaten(IZuordnungsQuelle& quelle, const Parameter& parameter) const;

    /// Validates the source data and adds the fields that they can fill; none if the sink then holds a value error,
    /// even an earlier one. False when the data are sound but no definition applies.
    /// The identifiers are the definitions' own: unlike those of "PflichtFelder", the caller must not delete them.
    bool getZuordnungBenoetigteZielFelder(IZuordnungsQuelle& quelle, const Parameter& parameter,
                                          std::set<const IIdentifier*>& zielFelder) const;

    /// Each value that fits the data type becomes a list of one result, unchanged and at its own place. The others go
    /// into the caller's map, under identifiers that belong to the data.
    std::vector<Zuordnungen> getDatenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& meta,
                                                              const Parameter& parameter) const;

    /// The same for the data of the year before. No date is moved.
    std::vector<Zuordnungen> getEinfuelldatenAusVorjahr(const IMetaDatenartVZApp& meta,
                                                        const Parameter& parameter) const;
};

const ZuordnungsHelfer& getZuordnungsHelfer();

/// Whether the model of a source data type serves the key. Any piece of such a key counts too.
bool istZuordnungsSchluessel(std::string_view schluessel);

}  // namespace mirdakrules_25_0

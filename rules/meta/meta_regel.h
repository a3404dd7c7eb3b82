#pragma once

// The description of a plausibility rule: its texts, the field on which it reports and the fields that it reads.

#include <map>
#include <string>
#include <vector>

#include "rules/ids/identifier.h"
#include "rules/meta/beschreibungen.h"
#include "rules/meta/meta_entity.h"
#include "rules/meta/meta_feld.h"

namespace mirdakrules_25_0 {

class IMetaRegel : public IMetaEntity {
public:
    using RefFelder = std::map<std::string, const std::vector<const IMetaFeld*>>;

    /// "ReferenzierteFeldIdentifier" takes the `const IIdentifier*` of an error, named by path, and answers what the
    /// rule read there, as a `std::set<const IIdentifier*>` whose members the caller deletes.
    virtual boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& parameter) const = 0;
    virtual const RefFelder& getRefFelder() const = 0;
};

class MetaRegel final : public IMetaRegel {
public:
    /// The model's fields must be complete. A field number that it lacks throws std::runtime_error.
    MetaRegel(const MetaDatenartVZApp& besitzer, const RegelBeschreibung& beschreibung);

    const std::set<std::string>* getSchluessel() const override { return eigenschaften_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    boost::any getWert(std::string_view schluessel) const override { return eigenschaften_.getWert(schluessel); }
    boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& parameter) const override;
    const RefFelder& getRefFelder() const override { return refFelder_; }

private:
    void pruefeFehlerfeld(const IIdentifier& id) const;

    std::string name_;
    const MetaFeld* fehlerfeld_;
    RefFelder refFelder_;
    /// Patterns named by path.
    std::vector<IdentifierImpl> referenzIdentifier_;
    MetaEntity eigenschaften_;
};

}  // namespace mirdakrules_25_0

#pragma once

// The root of everything that describes a data type: an entity with a name and properties by key.
//
//     const auto pfad = boost::any_cast<std::string>(feld.getWert(KEY_PfadName));

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "rules/meta/meta_schluessel.h"

namespace mirdakrules_25_0 {

class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    virtual const std::set<std::string>* getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    /// Empty for a known key without a value; an unknown key throws SchluesselNichtDefiniertException.
    /// The answer is a copy, so cast it to a value, not to a reference.
    virtual boost::any getWert(std::string_view schluessel) const = 0;
};

class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(std::string_view schluessel, const IMetaEntity* entity);

    const std::string& getSchluessel() const { return schluessel_; }
    const IMetaEntity* getEntity() const { return entity_; }

private:
    std::string schluessel_;
    const IMetaEntity* entity_;
};

/// A store of properties that accepts a fixed set of keys.
class MetaEntity : public IMetaEntity {
public:
    /// The set must outlive the store.
    explicit MetaEntity(const std::set<std::string>* bekannteSchluessel) : bekannteSchluessel_(bekannteSchluessel) {}

    const std::set<std::string>* getSchluessel() const override { return bekannteSchluessel_; }
    const std::string& getName() const override;
    boost::any getWert(std::string_view schluessel) const override;
    void setWert(std::string_view schluessel, boost::any wert);

private:
    const std::set<std::string>* bekannteSchluessel_;
    std::map<std::string, boost::any, std::less<>> werte_;
};

/// Throws SchluesselNichtDefiniertException unless the entity knows the key.
void pruefeSchluessel(const IMetaEntity& entity, std::string_view schluessel);

}  // namespace mirdakrules_25_0

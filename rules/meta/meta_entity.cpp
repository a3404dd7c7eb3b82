/*
 * Keeps properties as boost::any values under string keys and admits only keys from a fixed set.
 * Reading and writing pass the same check first, so a misspelt key throws instead of looking like
 * a property without a value.
 */
#include "rules/meta/meta_entity.h"

#include <utility>

namespace mirdakrules_25_0 {

// The key is copied but the entity is only pointed to, so getEntity is usable only while that
// entity lives.
SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(std::string_view schluessel,
                                                                     const IMetaEntity* entity)
    : std::runtime_error("Unbekannter Schluessel '" + std::string(schluessel) +
                         "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel_(schluessel),
      entity_(entity) {}

void pruefeSchluessel(const IMetaEntity& entity, std::string_view schluessel) {
    if (!entity.getSchluessel()->contains(std::string(schluessel))) {
        throw SchluesselNichtDefiniertException(schluessel, &entity);
    }
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

boost::any MetaEntity::getWert(std::string_view schluessel) const {
    pruefeSchluessel(*this, schluessel);
    const auto eintrag = werte_.find(schluessel);
    return eintrag == werte_.end() ? boost::any() : eintrag->second;
}

void MetaEntity::setWert(std::string_view schluessel, boost::any wert) {
    pruefeSchluessel(*this, schluessel);
    werte_.insert_or_assign(std::string(schluessel), std::move(wert));
}

}  // namespace mirdakrules_25_0

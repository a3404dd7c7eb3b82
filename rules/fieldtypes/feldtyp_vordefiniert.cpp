/*
 * Resolves a type name to its shared verifier; the factory itself holds no state, and an unknown
 * name fails in the table lookup.
 */
#include "rules/fieldtypes/feldtyp_vordefiniert.h"

#include "rules/fieldtypes/feldtyp_tabelle.h"

namespace mirdakrules_25_0 {

const FeldtypVordefiniertFactory& FeldtypVordefiniertFactory::getInstance() {
    static const FeldtypVordefiniertFactory factory;
    return factory;
}

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getFeldtyp(std::string_view typName) const {
    return getFeldtypEintrag(typName).verifier();
}

}  // namespace mirdakrules_25_0

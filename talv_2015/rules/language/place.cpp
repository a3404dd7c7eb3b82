#include "talv_2015/rules/language/place.h"

#include "talv_2015/meta/meta.h"
#include "talv_2015/rules/language/form.h"

namespace dorv_77_2015 {

using namespace mirdakrules_25_0;

FeldReferenz resolve(Field field) {
    const MetaFeld& meta = getMetaInstanz()->getMetaDataValidierung()->getFeld(field.name());
    const int first = field.rows() == Rows::CURRENT ? AKTUELLE_POSITION : 1;
    const int last = field.rows() == Rows::ALL ? meta.getMaxZeile() : first;
    return {meta, {AKTUELLE_POSITION, ONLY_INSTANCE, first}, {AKTUELLE_POSITION, ONLY_INSTANCE, last}};
}

FeldListe resolve(const Fields& fields) {
    FeldListe list;
    list.reserve(fields.end() - fields.begin());
    for (const Field field : fields) {
        list.push_back(resolve(field));
    }
    return list;
}

}  // namespace dorv_77_2015

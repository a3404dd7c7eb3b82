#pragma once

// Facts about a field by its unique name, and the identifier operations that need them. An unknown field throws
// std::invalid_argument unless another answer is given.

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/meta/meta_data_validierung.h"

namespace mirdakrules_25_0 {

class IdentifierImpl;
class IIdentifier;

/// The text of the std::out_of_range for an index position that does not exist.
inline constexpr char UNGUELTIGER_INDEX[] = "invalid vector<T> subscript";

/// Null for an unknown name.
const IFormatDefinition* getFormatDefinition(std::string_view name, const IMetaDataValidierung& meta);
/// False for an unknown name.
bool istZahlFormat(std::string_view name, const IMetaDataValidierung& meta);

/// -2 on a form without sub-areas and for an unknown name; an unknown path throws.
int getMaxUntersachbereich(std::string_view nameOderPfad, const IMetaDataValidierung& meta);
bool hatUntersachbereiche(std::string_view nameOderPfad, const IMetaDataValidierung& meta);

std::size_t anzahlIndexEbenen(std::string_view name, const IMetaDataValidierung& meta);
PfadeUndMaxIndices getIndexEbenen(std::string_view name, const IMetaDataValidierung& meta);
/// A level that the field does not have throws std::out_of_range.
long getMaxIndexDerEbene(std::string_view name, std::size_t ebene, const IMetaDataValidierung& meta);
long getMaxIndexDerLetztenEbene(std::string_view name, const IMetaDataValidierung& meta);

/// The unique name.
std::string getMetaName(std::string_view nameOderPfad, const IMetaDataValidierung& meta);
bool istMetaFeldBekannt(std::string_view nameOderPfad, const IMetaDataValidierung& meta);
/// Whether the data type has fields that number its sub-areas.
bool hatContainer(const IMetaDataValidierung& meta);
/// The year of a data type that has one, else its application version.
inline const std::string& getVersionsWert(const IMetaDataValidierung& meta) {
    return meta.istVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

/// The identifier with the indices (erstesIndex, 1, 1, ...), as many as the field has levels. A field without a level
/// has no place for erstesIndex and throws std::out_of_range.
IdentifierImpl erzeugeErstenIdentifier(const IMetaDataValidierung& meta, const std::string& name, int instanznummer,
                                       int erstesIndex);
/// The same identifier under the field's unique name.
IdentifierImpl erzeugeMetaIdentifier(const IIdentifier& feld, const IMetaDataValidierung& meta);
/// As `muster.passtZu(id)`, but on a level that has one index only, the pattern's 1 also accepts "any" (0).
bool passtZu(const IIdentifier& muster, const IIdentifier& id, const IMetaDataValidierung& meta);

}  // namespace mirdakrules_25_0

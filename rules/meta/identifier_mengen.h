#pragma once

// Sets of identifiers, as the model's queries take and answer them (pointers, named by path) and as it computes with
// them (values, named by unique name).

#include <set>
#include <vector>

#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {

class IMetaDataValidierung;

using IdentifierWerte = std::set<IdentifierImpl>;

/// An unknown field throws std::invalid_argument, which the model's queries hand on unchanged; a null pointer throws
/// std::runtime_error, so that they can tell the two apart.
IdentifierWerte normalisiereIdentifier(const IdentifierMenge& menge, const IMetaDataValidierung& meta);
/// New identifiers, which the caller deletes.
IdentifierMenge alsPfadIdentifier(const IdentifierWerte& menge, const IMetaDataValidierung& meta);
/// New identifiers, which the caller deletes.
IdentifierMenge kopiereFuerAufrufer(const std::vector<IdentifierImpl>& identifier);

/// The first sub-area number in the set, or OHNE_UNTERSACHBEREICH.
int getErsteInstanznummer(const IdentifierWerte& menge);
/// Whether the set is not empty and touches at most one sub-area.
bool istEinheitlicheInstanz(const IdentifierWerte& menge);

/// Whether every target matches one of the patterns.
bool deckt(const IdentifierWerte& muster, const IdentifierWerte& ziele, const IMetaDataValidierung& meta);
/// Whether a member of one set matches a member of the other, in either direction.
bool ueberschneiden(const IdentifierWerte& a, const IdentifierWerte& b, const IMetaDataValidierung& meta);

}  // namespace mirdakrules_25_0

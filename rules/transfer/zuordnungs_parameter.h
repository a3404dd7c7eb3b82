#pragma once

// The parameters of the four data-transfer queries. Each function reads those of one query, in the order of its
// result's members, and throws std::runtime_error for a wrong count, then for the first that is empty or null, then for
// the first of a wrong type.

#include <map>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/transfer/identifier_liste.h"

namespace mirdakrules_25_0 {

class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class ILogger;

using PIIdentifier = const IIdentifier*;
/// Values as callers hand them over, ordered by address.
using WerteJeAdresse = std::map<PIIdentifier, std::string>;

/// Each is given as a WerteJeAdresse, by value.
struct EinfuellParameter {
    WerteJeIdentifier quellwerte;
    WerteJeIdentifier zielwerte;
};

struct ZielFelderParameter {
    IDaten* daten;
    IErgebnis* ergebnis;
    /// May be left out, null or const.
    ILogger* logger;
};

struct UebernahmeParameter {
    IDaten* daten;
    /// May be null or not const. Without them, tax numbers and the like are taken untested.
    const IDefdatenSteuernummer* defdaten;
    WerteJeAdresse* abgelehnte;
};

EinfuellParameter leseEinfuellParameter(const std::vector<boost::any>& parameter);
ZielFelderParameter leseZielFelderParameter(const std::vector<boost::any>& parameter);
UebernahmeParameter leseUebernahmeParameter(const std::vector<boost::any>& parameter);
/// With one more parameter in second place, a WerteJeAdresse* that is never read.
UebernahmeParameter leseVorjahrParameter(const std::vector<boost::any>& parameter);

}  // namespace mirdakrules_25_0

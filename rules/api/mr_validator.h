#pragma once

// What the validator of a data type offers to its callers.
//
//     const ValidierungsModus modus;
//     validator.checkAll(&daten, leereApplikationsBedingungen(), &ergebnis, &modus, &logger);

#include <string>

#include <boost/any.hpp>

#include "rules/api/applikations_bed.h"

namespace mirdakrules_25_0 {

class IErgebnis;
class IMetaDatenartVZApp;
struct ValidierungsModus;

/// Keeps nothing from one call to the next, and none of its arguments. Findings go to the sink; failures are thrown.
class IMRValidator {
public:
    virtual ~IMRValidator() = default;

    virtual void checkAll(IDaten* daten, const ApplikationsBedingungen& applikationsBedingungen, IErgebnis* ergebnis,
                          const ValidierungsModus* modus, ILogger* logger) = 0;

    /// Checks the given fields and runs their rules. An index or sub-area of 0 stands for any.
    virtual void check(IDaten* daten, const IdentifierMenge& felder,
                       const ApplikationsBedingungen& applikationsBedingungen, IErgebnis* ergebnis,
                       const ValidierungsModus* modus, ILogger* logger) = 0;

    /// The process-wide meta model of the data type.
    virtual const IMetaDatenartVZApp* getMeta() = 0;
    /// A property of the data type's descriptor.
    virtual boost::any getInfo(const std::string& key) = 0;
};

}  // namespace mirdakrules_25_0

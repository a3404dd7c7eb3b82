#pragma once

// The validator of data type 77 for 2015: the one object through which the plug-in checks a declaration, reads the
// meta model and asks the descriptor.
//
//     MRValidator_dorv_77_2015 validator;
//     validator.checkAll(&daten, bedingungen, &ergebnis, &modus, &logger);

#include <memory>
#include <string>

#include "rules/api/mr_validator.h"

namespace dorv_77_2015 {

class Meta_dorv_77_2015;
class R_dorv_77_2015;

/// Builds the meta model and the rules on first use; `getInfo` needs neither. With the logger's debug level on, a
/// check is also logged as a test case. A failure of a check is logged and thrown on. The logger is never null.
class MRValidator_dorv_77_2015 : public mirdakrules_25_0::IMRValidator {
public:
    MRValidator_dorv_77_2015();
    ~MRValidator_dorv_77_2015() override;

    void checkAll(mirdakrules_25_0::IDaten* daten,
                  const mirdakrules_25_0::ApplikationsBedingungen& applikationsBedingungen,
                  mirdakrules_25_0::IErgebnis* ergebnis, const mirdakrules_25_0::ValidierungsModus* modus,
                  mirdakrules_25_0::ILogger* logger) override;
    void check(mirdakrules_25_0::IDaten* daten, const mirdakrules_25_0::IdentifierMenge& felder,
               const mirdakrules_25_0::ApplikationsBedingungen& applikationsBedingungen,
               mirdakrules_25_0::IErgebnis* ergebnis, const mirdakrules_25_0::ValidierungsModus* modus,
               mirdakrules_25_0::ILogger* logger) override;

    const mirdakrules_25_0::IMetaDatenartVZApp* getMeta() override;
    boost::any getInfo(const std::string& key) override;

private:
    void initialisiere();

    const Meta_dorv_77_2015* meta_ = nullptr;
    /// Null until the initialisation has succeeded.
    std::unique_ptr<R_dorv_77_2015> regeln_;
};

}  // namespace dorv_77_2015

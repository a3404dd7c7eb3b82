#pragma once

// The order key of a new case: recipient, four letters of the type of business, two digits of the year, tele number.
// A "Beratung" at the office 9901 gets "9901BRTN15" and three characters.

#include <string>

#include "comp/dorvqim2/steps/ordnungsbegriff.h"

namespace mirdakrules_25_0 {
class IMetaDatenartVZApp;
}

namespace dorv::talv {

class TALVOrdnungsmerkmal : public qim2::IOrdnungsbegriff {
public:
    /// The logger may be null.
    TALVOrdnungsmerkmal(qim2::IPluginLogger* logger, const mirdakrules_25_0::IMetaDatenartVZApp* meta)
        : logger_(logger), meta_(meta) {}

    /// A missing part is only logged; the caller judges the length.
    std::string bildeOrdnungsbegriff(qim2::IFlagSource& data, qim2::QIMErklDaten& erkl,
                                     const qim2::ProcessingContext& ctx) override;

private:
    std::string expected(std::string part, const char* complaint) const;

    qim2::IPluginLogger* logger_;
    const mirdakrules_25_0::IMetaDatenartVZApp* meta_;
};

}  // namespace dorv::talv

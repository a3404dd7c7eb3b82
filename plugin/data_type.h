#pragma once

// The data type that this plug-in serves: how the host knows it, and its validator.

#include <string>
#include <string_view>

#include "comp/dorvqim2/services/druckvorlagen_info.h"
#include "rules/api/mr_validator.h"

namespace dorv::talv {

inline constexpr char DATA_TYPE_KEY[] = "TALV_2015";
inline constexpr char UNTERFALLART[] = "77";
inline constexpr char VERANLAGUNGSZEITRAUM[] = "2015";

/// Describes the embedded print template.
const qim2::DruckvorlagenInfo& getDruckvorlagenInfo();

/// The version of the rules engine.
constexpr std::string_view getQimRuntimeVersion() {
    return "25_0";
}

/// The one validator of all services, from its first use until the library is unloaded.
mirdakrules_25_0::IMRValidator* getValidator();

/// From the validator's descriptor. If either is no text, both say that the information is missing.
void getLabelAndBranchInformation(mirdakrules_25_0::IMRValidator& validator, std::string& label, std::string& branch);

}  // namespace dorv::talv

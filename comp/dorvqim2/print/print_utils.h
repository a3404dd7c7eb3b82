#pragma once

// The print driver: it finds the template, and hands a declaration to the host's print engine block by block.

#include <string>

#include "comp/dorvqim2/host_interfaces.h"
#include "comp/dorvqim2/services/druckvorlagen_info.h"
#include "host/plugin2/print.h"
#include "rules/api/mr_validator.h"

namespace dorv::qim2::PrintUtils {

/// The template that the setting "test.druckvorlage" holds or names, or else the packed one. False, with an empty
/// description, only when that cannot be inflated. Settings and logger may be null.
bool getPageDescription(const unsigned char* packed, unsigned packedLength, const DruckvorlagenInfo& info,
                        std::string& description, const ISettings* settings, IPluginLogger* logger);

/// Stops at the first failure. Answers the engine's own code, or GENERAL_FAILURE without a payload or after an
/// exception.
int doPrinting(IProcessingData& data, IPrintEngine* engine, IProcessingEnvironment* environment,
               const std::string& description, mirdakrules_25_0::IMRValidator* validator, IPluginLogger* logger);

}  // namespace dorv::qim2::PrintUtils

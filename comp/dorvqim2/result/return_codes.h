#pragma once

// How the result codes of processing steps are judged and combined.

#include "comp/dorvqim2/host_interfaces.h"

namespace dorv::qim2 {

/// False for a hard failure. Errors and hints in the declaration let the processing go on.
constexpr bool isProcessingOk(int returnCode) {
    return returnCode == code::OK || returnCode == code::ERRORS_FOUND || returnCode == code::HINTS_FOUND;
}

/// The graver code: the first hard failure, else errors, else hints.
constexpr int mergeReturnCodes(int current, int next) {
    if (!isProcessingOk(current) || next == code::OK) {
        return current;
    }
    return current == code::ERRORS_FOUND && next == code::HINTS_FOUND ? current : next;
}

}  // namespace dorv::qim2

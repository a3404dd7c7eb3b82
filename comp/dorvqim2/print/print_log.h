#pragma once

// The engine creates the print classes and gives them no logger, so they write to the process-wide one.
//
//     const auto trace = traceCall("dorv::print2::Bedingung_hatUSB::evaluate");
//     logDetail("Mzi ist ", mzi);

#include "comp/dorvqim2/services/function_trace.h"
#include "comp/dorvqim2/services/logging.h"

namespace dorv::print2 {

inline constexpr char KEIN_DATA_ITEM[] =
    "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API benutzt werden!";

[[nodiscard]] inline qim2::FunctionTrace traceCall(const char* name) {
    return {qim2::getPluginLogger(), qim2::LEVEL_TRACE, name};
}

template <class... Pieces>
void logDetail(const Pieces&... pieces) {
    qim2::logDebug(qim2::getPluginLogger(), pieces...);
}

template <class... Pieces>
void logNotice(const Pieces&... pieces) {
    qim2::logWarning(qim2::getPluginLogger(), pieces...);
}

template <class... Pieces>
void logFailure(const Pieces&... pieces) {
    qim2::logError(qim2::getPluginLogger(), pieces...);
}

}  // namespace dorv::print2

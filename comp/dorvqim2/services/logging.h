#pragma once

// Writing to the host's log. The logger may be null, and a line is put together only when its level is on:
//
//     logError(logger, "Nutzdatenticket ", ticket, " kommt mehrfach vor");

#include <string>
#include <type_traits>
#include <utility>

#include "comp/dorvqim2/host_interfaces.h"

namespace dorv::qim2 {

inline bool isLogged(const IPluginLogger* logger, int level) {
    return logger && logger->isEnabled(level);
}

namespace detail {

template <class Piece>
void appendToLine(std::string& line, const Piece& piece) {
    if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
        line += std::to_string(piece);
    } else {
        line += piece;
    }
}

void writeLine(IPluginLogger& logger, std::string line, int level);

}  // namespace detail

/// The pieces are texts, characters and integers. CR and LF become blanks: a text of the sender's forges no line.
template <class... Pieces>
void logAt(IPluginLogger* logger, int level, const Pieces&... pieces) {
    if (isLogged(logger, level)) {
        std::string line;
        (detail::appendToLine(line, pieces), ...);
        detail::writeLine(*logger, std::move(line), level);
    }
}

template <class... Pieces>
void logDebug(IPluginLogger* logger, const Pieces&... pieces) {
    logAt(logger, LEVEL_DEBUG, pieces...);
}

template <class... Pieces>
void logInfo(IPluginLogger* logger, const Pieces&... pieces) {
    logAt(logger, LEVEL_INFO, pieces...);
}

template <class... Pieces>
void logWarning(IPluginLogger* logger, const Pieces&... pieces) {
    logAt(logger, LEVEL_WARNING, pieces...);
}

template <class... Pieces>
void logError(IPluginLogger* logger, const Pieces&... pieces) {
    logAt(logger, LEVEL_ERROR, pieces...);
}

/// The process-wide logger, for code that is handed none. It is that of the data-processing service that was created
/// or that printed last, and null once that service is gone.
IPluginLogger* getPluginLogger();
void setPluginLogger(IPluginLogger* logger);

}  // namespace dorv::qim2

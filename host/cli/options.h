#pragma once

// The command line of talv-host.

#include <optional>
#include <stdexcept>
#include <string>

#include "host/plugin2/logger.h"
#include "host/plugin2/standin/factories.h"
#include "host/plugin2/standin/request.h"

namespace dorv::cli {

enum class Command { CHECK, WRITE, PRINT, LISTS, INFO, SCHEMA };

struct Options {
    Command command = Command::CHECK;
    /// The file, field or schema that the command names.
    std::string argument;
    bool formDialect = false;
    bool resultAsXml = false;
    int logLevel = plugin2::iface::LEVEL_WARNING;
    /// Empty for the plug-in that was built with the program.
    std::string pluginPath;
    standin::SettingsMap settings;
    standin::Flags flags;
};

/// Nothing when the help was asked for and has been shown. Wrong usage throws std::invalid_argument.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace dorv::cli

#pragma once

// What each command of talv-host asks of the plug-in, and what it puts out.

#include <optional>

#include "host/cli/options.h"
#include "host/plugin2/standin/plugin.h"

namespace dorv::cli {

/// Whether the plug-in did its work, with or without findings.
bool isCompleted(int resultCode);

/// Answers the plug-in's result code; "info" and "schema" have none.
std::optional<int> runCommand(const standin::Plugin& plugin, const Options& options);

}  // namespace dorv::cli

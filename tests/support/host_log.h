#pragma once

// A host logger that keeps what it is told, also at a level that it has switched off.
//
//     HostLog log(LEVEL_WARNING);
//     EXPECT_THAT(log.lines, ElementsAre("4 Es liegen keine Nutzdaten vor"));

#include <string>
#include <vector>

#include "host/plugin2/logger.h"

namespace dorv::test {

struct HostLog : plugin2::iface::IPluginLogger {
    explicit HostLog(int lowest = plugin2::iface::LEVEL_TRACE) : lowestLevel(lowest) {}

    void log(const std::string& text, int level) override { lines.push_back(std::to_string(level) + " " + text); }
    bool isEnabled(int level) const override { return level >= lowestLevel; }

    int lowestLevel;
    /// The level, a blank and the text.
    std::vector<std::string> lines;
};

}  // namespace dorv::test

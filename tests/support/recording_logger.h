#pragma once

// An engine logger that keeps what it is given.
//
//     RecordingLogger logger{"debug", "info"};
//     EXPECT_THAT(logger.lines, Contains("info: Starte alleRegeln"));

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "rules/api/logger.h"

namespace mirdakrules_25_0::test {

class RecordingLogger : public ILogger {
public:
    /// With every level enabled.
    RecordingLogger() = default;
    RecordingLogger(std::initializer_list<std::string> levels) : enabled(levels) {}

    void debug(const std::string& text) override { lines.push_back("debug: " + text); }
    void info(const std::string& text) override { lines.push_back("info: " + text); }
    void trace(const std::string& text) override { lines.push_back("trace: " + text); }
    void warn(const std::string& text) override { lines.push_back("warn: " + text); }
    void error(const std::string& text) override { lines.push_back("error: " + text); }
    void fatal(const std::string& text) override { lines.push_back("fatal: " + text); }

    bool isDebugEnabled() override { return enabled.contains("debug"); }
    bool isInfoEnabled() override { return enabled.contains("info"); }
    bool isTraceEnabled() override { return enabled.contains("trace"); }
    bool isWarnEnabled() override { return enabled.contains("warn"); }
    bool isErrorEnabled() override { return enabled.contains("error"); }
    bool isFatalEnabled() override { return enabled.contains("fatal"); }

    std::set<std::string> enabled{"trace", "debug", "info", "warn", "error", "fatal"};
    /// Every line handed over, whether or not its level is enabled, behind the name of the level.
    std::vector<std::string> lines;
};

}  // namespace mirdakrules_25_0::test

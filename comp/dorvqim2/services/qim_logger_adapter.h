#pragma once

// Lets the rules engine write into the host's log.

#include <string>

#include "comp/dorvqim2/services/logging.h"
#include "rules/api/logger.h"

namespace dorv::qim2 {

class QimLoggerAdapter : public mirdakrules_25_0::ILogger {
public:
    /// The logger may be null.
    explicit QimLoggerAdapter(IPluginLogger* logger) : logger_(logger) {}

    void trace(const std::string& text) override { write(LEVEL_TRACE, text); }
    void debug(const std::string& text) override { write(LEVEL_DEBUG, text); }
    void info(const std::string& text) override { write(LEVEL_INFO, text); }
    void warn(const std::string& text) override { write(LEVEL_WARNING, text); }
    void error(const std::string& text) override { write(LEVEL_ERROR, text); }
    void fatal(const std::string& text) override { write(LEVEL_ERROR, text); }

    bool isTraceEnabled() override { return isLogged(logger_, LEVEL_TRACE); }
    bool isDebugEnabled() override { return isLogged(logger_, LEVEL_DEBUG); }
    bool isInfoEnabled() override { return isLogged(logger_, LEVEL_INFO); }
    bool isWarnEnabled() override { return isLogged(logger_, LEVEL_WARNING); }
    bool isErrorEnabled() override { return isLogged(logger_, LEVEL_ERROR); }
    bool isFatalEnabled() override { return isLogged(logger_, LEVEL_ERROR); }

private:
    void write(int level, const std::string& text) { logAt(logger_, level, "QIM  ", text); }

    IPluginLogger* logger_;
};

}  // namespace dorv::qim2

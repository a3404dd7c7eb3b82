#pragma once

// The logger for a validation of pre-filled data. It passes every line on to the caller's logger; without one, it
// writes warnings and worse to standard error.

#include <string>

#include "rules/api/logger.h"

class RondLoggerImpl : public mirdakrules_25_0::ILogger {
public:
    /// `logger` may be null, and else must outlive this one. Its levels are read once, here.
    explicit RondLoggerImpl(ILogger* logger);

    void debug(const std::string& text) override { schreibe(&ILogger::debug, debug_, "DEBUG::", text); }
    void info(const std::string& text) override { schreibe(&ILogger::info, info_, "INFO::", text); }
    void trace(const std::string& text) override { schreibe(&ILogger::trace, trace_, "TRACE::", text); }
    void warn(const std::string& text) override { schreibe(&ILogger::warn, warn_, "WARN::", text); }
    void error(const std::string& text) override { schreibe(&ILogger::error, error_, "ERROR::", text); }
    void fatal(const std::string& text) override { schreibe(&ILogger::fatal, fatal_, "FATAL::", text); }

    bool isDebugEnabled() override { return debug_; }
    bool isInfoEnabled() override { return info_; }
    bool isTraceEnabled() override { return trace_; }
    bool isWarnEnabled() override { return warn_; }
    bool isErrorEnabled() override { return error_; }
    bool isFatalEnabled() override { return fatal_; }

private:
    using Ausgabe = void (ILogger::*)(const std::string&);

    void schreibe(Ausgabe ausgabe, bool eingeschaltet, const char* praefix, const std::string& text);

    ILogger* logger_;
    bool debug_ = false;
    bool info_ = false;
    bool trace_ = false;
    bool warn_ = true;
    bool error_ = true;
    bool fatal_ = true;
};

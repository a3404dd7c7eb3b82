/*
 * Defines a log sink in which each level has a method that writes and one that tells whether
 * writing is worthwhile, plus an implementation that discards everything. The interface does not
 * link the two, so a caller has to ask first to save the cost of building a text.
 */
#pragma once

// The engine's log sink. Ask for the level before building a text:
//
//     if (logger.isDebugEnabled()) { logger.debug("Feld " + name); }

#include <string>

namespace mirdakrules_25_0 {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void debug(const std::string& text) = 0;
    virtual void info(const std::string& text) = 0;
    virtual void trace(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;

    // Each level is asked for separately; nothing here makes one level imply another.
    virtual bool isDebugEnabled() = 0;
    virtual bool isInfoEnabled() = 0;
    virtual bool isTraceEnabled() = 0;
    virtual bool isWarnEnabled() = 0;
    virtual bool isErrorEnabled() = 0;
    virtual bool isFatalEnabled() = 0;
};

/// A logger that writes nothing.
class LoggerImpl : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}

    // False at every level, fatal included, so callers that ask first never build a text that
    // would be dropped.
    bool isDebugEnabled() override { return false; }
    bool isInfoEnabled() override { return false; }
    bool isTraceEnabled() override { return false; }
    bool isWarnEnabled() override { return false; }
    bool isErrorEnabled() override { return false; }
    bool isFatalEnabled() override { return false; }
};

}  // namespace mirdakrules_25_0

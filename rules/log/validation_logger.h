#pragma once

// The logging front of one validation run: the caller's logger, plus the rule trace and timing records.
//
//     const Zeitstempel start = logger.getZeitstempel();
//     ...
//     logger.logDauer("Talv_606500", start);

#include <string>
#include <string_view>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/api/logger.h"

namespace mirdakrules_25_0 {

class IDaten;
class IIdentifier;

using Zeitstempel = boost::posix_time::ptime;

class ValidationLogger {
public:
    /// The logger is not null and outlives this object.
    explicit ValidationLogger(ILogger* logger) : logger_(logger) {}

    ILogger* getLogger() const { return logger_; }

    // The rule trace and the timing records need the trace level, also where they write at the info level.
    void regelNichtAusgewertet(std::string_view regel, std::string_view grund) const;
    void regelAusgeloest(std::string_view regel, const IIdentifier& feld, IDaten* daten) const;
    void regelWirdGeprueft(std::string_view regel) const;

    /// The local time; not-a-date-time unless tracing.
    Zeitstempel getZeitstempel() const;
    void logDauer(std::string_view text, const Zeitstempel& start) const;
    /// As above, with `nummer` in brackets behind the text unless it is 1.
    void logDauer(std::string_view text, int nummer, const Zeitstempel& start) const;

    void info(const std::string& text) const { logger_->info(text); }
    void trace(const std::string& text) const { logger_->trace(text); }
    void debug(const std::string& text) const { logger_->debug(text); }
    void error(const std::string& text) const { logger_->error(text); }
    void fatal(const std::string& text) const { logger_->fatal(text); }
    void warn(const std::string& text) const { logger_->warn(text); }

    bool isDebugEnabled() const { return logger_->isDebugEnabled(); }
    bool isTraceEnabled() const { return logger_->isTraceEnabled(); }
    bool isInfoEnabled() const { return logger_->isInfoEnabled(); }
    bool isWarnEnabled() const { return logger_->isWarnEnabled(); }
    bool isErrorEnabled() const { return logger_->isErrorEnabled(); }
    bool isFatalEnabled() const { return logger_->isFatalEnabled(); }

private:
    ILogger* logger_;
};

}  // namespace mirdakrules_25_0

/*
 * Sends the lines of all levels through one function, which calls the matching method of the given
 * logger or, without one, writes to standard error.
 */
#include "rules/transfer/rond_logger_impl.h"

#include <cstdio>

RondLoggerImpl::RondLoggerImpl(ILogger* logger) : logger_(logger) {
    // Without a logger the defaults of the members stay.
    if (logger != nullptr) {
        debug_ = logger->isDebugEnabled();
        info_ = logger->isInfoEnabled();
        trace_ = logger->isTraceEnabled();
        warn_ = logger->isWarnEnabled();
        error_ = logger->isErrorEnabled();
        fatal_ = logger->isFatalEnabled();
    }
}

void RondLoggerImpl::schreibe(Ausgabe ausgabe, bool eingeschaltet, const char* praefix, const std::string& text) {
    // The level flag is not consulted here, so any filtering is left to that logger.
    if (logger_ != nullptr) {
        (logger_->*ausgabe)(text);
    } else if (eingeschaltet) {
        const std::string zeile = praefix + text + '\n';
        std::fwrite(zeile.data(), 1, zeile.size(), stderr);
        std::fflush(stderr);
    }
}

/*
 * Writes the rule trace and timing records of a validation run to the wrapped logger, and builds a
 * record's text only when the trace level is on. For a duration, the caller takes a start from
 * getZeitstempel and hands it to logDauer, which subtracts it from the current time.
 */
#include "rules/log/validation_logger.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/api/daten.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

using boost::posix_time::microsec_clock;

void ValidationLogger::regelNichtAusgewertet(std::string_view regel, std::string_view grund) const {
    if (isTraceEnabled()) {
        info("Regel <" + std::string(regel) + "> wird nicht ausgewertet. " + std::string(grund));
    }
}

void ValidationLogger::regelAusgeloest(std::string_view regel, const IIdentifier& feld, IDaten* daten) const {
    // `daten` is dereferenced only when tracing is on.
    if (isTraceEnabled()) {
        info("Regel '" + std::string(regel) + "' feuert für '"_l9 + daten->getFeldname(feld) + "'");
    }
}

void ValidationLogger::regelWirdGeprueft(std::string_view regel) const {
    if (isTraceEnabled()) {
        trace("Regel '" + std::string(regel) + "' wird geprüft."_l9);
    }
}

Zeitstempel ValidationLogger::getZeitstempel() const {
    // With tracing off the clock is not read; the special value tells logDauer that there is no
    // start.
    return isTraceEnabled() ? microsec_clock::local_time() : Zeitstempel(boost::posix_time::not_a_date_time);
}

void ValidationLogger::logDauer(std::string_view text, const Zeitstempel& start) const {
    logDauer(text, 1, start);
}

void ValidationLogger::logDauer(std::string_view text, int nummer, const Zeitstempel& start) const {
    // There is no start when tracing was switched on in between.
    if (start.is_special() || !isTraceEnabled()) {
        return;
    }
    const auto dauer = microsec_clock::local_time() - start;
    std::string zeile(text);
    // After 250 microseconds, the text "Talv" gives "Talv(3): 250 microsec" for number 3 and
    // "Talv: 250 microsec" for number 1.
    if (nummer != 1) {
        zeile += "(" + std::to_string(nummer) + ")";
    }
    trace(zeile + ": " + std::to_string(dauer.total_microseconds()) + " microsec");
}

}  // namespace mirdakrules_25_0

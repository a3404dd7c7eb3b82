/*
 * Checks which messages a ValidationLogger passes on to the logger behind it, here a
 * RecordingLogger that is given its enabled levels and keeps the written lines. Both tests of the
 * gate send the same three messages through traceARule: with trace enabled even the info lines
 * come out, with debug and info alone nothing does. Durations take two calls, getZeitstempel for
 * the start and logDauer for the time elapsed since.
 */
#include "rules/log/validation_logger.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gmock/gmock.h>

#include "rules/api/daten_impl.h"
#include "tests/support/recording_logger.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

void traceARule(const ValidationLogger& logger) {
    DatenImpl daten;
    logger.regelWirdGeprueft("R");
    logger.regelAusgeloest("R", IdentifierImpl("F", 1, 3, 2), &daten);
    logger.regelNichtAusgewertet("R", "Darum.");
}

TEST(ValidationLogger, TheRuleTraceNeedsTheTraceLevelOnly) {
    RecordingLogger log{"trace"};
    traceARule(ValidationLogger(&log));
    EXPECT_THAT(log.lines, ElementsAre("trace: Regel 'R' wird geprüft."_l9, "info: Regel 'R' feuert für 'F/1.3@2'"_l9,
                                       "info: Regel <R> wird nicht ausgewertet. Darum."));
}

TEST(ValidationLogger, WritesNothingWithoutTracing) {
    RecordingLogger log{"debug", "info"};
    const ValidationLogger logger(&log);
    traceARule(logger);
    logger.logDauer("R", boost::posix_time::microsec_clock::local_time());
    const Zeitstempel start = logger.getZeitstempel();
    EXPECT_TRUE(start.is_not_a_date_time());

    // Trace is switched on only after the start was taken, so the unset start alone must keep
    // logDauer silent.
    log.enabled.insert("trace");
    logger.logDauer("R", start);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST(ValidationLogger, WritesDurationsInMicroseconds) {
    RecordingLogger log;
    const ValidationLogger logger(&log);
    const Zeitstempel start = logger.getZeitstempel();
    logger.logDauer("R", 1, start);
    // The middle argument appears in brackets when it is 0 and is left out when it is 1.
    logger.logDauer("R", 0, start);
    // 5000 s are 5000000000 microseconds, more than 32 bits hold. The pattern's eight free digits
    // leave the test almost 100 s to run.
    logger.logDauer("Lauf ", start - boost::posix_time::seconds(5000));
    EXPECT_THAT(log.lines,
                ElementsAre(MatchesRegex("trace: R: [0-9]+ microsec"), MatchesRegex("trace: R\\(0\\): [0-9]+ microsec"),
                            MatchesRegex("trace: Lauf : 50[0-9]{8} microsec")));
}

}  // namespace
}  // namespace mirdakrules_25_0::test

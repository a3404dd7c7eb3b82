/*
 * Checks the two ways in which log output reaches the host's IPluginLogger. QimLoggerAdapter
 * passes on the engine's messages under a translated level, and FunctionTrace writes one line on
 * entry and another when its scope ends. HostLog records what it accepts as the level number
 * followed by the text, so the tests compare whole lines.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/dorvqim2/services/function_trace.h"
#include "comp/dorvqim2/services/qim_logger_adapter.h"
#include "tests/support/host_log.h"

namespace dorv::qim2 {
namespace {

using test::HostLog;
using testing::ElementsAre;

void logAtEveryLevel(mirdakrules_25_0::ILogger& logger) {
    logger.trace("t");
    logger.debug("d");
    logger.info("i");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
}

std::vector<bool> enabledLevels(IPluginLogger* host) {
    QimLoggerAdapter logger(host);
    return {logger.isTraceEnabled(), logger.isDebugEnabled(), logger.isInfoEnabled(),
            logger.isWarnEnabled(),  logger.isErrorEnabled(), logger.isFatalEnabled()};
}

TEST(QimLoggerAdapter, MapsTheEnginesLevelsToTheHosts) {
    // Six engine levels meet five host levels: fatal is written as 4, the same as error.
    const std::vector<std::string> all{"0 QIM  t", "1 QIM  d", "2 QIM  i", "3 QIM  w", "4 QIM  e", "4 QIM  f"};
    for (int lowest = LEVEL_TRACE; lowest <= LEVEL_ERROR; ++lowest) {
        HostLog log(lowest);
        QimLoggerAdapter adapter(&log);
        logAtEveryLevel(adapter);
        // The lowest level doubles as an index into the expected lines. At LEVEL_ERROR, which is
        // 4, the lines for error and fatal remain.
        EXPECT_EQ(log.lines, std::vector(all.begin() + lowest, all.end()));
        EXPECT_THAT(enabledLevels(&log), ElementsAre(lowest < 1, lowest < 2, lowest < 3, lowest < 4, true, true));
    }
    // Without a host logger the calls do nothing and each level reports itself as disabled.
    QimLoggerAdapter silent(nullptr);
    logAtEveryLevel(silent);
    EXPECT_THAT(enabledLevels(nullptr), testing::Each(false));
}

TEST(FunctionTrace, WritesEntryAndExitAtItsLevel) {
    HostLog log(LEVEL_INFO);
    { const FunctionTrace trace(&log, LEVEL_INFO, "f"); }
    { const FunctionTrace trace(&log, LEVEL_DEBUG, "off"); }
    {
        // Built without a name, the trace writes nothing until enter is called. The null name
        // gives the placeholder on entry, and the later setName affects only the exit line.
        FunctionTrace trace(&log, LEVEL_ERROR);
        trace.enter(nullptr, "a=1");
        trace.setName("g");
        trace.setResultFormatter([] { return "42"; });
    }
    EXPECT_THAT(log.lines,
                ElementsAre("2 {{ Einstieg >>f<< ", "2 }} Ausstieg >>f<<",
                            "4 {{ Einstieg >><Funktionsname nicht definiert><< a=1", "4 }} Ausstieg >>g<< 42"));
}

TEST(FunctionTrace, FormatsItsResultOnlyWhenTheExitIsLogged) {
    HostLog log(LEVEL_INFO);
    int formatted = 0;
    // The debug trace is below the host's level, so its formatter must not run; the counter ends
    // at 1, not 2.
    for (const int level : {LEVEL_DEBUG, LEVEL_INFO}) {
        FunctionTrace trace(&log, level, "f");
        trace.setResultFormatter([&formatted] { return std::to_string(++formatted); });
    }
    EXPECT_EQ(formatted, 1);
    EXPECT_THAT(log.lines, ElementsAre("2 {{ Einstieg >>f<< ", "2 }} Ausstieg >>f<< 1"));
}

TEST(FunctionTrace, SurvivesALoggerThatFailsTheAdapter) {
    struct FailingLog : HostLog {
        void log(const std::string&, int) override { throw std::runtime_error("disk full"); }
    } failing;
    // The temporary is built and destroyed inside the macro, which covers both lines. An exception
    // leaving its destructor would end the program, so the trace swallows it, while the adapter
    // lets it through.
    EXPECT_NO_THROW(FunctionTrace(&failing, LEVEL_INFO, "f"));
    EXPECT_THROW(QimLoggerAdapter(&failing).info("i"), std::runtime_error);
}

}  // namespace
}  // namespace dorv::qim2

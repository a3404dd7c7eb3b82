/*
 * Checks the query for the target fields that a data transfer needs, together with the result and
 * logger wrappers around its validation. The fixture sets up three definitions and a formal
 * validator; frage passes data and sink through the generic parameter list, and felder turns the
 * answer into texts. Definitions without a source value contribute nothing, and a value error
 * empties the answer. The later tests use the wrappers alone, to show which findings and log lines
 * they let through.
 */
#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

#include "rules/api/daten_impl.h"
#include "rules/transfer/rond_ergebnis_impl.h"
#include "rules/transfer/rond_logger_impl.h"
#include "tests/rules/transfer/test_quelle.h"
#include "tests/support/fixed_validator.h"
#include "tests/support/run_harness.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The engine's formal pass over the test data type.
struct FormalerValidator : FixedValidator {
    void checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis,
                  const ValidierungsModus* modus, ILogger* logger) override {
        // Serves as a mark: a test counts these lines to see which logger was reached.
        logger->info("Start");
        // Keeps the date of the mode so that a test can compare it between calls.
        heute = modus->aktuellesDatum;
        CheckCommand(&lauf, modus, &lauf.datenart.meta(), logger).checkAll(daten, bedingungen, ergebnis);
    }

    RunHarness lauf;
    boost::gregorian::date heute;
};

struct BenoetigteZielFelderTest : testing::Test, TestQuelle {
    // The last argument lists the target fields that a definition needs. The first two share
    // Text[1,-1], so a merged answer must name it once.
    BenoetigteZielFelderTest() {
        validator = &formal;
        definiere({{"Name[1,1];Notiz[1,1]", wiederholungsart::ERSTE}}, {}, {}, "Name[1,1];Text[1,-1]");
        definiere({{"IdNr[1,1]", wiederholungsart::ERSTE}}, {}, {}, "Text[1,-1];Text[1,2]");
        definiere({{"Summe[1,1]", wiederholungsart::ERSTE}}, {}, {}, "Summe[1,1]");
    }

    void setze(const char* feld, const char* wert) { daten.setWert(IdentifierImpl(feld, 1, 1, -2), wert); }

    boost::any frage(std::vector<boost::any> weitere = {}) {
        // The casts matter because boost::any keeps the static type, and reading it back needs
        // exactly that type. The two fixed values go before the optional ones.
        weitere.insert(weitere.begin(), {static_cast<IDaten*>(&daten), static_cast<IErgebnis*>(&sink)});
        return getMeta()->getWertParams("ZuordnungBenoetigteZielFelder", weitere);
    }

    std::vector<std::string> felder() {
        std::vector<std::string> texte;
        // The set is ordered by pointer, so the texts come in no dependable order and tests must
        // compare them without one.
        for (const IIdentifier* feld : boost::any_cast<std::set<const IIdentifier*>>(frage())) {
            texte.push_back(beschreibe(*feld));
        }
        return texte;
    }

    FormalerValidator formal;
    DatenImpl daten;
    RecordingSink sink;
};

TEST_F(BenoetigteZielFelderTest, NamesEachFieldOfTheApplicableDefinitionsOnce) {
    setze("Kreuz", "X");
    // No definition reads Kreuz. The answer is then an empty any, not an empty set, so felder
    // could not be used here.
    EXPECT_TRUE(frage().empty());
    setze("Name", "N");
    setze("IdNr", TEST_ID_NUMBER);
    EXPECT_THAT(felder(), UnorderedElementsAre("Name[1,1]", "Text[1,-1]", "Text[1,2]"));
    // The test number passes as a value, and the finding about it must not reach the caller's
    // sink.
    EXPECT_THAT(sink.ids(), testing::Not(Contains("testIDNummer")));
}

TEST_F(BenoetigteZielFelderTest, NamesNoneAfterAValueError) {
    setze("Name", "N");
    setze("Summe", "viel");
    // Name alone would yield two fields, but the invalid Summe suppresses them. The answer still
    // holds a set, unlike the case in which no definition applies.
    EXPECT_THAT(felder(), IsEmpty());
    EXPECT_EQ(sink.getAnzahl(WERT_FEHLER), 1);
}

TEST_F(BenoetigteZielFelderTest, TakesALoggerConstOrNotOrNull) {
    RecordingLogger logger{"error"};
    frage({static_cast<ILogger*>(&logger)});
    frage({static_cast<const ILogger*>(&logger)});
    frage({static_cast<ILogger*>(nullptr)});
    // The call with a null logger adds no line. The other two do, although this logger enables
    // only errors.
    EXPECT_THAT(logger.lines, Contains("info: Start").Times(2));
}

// In POSIX notation WEST+12 is twelve hours behind UTC and EAST-14 fourteen ahead. At 26 hours
// apart their dates differ at any time of day, so a date kept from the first call would make them
// equal and fail.
TEST_F(BenoetigteZielFelderTest, ReadsTheDateAtEachCall) {
    // The zones lie more than a day apart. The child process keeps them from the other tests.
    const auto heuteIn = [&](const char* zone) {
        setenv("TZ", zone, 1);
        // Without this call the C library may go on using the zone it read before.
        tzset();
        frage();
        return formal.heute;
    };
    EXPECT_EXIT(std::_Exit(heuteIn("WEST+12") < heuteIn("EAST-14") ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(RondErgebnisTest, DropsOnlyTestIdentificationNumbers) {
    RecordingSink sink;
    RondErgebnisImpl ergebnis(sink);
    const IdentifierImpl feld("A", 1, 1, -2);
    const IdentifierImpl feld2("B", 1, 1, -2);
    // The two names differ only in the case of their first letter, which shows that the comparison
    // is exact.
    for (const char* id : {"testIDNummer", "TestIDNummer"}) {
        ergebnis.fuegeHinweisEin("Regel", id, feld.clone(), feld2.clone(), "Text", WERT_FEHLER);
        ergebnis.fuegeFehlerEin("Regel", id, feld.clone(), feld2.clone(), "Text", WERT_FEHLER);
    }
    EXPECT_THAT(sink.summary(), ElementsAre("TestIDNummer A@-2@1@1", "TestIDNummer A@-2@1@1"));
    // The sink holds a hint and an error, but only the error counts, and the dropped one does not.
    EXPECT_EQ(ergebnis.getAnzahl(WERT_FEHLER), 1);
}

void schreibeJedeStufe(ILogger& logger) {
    for (const auto ausgabe :
         {&ILogger::debug, &ILogger::info, &ILogger::trace, &ILogger::warn, &ILogger::error, &ILogger::fatal}) {
        (logger.*ausgabe)("x");
    }
}

TEST(RondLoggerTest, PassesEveryLineOnAndKeepsTheLevelsItFound) {
    RecordingLogger ziel{"trace", "error"};
    RondLoggerImpl logger(&ziel);
    // Changed after the wrapper was built: it must still report trace and error, the levels it
    // found then. Lines pass through whatever the levels say.
    ziel.enabled = {"debug"};
    schreibeJedeStufe(logger);
    EXPECT_THAT(ziel.lines, ElementsAre("debug: x", "info: x", "trace: x", "warn: x", "error: x", "fatal: x"));
    EXPECT_TRUE(logger.isTraceEnabled() && logger.isErrorEnabled());
    EXPECT_FALSE(logger.isDebugEnabled() || logger.isInfoEnabled() || logger.isWarnEnabled() ||
                 logger.isFatalEnabled());
}

TEST(RondLoggerTest, WritesWarningsAndWorseToStandardErrorWithoutALogger) {
    RondLoggerImpl logger(nullptr);
    // Capturing has to begin before the first line is written. The three lower levels leave no
    // trace.
    testing::internal::CaptureStderr();
    schreibeJedeStufe(logger);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::x\nERROR::x\nFATAL::x\n");
}

}  // namespace
}  // namespace mirdakrules_25_0::test

/*
 * Tests date and date range fields from the check of a typed text to the conversion between the
 * internal form and the one the caller chose. A check yields an error key, empty if the value
 * passes. It first reads the text in the caller's format, adds the assessment year where the
 * format has none, and then applies limits such as the year 1900. The same settings shape the
 * format shown in messages, so a user reads the form that is accepted.
 */
#include "rules/formats/format_datum.h"

#include <gmock/gmock.h>

#include "tests/rules/formats/pruefung.h"
#include "util/latin9.h"

namespace mirdakrules_25_0::test {
namespace {

using testing::HasSubstr;

// The second member switches on the lower limit of 1900: with it 31.12.1899 is refused, without it
// the date passes.
constexpr DatumParameter DATUM{"dd.MM.yyyy", true};
constexpr DatumParameter TAG_UND_MONAT{"dd.MM."};
constexpr DatumParameter TEILBEKANNT{"dd.MM.yyyy", true, TeilBekanntArt::JahrOptional};
constexpr DatumBereichParameter ZEITRAUM{"dd.MM.yyyy", true, "-"};
constexpr DatumBereichParameter JAHRE{"yyyy", true, "-"};

// Runs a list of values through one check object and expects the key next to each; an empty key
// means that the value passes. Taking an rvalue lets callers build that object in the call.
void erwarteKeys(Pruefung&& pruefung, const IFormatDefinition& format, const Angaben& keyJeWert) {
    for (const auto& [wert, key] : keyJeWert) {
        EXPECT_EQ(pruefung.key(format, wert), key) << wert;
    }
}

// Two keys are kept apart: datumFormatFalsch for a text that gives no date, datumFalsch for a real
// date before 1900. 31.12.1399 falls under the first because Boost has no dates before 1400.
TEST(FormatDatum, ChecksShapeCalendarAndYear) {
    erwarteKeys(Pruefung(), FormatDefinitionDatum(DATUM),
                {
                    {"29.02.2016", ""},
                    {"01.01.1900", ""},
                    {"29.02.2015", "datumFormatFalsch"},
                    {"1.2.2015", "datumFormatFalsch"},
                    {"01-02-2015", "datumFormatFalsch"},
                    {"00.02.2015", "datumFormatFalsch"},
                    {"31.12.1899", "datumFalsch"},
                    {"31.12.1399", "datumFormatFalsch"},
                });
    erwarteKeys(Pruefung(), FormatDefinitionDatum("dd.MM.yyyy", false, TeilBekanntArt::Bekannt), {{"31.12.1899", ""}});
}

// The default year is 2015, so 29.02. is no date until the tables say 2016. The closing dot is
// required by the internal format, optional with the caller's day.month order and refused once the
// month comes first.
TEST(FormatDatum, CompletesADateWithTheAssessmentYear) {
    const FormatDefinitionDatum format(TAG_UND_MONAT);
    erwarteKeys(Pruefung(), format, {{"28.02.", ""}, {"28.02", "datumFormatFalsch"}, {"29.02.", "datumFormatFalsch"}});
    erwarteKeys(Pruefung(datumsAngaben("TMJ", ".", true)), format, {{"1.2.", ""}, {"1.2", ""}});
    erwarteKeys(Pruefung(datumsAngaben("MTJ", ".")), format, {{"12.31", ""}, {"12.31.", "datumFormatFalsch"}});

    TestTabellen schaltjahr;
    schaltjahr.beschreibung.vz = schaltjahr.beschreibung.vzFuerDatumsErgaenzung = 2016;
    erwarteKeys(Pruefung({}, schaltjahr), format, {{"29.02.", ""}});
}

// 00 stands for an unknown part, but a known day needs a known month, so 01.00.2015 is refused.
// The limit of 1900 still holds for a year that is given, while 0000 is exempt.
TEST(FormatDatum, AdmitsUnknownPartsButNoOtherSeparator) {
    erwarteKeys(Pruefung(), FormatDefinitionDatum(TEILBEKANNT),
                {
                    {"00.05.2015", ""},
                    {"00.00.0000", ""},
                    {"01.00.2015", "datumFalsch"},
                    {"00.05.1899", "datumFalsch"},
                    {"00.13.2015", "datumFormatFalsch"},
                    {"00-05-2015", "datumFormatFalsch"},
                    {"00.05", "datumFormatFalsch"},
                });
}

TEST(FormatDatum, NamesTheCallersFormatInMessages) {
    const FormatDefinitionDatum format(DATUM);
    EXPECT_EQ(Pruefung().text(format, "x"),
              "Das Datum im Feld '$F/1.1$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ)."_l9);
    Pruefung iso(datumsAngaben("JMT", "-", true));
    // The short form is accepted as a date and fails only for its year, yet the message shows two
    // letters for day and month although zeros are optional.
    EXPECT_THAT(iso.text(format, "1899-1-1"), HasSubstr("1900 liegen. (Erforderliches Format: JJJJ-MM-TT)"));
    EXPECT_THAT(iso.text(FormatDefinitionDatumBereich(ZEITRAUM), "x"), HasSubstr("Format: JJJJ-MM-TT~JJJJ-MM-TT)"));
}

// The first check leaves no line because the level is off. The second shows ### in place of the
// date, which keeps the field's content out of the log.
TEST(FormatDatum, LogsOnlyAtTheDebugLevel) {
    const FormatDefinitionDatum format(DATUM);
    Pruefung pruefung;
    pruefung.key(format, "01.01.2015");
    pruefung.log.enabled.insert("debug");
    pruefung.key(format, "01.01.2015");
    EXPECT_THAT(pruefung.log.lines, testing::ElementsAre("debug: Validiere Datum <###> ."));
}

TEST(FormatDatum, ConvertsBothWays) {
    // Checks a pair in both directions, so each row must survive the round trip.
    const auto erwarte = [](const Angaben& angaben, const IFormatDefinition& format, const char* intern,
                            const char* anzeige) {
        const Pruefung pruefung(angaben);
        EXPECT_EQ(pruefung.anzeige(format, intern), anzeige);
        EXPECT_EQ(pruefung.intern(format, anzeige), intern);
    };
    const Angaben iso = datumsAngaben("JMT", "-");
    // Text that is not a date passes through unchanged, leaving it to the check to report it.
    erwarte({}, FormatDefinitionDatum(DATUM), "kein Datum", "kein Datum");
    erwarte(iso, FormatDefinitionDatum(DATUM), "07.03.2015", "2015-03-07");
    erwarte(iso, FormatDefinitionDatum(TAG_UND_MONAT), "07.03.", "03-07");
    erwarte(iso, FormatDefinitionDatum(TEILBEKANNT), "00.00.2015", "2015-00-00");
    erwarte(datumsAngaben("JMT", ""), FormatDefinitionDatum(TEILBEKANNT), "00.03.2015", "20150300");
    // The range separator has to change as well: a "-" between two dates that use "-" themselves
    // could not be found again.
    erwarte(iso, FormatDefinitionDatumBereich(ZEITRAUM), "07.03.2015-01.04.2016", "2015-03-07~2016-04-01");
    erwarte(iso, FormatDefinitionDatumBereich(ZEITRAUM), "kein Bereich", "kein Bereich");
    // Only one direction is tested here, since the display form 7.3 would not bring back the
    // closing dot.
    EXPECT_EQ(Pruefung(datumsAngaben("TMJ", ".", true)).intern(FormatDefinitionDatum(TAG_UND_MONAT), "7.3."), "07.03.");
}

// Both dates may be the same day. The limit of 1900 is applied before the order:
// 02.01.2015-01.01.1899 is also reversed but gets the key for the date.
TEST(FormatDatumBereich, ChecksBothDatesAndTheirOrder) {
    erwarteKeys(Pruefung(), FormatDefinitionDatumBereich(ZEITRAUM),
                {
                    {"01.01.2015-01.01.2015", ""},
                    {"01.01.2015", "datumBereichTrennerFehlt"},
                    {"-31.12.2015", "datumBereichFormatFalsch"},
                    {"01.01.2015-31.04.2015", "datumBereichFormatFalsch"},
                    {"02.01.2015-01.01.2015", "datumBereichNichtGueltig"},
                    {"02.01.2015-01.01.1899", "datumBereichDatumFalsch"},
                });
    // Without years the order is not enforced, so a period from July to the following June is
    // possible.
    erwarteKeys(Pruefung(), FormatDefinitionDatumBereich({"dd.MM.", false, "-"}), {{"01.07.-30.06.", ""}});
}

// With 2015 as assessment year the end may be 2016 at the latest, and the range may span one year
// at most. 2015-2017 breaks both rules and is reported for its end; 2013-2015 breaks only the
// second.
TEST(FormatDatumBereich, TreatsYearsAsAFiscalYear) {
    const FormatDefinitionDatumBereich format(JAHRE);
    erwarteKeys(Pruefung(), format,
                {
                    {"2015-2016", ""},
                    {"1960-1960", ""},
                    {"1959-1960", "datumBereichAnfangVor1960"},
                    {"2015-2017", "datumBereichEndeNachVZPlusEins"},
                    {"2013-2015", "datumBereichUmfasstMehrAlsEinJahr"},
                    {"2016-2015", "datumBereichEndeVorAnfang"},
                });
    TestTabellen ohneWirtschaftsjahr;
    // Clearing this flag turns the limits for fiscal years off.
    ohneWirtschaftsjahr.beschreibung.vzZahl = false;
    erwarteKeys(Pruefung({}, ohneWirtschaftsjahr), format, {{"1950-2020", ""}});
}

TEST(FormatDatumBereich, ReportsTheFormatOfTheWholeRange) {
    const FormatDefinitionDatumBereich format(JAHRE);
    EXPECT_EQ(parameter<std::string>(format, "Feldtyp"), "DatumBereich");
    EXPECT_EQ(parameter<std::string>(format, "Format"), "yyyy-yyyy");
    // Two years and the separator: 4 + 1 + 4 = 9.
    EXPECT_EQ(parameter<int>(format, "MinLaenge"), 9);
    EXPECT_TRUE(format.getWert("TeilBekanntArt").empty());
    EXPECT_EQ(parameter<std::string>(FormatDefinitionDatum(TEILBEKANNT), "TeilBekanntArt"), "JahrOptional");
}

}  // namespace
}  // namespace mirdakrules_25_0::test

/*
 * Builds format objects from constant parameter tables and checks that fields refer to them
 * correctly. FORMATE holds one entry for each parameter constant below, and a ValidatorFeldData
 * turns these entries into formats and maps field names to them. Entries are found by the address
 * of their parameters, not by their content. The order of FORMATE matters, since the expected
 * types and error keys are listed in the same order.
 */
#include "rules/formats/validator_feld_data.h"

#include <gmock/gmock.h>

#include "tests/rules/formats/pruefung.h"

namespace mirdakrules_25_0::test {
namespace {

constexpr std::string_view WERTE[] = {"1"};
constexpr ZahlParameter ZAHL{.maxLaenge = 9, .maxWert = "5"};
constexpr StringParameter TEXT{.maxLaenge = 5, .muster = "\\d+"};
constexpr DatumParameter DATUM{"dd.MM.yyyy", true, TeilBekanntArt::TagOptional};
constexpr DatumBereichParameter BEREICH{"dd.MM.", true, ""};
constexpr JaParameter JA{"X"};
constexpr JaNeinParameter JA_NEIN{"1", "2"};
constexpr VordefiniertParameter EMAIL{1, 50, "EMail"};
constexpr EnumerationParameter LISTE{"", WERTE};
constexpr OffeneEnumerationParameter OFFENE_LISTE{5, WERTE};

// One row of the field table: the name is the key in getFormate, and the path identifies the field
// in error messages.
struct Feld {
    std::string_view name;
    std::string_view pfad;
    FormatEintrag format;
};

using Felder = std::vector<Feld>;

// The parameter constants need static storage because this constexpr array holds their addresses.
constexpr FormatEintrag FORMATE[] = {&ZAHL, &TEXT, &DATUM, &BEREICH, &JA, &JA_NEIN, &EMAIL, &LISTE, &OFFENE_LISTE};

TEST(ValidatorFeldData, BuildsEachKindOnceAndSharesItBetweenFields) {
    const ValidatorFeldData feldData(FORMATE, Felder{{"a", "/F/a", &JA}, {"b", "/F/b", &JA}});
    std::vector<std::string> feldtypen;
    for (const FormatEintrag& eintrag : FORMATE) {
        feldtypen.push_back(parameter<std::string>(feldData.getFormat(eintrag), "Feldtyp"));
    }
    EXPECT_THAT(feldtypen, testing::ElementsAre("Zahl", "String", "Datum", "DatumBereich", "Ja", "JaNein", "EMail",
                                                "Enumeration", "NichtAbgeschlosseneEnumeration"));
    // Equal pointers prove that a and b share one object instead of receiving a copy each.
    EXPECT_EQ(feldData.getFormate().at("a"), &feldData.getFormat(&JA));
    EXPECT_EQ(feldData.getFormate().at("b"), &feldData.getFormat(&JA));
}

TEST(ValidatorFeldData, RefusesInconsistentTablesAndNamesTheField) {
    // Has the same content as JA but another address, so a field that uses it refers to an unknown
    // format.
    constexpr JaParameter FREMD{"X"};
    // An empty entry ends the table: TEXT is known, but JA behind it is not.
    const FormatEintrag vorzeitigBeendet[] = {&TEXT, {}, &JA};
    const struct {
        std::span<const FormatEintrag> formate;
        Felder felder;
        const char* meldung;
    } faelle[] = {
        {FORMATE, {{"a", "/F/a", &JA}, {"a", "/G/a", &TEXT}}, "Die IFormatDdefintion 'a' wird zweimal"},
        {FORMATE, {{"a", "/F/a", &JA}, {"b", "/F/b", &FREMD}}, "'/F/b': Das Format ist unbekannt."},
        {vorzeitigBeendet, {{"a", "/F/a", &TEXT}, {"b", "/F/b", &JA}}, "'/F/b': Das Format ist unbekannt."},
    };
    for (const auto& fall : faelle) {
        EXPECT_THAT([&] { ValidatorFeldData(fall.formate, fall.felder); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fall.meldung)))
            << fall.meldung;
    }
}

TEST(ValidatorFeldData, EveryKindRefusesTheLongestValueAndKeepsAnEmptyOne) {
    const ValidatorFeldData feldData(FORMATE, Felder{});
    // Sets options for dates, yes values and numbers so that these kinds have something to
    // convert; an empty value must still come back empty.
    Angaben angaben = datumsAngaben("JMT", "-");
    angaben.insert(angaben.end(), {{"WertWahr", "ja"}, {"DezimalTrenner", "."}});
    const Pruefung konvertierend(angaben);
    Pruefung pruefung;
    // Where several rules are broken, the key shows which speaks first. The number exceeds both
    // its length and its bound of 5 and reports the length, while the address reports its own
    // fault despite the limit of 50. The digits satisfy the pattern of TEXT, which leaves only the
    // length.
    const std::string_view keys[] = {
        "zahlZuLang",   "stringZuLang",     "datumFormatFalsch", "datumBereichFormatFalsch",
        "feldJaFalsch", "feldJaNeinFalsch", "ungueltigeEmail",   "stringFalschesMuster",
        "stringZuLang"};
    for (std::size_t i = 0; i < std::size(FORMATE); ++i) {
        const FormatEintrag& eintrag = FORMATE[i];
        const IFormatDefinition& format = feldData.getFormat(eintrag);
        EXPECT_EQ(pruefung.key(format, std::string(99'999, '9')), keys[i]) << eintrag.index();
        EXPECT_EQ(konvertierend.intern(format, ""), "") << eintrag.index();
        EXPECT_FALSE(format.brauchtKonvertierung(pruefung.optionen)) << eintrag.index();
    }
}

}  // namespace
}  // namespace mirdakrules_25_0::test

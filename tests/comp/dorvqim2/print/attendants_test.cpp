/*
 * Drives two callbacks of the print iteration by hand and reads the variables they leave behind.
 * The publisher copies a field's properties into the local variable store, under mapped names if
 * the mode asks for it. The other attendant prepares layout variables for blocks, rows and fields
 * and translates keys into texts. Both write to the scope that is open at the time, so the tests
 * open scopes before the callbacks.
 */
#include "comp/dorvqim2/print/iterator_attendants.h"
#include "comp/dorvqim2/print/property_publisher_attendant.h"
#include "tests/support/print_fixture.h"
#include "util/latin9.h"

namespace dorv::print2::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Names = DataItemSetDORVData2;

struct Publisher : PrintFixture {
    // The mode has to be set before beginIteration. Calling start again switches the same
    // publisher to another mode.
    void start(const std::string& exportModus) {
        const BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap);
        parameters->setStringVariable("exportModus", exportModus);
        publisher.setParameters(parameters);
        publisher.beginIteration(&state, nullptr);
    }

    std::string printed(std::string_view text) const {
        std::string out;
        // Replaces each "${name}" by the variable's value in this scope; a variable that is not
        // set leaves nothing.
        scope.variables().appendExpanded(out, text);
        return out;
    }

    // Stays open for the whole test, so the publisher has a local store to write to.
    const FormatState::Scope scope{state};
    PropertyPublisherAttendant publisher;
};

TEST_F(Publisher, RenamesOnlyInMappingMode) {
    // Upper and lower case do not matter, but a leading blank does: " MAPPING" counts as another
    // mode and the name stays unchanged.
    const std::pair<const char*, const char*> cases[] = {{"Mapping", "feld.wert"},
                                                         {" MAPPING", Names::PROPERTY_WERT},
                                                         {"MAPPING", "feld.wert"},
                                                         {"", Names::PROPERTY_WERT}};
    for (const auto& [mode, expected] : cases) {
        start(mode);
        std::string name;
        EXPECT_TRUE(publisher.mapPropertyName(Names::PROPERTY_WERT, name));
        EXPECT_EQ(name, expected) << mode;
    }
}

TEST_F(Publisher, PublishesAllPropertiesOfAValueLocally) {
    start("MAPPING");
    const std::string path = field("6301201").getName();
    // The values reappear below as sub-area 7, mzi 1, index 1 and the text "12,50", whose length
    // is 5.
    publisher.beginField(&state, nullptr, service->createDataField(path, {7, 1, 1, "12,50"}).get());
    EXPECT_EQ(printed("${feld.kennung}"), path);
    EXPECT_EQ(printed("${feld.kennzahl} ${feld.sachbereich} ${feld.untersachbereich} ${feld.mzi} ${feld.index.1} "
                      "${feld.wert} ${feld.wert.laenge} ${feld.format} ${feld.anzahlNachkommastellen}"),
              "159 51 7 1 1 12,50 5 GeldBetragMitCent 2");
    // The values must stay in the local scope, or they would still be there for later fields.
    EXPECT_FALSE(global->hasVariable("feld.wert"));
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(Publisher, LogsAndSkipsWhatItCannotPublish) {
    start("MAPPING");
    // Three properties with three outcomes: no known name to publish under, a fractional number
    // that cannot be exported, and a whole number that becomes the text "3".
    const auto odd = itemField({}, {{"x.index.1", 1}, {Names::PROPERTY_MZI, 1.5}, {Names::PROPERTY_WERT, 3}});
    publisher.beginField(&state, nullptr, odd.get());
    EXPECT_EQ(printed("${feld.mzi}|${feld.wert}"), "|3");
    // A field of the base type and one with a null data item are each reported with one line, and
    // the publisher carries on.
    publisher.beginField(&state, nullptr, DataFieldPtr(new DataField({})).get());
    publisher.beginField(&state, nullptr, DataFieldPtr(new DataItemDataField({}, nullptr)).get());
    EXPECT_THAT(
        log.lines,
        ElementsAre(
            "4 Fehlende Information, worunter die Property [x.index.1] veroeffentlicht werden soll - wird ignoriert",
            "3 Property nicht exportiert: mzi", StartsWith("4 Fehler: aufruf mit DataField"),
            StartsWith("4 Fehler: aufruf mit DataField")));
}

struct Attendant : PrintFixture {
    /// The store of a field after both callbacks.
    VariablesPtr printField(DataField::Content content = {}) {
        // Each field gets its own scope, which closes on return. The returned pointer lets the
        // caller read the store afterwards.
        const FormatState::Scope scope(state);
        const DataFieldPtr daten = itemField(std::move(content));
        attendant.beginField(&state, nullptr, daten.get());
        attendant.endField(&state, nullptr, daten.get());
        return &scope.variables();
    }

    std::string spaceOfNextField() { return textOf(*printField(), "haru.platzDavor"); }

    std::string religion(const std::string& key, int year, const std::string& id = "/ESt1A/0100402") {
        return attendant.mapReligion(&state, itemField({.id = id, .value = key}), year);
    }

    ErklIteratorAttendant attendant;
};

// Follows one attendant through several callbacks, because the space depends on what was begun
// before the field.
TEST_F(Attendant, GivesSpaceToTheFirstFieldOfABlockOrRow) {
    const FormatState::Scope block(state);
    attendant.beginBlock(&state, nullptr);
    EXPECT_EQ(spaceOfNextField(), "5");
    attendant.beginSubArea(&state, nullptr, 7);
    // The block's first field has already taken the space. Neither a new sub-area nor a new
    // printout grants it again.
    EXPECT_EQ(spaceOfNextField(), UNSET);
    const std::string formName = "SE";
    const FormatTemplateInstanceAbstract form(formName);
    attendant.beginPrintout(&state, &form, 3);
    EXPECT_EQ(spaceOfNextField(), UNSET);

    // Replaces the built-in distance of 5 from here on.
    global->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    const FormatState::Scope row(state);
    attendant.beginMultiBlock(&state, nullptr, 12);
    EXPECT_EQ(spaceOfNextField(), "2");
    EXPECT_EQ(spaceOfNextField(), UNSET);
    // The sub-area and the form were set before this scope was opened, so reading has to reach the
    // enclosing scopes.
    expectTexts(row.variables(), {{"mzibereich.aktuellerMZI", "12"},
                                  {"untersachbereich.aktuellerUSB", "7"},
                                  {"vordrucknr", "3"},
                                  {"vordruck.name", "SE"}});
}

TEST_F(Attendant, SetsWhatAFieldHasAndRemembersTheLastArea) {
    expectTexts(*printField({.value = "1,00", .kennzahl = "100", .sachbereich = "40"}),
                {{"sbkey", "99"}, {"sb", "40"}, {"wert", "1,00"}, {"kz", "100"}, {"kzwert", "1,00"}}, "feld.");
    // A field without content still gets the key "99" and an empty value; the other variables stay
    // unset and take nothing over from the previous field.
    expectTexts(*printField(), {{"sbkey", "99"}, {"sb", UNSET}, {"wert", ""}, {"kz", UNSET}, {"kzwert", UNSET}},
                "feld.");
    // The second field had no area, and the one remembered from the first is kept.
    EXPECT_EQ(textOf(*global, CONTEXT_KEY_LETZTER_SB), "40");
}

TEST_F(Attendant, DoesLessWithoutStoreOrService) {
    // No scope is open yet, so both callbacks can only log that they found no store.
    attendant.beginBlock(&state, nullptr);
    attendant.beginPrintout(&state, nullptr, 1);
    removeService();
    // printField opens a scope itself, so the value is set even though the service is gone.
    EXPECT_EQ(textOf(*printField({.value = "x"}), "feld.wert"), "x");
    EXPECT_THAT(
        log.lines,
        ElementsAre("4 Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch",
                    "4 Kann auf den Variablenspeciher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!",
                    StartsWith("4 Kann Service"), "4 DataSetService nicht gefunden - wird ignoriert"));
    // Without the service the result is an empty text and not the one for an unknown key.
    EXPECT_EQ(religion("01", 2015), "");
}

constexpr std::string_view UNKNOWN = "Schlüssel unbekannt"_l9;

TEST_F(Attendant, NamesLegalForms) {
    // The key is read as a number, so "013" is 13 and a plus sign is accepted. A leading blank,
    // letters or an empty key are not.
    const std::pair<const char*, std::string_view> cases[] = {
        {"013", "Land- oder Forstwirt"},
        {"+21", "Offene Handelsgesellschaft"},
        {"33", "Kolonialgesellschaft"},
        {"90", UNKNOWN},
        {" 13", UNKNOWN},
        {"ab", UNKNOWN},
        {"", UNKNOWN},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(attendant.mapRechtsform(itemField({.value = key})), text) << key;
    }
}

TEST_F(Attendant, NamesReligionsByYear) {
    // The texts change with 2012: "06" exists until 2011 only, and the names then begin with a
    // capital. Key "24" is known in 2006 but not in 2005. Unlike a legal form, the key is compared
    // as text, so "2" is not "02".
    const std::tuple<const char*, int, std::string_view> cases[] = {
        {"02", 2012, "Evangelisch"},
        {"02", 2011, "evangelisch"},
        {"2", 2015, UNKNOWN},
        {"06", 2012, UNKNOWN},
        {"06", 2011, "evangelisch-uniert"},
        {"25", 2011, UNKNOWN},
        {"24", 2005, UNKNOWN},
        {"24", 2006, "jüdische Gemeinde Hamburg"_l9},
        {"10", 2012, "Sonstige"},
        {"10", 2011, "sonstige"},
    };
    for (const auto& [key, year, text] : cases) {
        EXPECT_EQ(religion(key, year), text) << key << ' ' << year;
    }
    // For key "10" a free text can replace the general one. 0100402 finds "Frei" in 0100422, and
    // 0101021 takes 0101041 even though it is empty. 0100403 ignores the filled 0100423 and stays
    // with "Sonstige".
    addFields({{"0100422", "Frei"}, {"0101041", ""}, {"0100423", "kein Partner"}});
    EXPECT_EQ(religion("10", 2015), "Frei");
    EXPECT_EQ(religion("10", 2015, "0101021"), "");
    EXPECT_EQ(religion("10", 2015, "0100403"), "Sonstige");
    // The free text "Frei" is still there, but counts for key "10" and not for this one.
    EXPECT_EQ(religion("02", 2015), "Evangelisch");
}

}  // namespace
}  // namespace dorv::print2::test

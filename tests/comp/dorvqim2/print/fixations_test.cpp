/*
 * Runs the two fixations, which turn tax case data, flags and parameters into output variables for
 * the print templates, and compares the exported texts and log lines. The Base tests call
 * BaseFixation2 through a subclass that records its hooks, partly as a whole and partly one export
 * method at a time; the Declaration tests run ErklVorbereitung as a whole. Output and global store
 * live as long as the test, so a value exported by an earlier call remains until it is
 * overwritten. That is why table rows expecting UNSET come before rows that set the same variable.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/dorvqim2/print/fixations/base_fixation.h"
#include "comp/dorvqim2/print/fixations/erkl_vorbereitung.h"
#include "host/print2/exceptions.h"
#include "tests/support/print_fixture.h"
#include "util/latin9.h"

namespace dorv::print2::test {
namespace {

using businesslogic::BaseFixation2;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

// Records which mode hook ran, so that a test can tell a server decision from a client decision,
// or from none.
struct HookedFixation : BaseFixation2 {
    void setupClientMode(const VariablesPtr&) override { hooks += "client"; }
    void setupServerMode(const VariablesPtr&) override { hooks += "server"; }
    // Answering true is not enough for "ja": the first run below still exports "nein" while the
    // authentifiziert flag has not been set.
    bool istSteuerfallSigniert(const qim2::IPrintDaten*) override { return true; }

    // Grows with each hook call; a test that runs several cases has to empty it in between.
    std::string hooks;
};

struct Base : PrintFixture {
    void evaluate() { fixation.evaluate(&state, {}, &parameter, &ausgabe); }

    HookedFixation fixation;
};

// The first run shows the defaults, the second the values taken from flags, parameters and fields.
// Both write to the same output and the same global store.
TEST_F(Base, ExportsThePrintRun) {
    evaluate();
    EXPECT_EQ(textOf(*global, "export.steuerfall.istSigniert"), "nein");
    expectTexts(ausgabe, {{"datensatz.testmerker", ""},
                          {"export.steuerfall.istTestfall", "nein"},
                          {"export.meta.fusstext", UNSET},
                          {"export.hashcode", UNSET},
                          {"export.meta.datenuebermittlung.datum", UNSET},
                          {"export.druckmodus", "UNKNOWN"},
                          {"export.meta.programmversion", "23.3.8.0"},
                          {"export.ist_erste_seite_druck", "0"}});

    data.flags.authentifiziert = data.flags.testfall = data.flags.ersteSeiteDruck = true;
    data.flags.fusstext = "Fuss";
    data.flags.hashcode = "abc";
    // Fourteen digits are split into date and time: 2016 02 16 becomes "16.02.2016" and 13 45 01
    // becomes "13:45:01".
    data.flags.uebermittlungszeitpunkt = "20160216134501";
    setTexts(parameter, {{"prefix.programmversion", "V"},
                         {"prefix.feldvariablen", "p."},
                         {"feldvariablen.feldids", "1,2"},
                         {"feldvariablen.feldids.optional", "3,4"}});
    // Field 3 is left out on purpose. It is listed as optional, so the run goes through and p.3
    // stays unset, while the optional field 4 is exported like the required ones.
    addFields({{"1", "a"}, {"2", "b"}, {"4", "d"}});
    evaluate();
    EXPECT_EQ(textOf(*global, "export.steuerfall.istSigniert"), "nein") << "the first value of a run stays";
    expectTexts(ausgabe, {{"export.steuerfall.istTestfall", "ja"},
                          {"export.meta.fusstext", "Fuss"},
                          {"export.hashcode", "abc"},
                          {"export.meta.datenuebermittlung.datum", "16.02.2016"},
                          {"export.meta.datenuebermittlung.zeit", "13:45:01"},
                          {"export.meta.programmversion", "V23.3.8.0"},
                          {"export.ist_erste_seite_druck", "1"},
                          {"p.1", "a"},
                          {"p.2", "b"},
                          {"p.3", UNSET},
                          {"p.4", "d"}});
}

TEST_F(Base, ThrowsWithoutStoreDataOrService) {
    FormatState noStore(nullptr);
    // The service is added so that the store is the only thing lacking and the message can be
    // attributed to it.
    noStore.addService(DataSetServiceDORVDataImpl::NAME, service);
    EXPECT_THAT([&] { fixation.evaluate(&noStore, {}, &parameter, &ausgabe); },
                ThrowsMessage<PrintException>("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen"));
    // From here on things are taken away step by step: first the data behind the service, then the
    // service itself. The messages differ, which shows how far evaluate gets in each case.
    attach(nullptr);
    EXPECT_THAT([&] { evaluate(); }, ThrowsMessage<PrintException>(StartsWith("Keine Steuerfalldaten vorhanden.")));
    removeService();
    EXPECT_THAT([&] { evaluate(); }, ThrowsMessage<PrintException>(StartsWith("DataSetService nicht vorhanden")));
    // The single export methods check their input themselves and throw too, not just evaluate.
    EXPECT_THROW(fixation.exportOperatingMode(&state, global), PrintException);
    EXPECT_THROW(fixation.exportIstSigniert(global, nullptr), PrintException);
}

TEST_F(Base, DecidesTheOperatingModeOnce) {
    // "1" and "2" choose server and client and run the matching hook. An unknown value is exported
    // as "unbekannt" without a hook, a missing one falls back to client, and both of these log a
    // line. In the last row a mode is already exported, so "alt" wins over the "1", with neither
    // hook nor log line.
    const std::tuple<Texts, const char*, const char*, std::size_t> cases[] = {
        {{{"dorv.betriebsmodus", "1"}}, "server", "server", 0},
        {{{"dorv.betriebsmodus", "2"}}, "client", "client", 0},
        {{{"dorv.betriebsmodus", "x"}}, "unbekannt", "", 1},
        {{}, "client", "client", 1},
        {{{"dorv.betriebsmodus", "1"}, {"export.dorvprint.betriebsmodus", "alt"}}, "alt", "", 0},
    };
    for (const auto& [given, mode, hooks, logLines] : cases) {
        // Each case needs its own store, since a mode that is already exported would decide all
        // later cases.
        const VariablesPtr store(new FormatStateVariables);
        setTexts(*store, given);
        fixation.exportOperatingMode(&state, store);
        EXPECT_EQ(textOf(*store, "export.dorvprint.betriebsmodus"), mode);
        // Reading and emptying in one step keeps hooks and log lines of this case out of the next.
        EXPECT_EQ(std::exchange(fixation.hooks, ""), hooks);
        EXPECT_EQ(std::exchange(log.lines, {}).size(), logLines);
    }
}

TEST_F(Base, NamesThePrintMode) {
    // 0 has a name of its own but is logged like the values outside 0 to 3, hence three log lines
    // for six modes.
    const std::pair<int, const char*> cases[] = {{1, "PREVIEW"}, {2, "LIVE"},      {3, "DEBUG"},
                                                 {0, "UNKNOWN"}, {4, "UNGUELTIG"}, {-1, "UNGUELTIG"}};
    for (const auto& [mode, name] : cases) {
        fixation.exportDruckmodus(mode, &ausgabe);
        EXPECT_EQ(textOf(ausgabe, "export.druckmodus"), name);
    }
    EXPECT_THAT(log.lines,
                ElementsAre("4 Unbekannter Druckmodus", "4 Ungueltiger Druckmodus", "4 Ungueltiger Druckmodus"));
}

// The method counts up from D.1 and takes the variable's name from the item property "D" and its
// text from the field's value. D.1 has no item and D.2 lacks the property, yet neither ends the
// count, so D.3 exports "x" as "drei". The missing D.4 does end it, and "fuenf" from D.5 stays
// unset.
TEST_F(Base, ExportsDebugFieldsInDebugModeUpToTheFirstGap) {
    service->addDataField(new DataField({.id = "D.1"}));
    service->addDataField(itemField({.id = "D.2"}));
    service->addDataField(itemField({.id = "D.3", .value = "x"}, {{"D", std::string("drei")}}));
    service->addDataField(itemField({.id = "D.5", .value = "y"}, {{"D", std::string("fuenf")}}));
    // Live mode has to come first: it must leave "drei" unset, and the output keeps what debug
    // mode then exports.
    for (const int mode : {PRINT_MODE_LIVE, PRINT_MODE_DEBUG}) {
        global->setIntVariable(DORVPRINT2_CONTEXT_PRINT_MODE, mode);
        fixation.exportDebugVariables(&state, &ausgabe, "D");
        expectTexts(ausgabe, {{"drei", mode == PRINT_MODE_DEBUG ? "x" : UNSET}, {"fuenf", UNSET}});
    }
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("4 Fehler: aufruf mit"), StartsWith("4 Bei Feld mit ID >D<")));
}

TEST_F(Base, NamesTheOfficeOrGivesItsNumber) {
    // Blanks and line breaks around kind and number are ignored, but the number is compared as
    // text: "09901" does not find the office 9901. With kind "L" the number is given even though
    // an office 9901 is known. Each of the three rows that fall back to the number logs one line.
    const std::array<const char*, 3> cases[] = {{"F", "9901", "Musterstadt"},
                                                {" F", "\n 9901 ", "Musterstadt"},
                                                {"F", "1234", "1234"},
                                                {"F", "09901", "09901"},
                                                {"L", "9901", "9901"}};
    for (const auto& [kind, recipient, name] : cases) {
        erkl->setEmpfaengerId(kind);
        erkl->setEmpfaenger(recipient);
        fixation.exportFinanzamtname(&view, &ausgabe);
        EXPECT_EQ(textOf(ausgabe, "export.meta.finanzamtname"), name);
    }
    EXPECT_EQ(log.lines.size(), 3);
}

TEST_F(Base, JoinsTheTaxpayersNames) {
    // The parameters hold field ids, not names: the surname of the first taxpayer is looked up in
    // field n1.
    setTexts(parameter, {{"feldid.stpfl1.nachname", "n1"},
                         {"feldid.stpfl1.vorname", "v1"},
                         {"feldid.stpfl2.nachname", "n2"},
                         {"feldid.stpfl2.vorname", "v2"}});
    // A second taxpayer alone exports nothing. Otherwise the parts present are trimmed and joined
    // by blanks, and "und" stands between the two persons only if the second has a name: "Mann",
    // "Max " and "Erika " without a second surname would give "Mann Max und Erika".
    const std::pair<Texts, const char*> cases[] = {
        {{{"n2", "Frau"}}, UNSET},
        {{{"v1", "Max"}}, "Max"},
        {{{"n1", "Mann"}, {"v1", "Max"}, {"v2", "Erika"}}, "Mann Max und Erika"},
        {{{"n1", "Mann"}, {"v1", "Max "}, {"n2", "Frau"}, {"v2", "Erika "}}, "Mann Max und Frau Erika"},
    };
    for (const auto& [fields, names] : cases) {
        // Attaching again drops the fields of the previous row; otherwise "Frau" from row one
        // would turn up in the later names.
        attach(&view);
        addFields(fields);
        fixation.exportNamenSteuerpflichtige(service, &parameter, &ausgabe);
        EXPECT_EQ(textOf(ausgabe, "export.steuernamen"), names);
    }
    attach(&view);
    // Neither the first row nor this last call has n1 or v1, yet only one complaint is expected
    // for both, because the names are optional by now.
    parameter.setStringVariable("stpfl.name.optional", "ja");
    fixation.exportNamenSteuerpflichtige(service, &parameter, &ausgabe);
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("Entweder >n1< oder >v1< muss")));
}

// The name is put together from the second argument, the flags' dateinamensteil, the third
// argument and the ending. Slashes, backslashes, colons and control characters in the two
// arguments become underscores, while dots stay.
TEST_F(Base, KeepsTheDeclarationFromChoosingTheOutputFolder) {
    data.flags.dateinamensteil = "_T";
    fixation.exportAusgabedateiname(&data.flags, "../x", "a/b", &ausgabe);
    EXPECT_EQ(textOf(ausgabe, "dorvprint.output.filename"), ".._x_Ta_b.pdf");

    // The part from the flags is taken over unchanged, so its slash and colon reappear in the
    // expected name.
    data.flags.dateinamensteil = "/host:";
    data.flags.vorschau = true;
    // The explicit length keeps the NUL character inside the string. It and the line break become
    // "__", whereas the byte E4, a Latin-9 letter, is kept.
    fixation.exportAusgabedateiname(&data.flags, "c:\\", std::string("\n\0\xE4", 3), &ausgabe);
    EXPECT_EQ(textOf(ausgabe, "dorvprint.output.filename"), "c__/host:__\xE4_Preview.pdf");
}

TEST_F(Base, ExportsTaxNumberAndPeriod) {
    parameter.setStringVariable("prefix.steuernummer", "Nr. ");
    // Of the 13 digits the first and the fifth are left out: 9 901 0 123 45671 becomes
    // 901/123/45671.
    EXPECT_TRUE(fixation.exportSteuernummer(&environment, "9901012345671", &parameter, &ausgabe, "nr"));
    EXPECT_FALSE(fixation.exportSteuernummer(&environment, "x", &parameter, &ausgabe, "nr"));
    // Checked after the failed call as well, which must leave the earlier text in place.
    EXPECT_EQ(textOf(ausgabe, "nr"), "Nr. 901/123/45671");

    // Values 41 to 44 are quarters, so 44 gives the fourth. Numbers without a meaning still return
    // true and export an empty name, which leaves " 2015" with its leading blank.
    const Texts periods{{"", "Kalenderjahr"},
                        {"19", "Kalenderjahr"},
                        {"03", "März"_l9},
                        {"12", "Dezember"},
                        {"13", ""},
                        {"40", ""},
                        {"41", "1. Kalendervierteljahr"},
                        {"44", "4. Kalendervierteljahr"},
                        {"45", ""}};
    for (const auto& [period, name] : periods) {
        EXPECT_TRUE(fixation.exportiereAnmeldezeitraumMonatQuartalJahr(&ausgabe, "z", "2015", period));
        EXPECT_EQ(textOf(ausgabe, "z"), name + " 2015");
    }
    // Text that is not a number is not treated like an unknown number: the conversion's exception
    // reaches the caller.
    EXPECT_THROW(fixation.exportiereAnmeldezeitraumMonatQuartalJahr(&ausgabe, "z", "2015", "Mai"),
                 boost::bad_lexical_cast);
}

struct Declaration : PrintFixture {
    // A new object for each call carries nothing over; only the fixture's store, parameters and
    // output do.
    void evaluate() { ErklVorbereitung().evaluate(&state, {}, &parameter, &ausgabe); }
};

TEST_F(Declaration, HeadsThePagesWithTaxNumberOrOrderKey) {
    setTexts(parameter, {{"prefix.steuernummer", "S "}, {"prefix.ordnungsbegriff", "O "}});
    // Kind "S" formats the number the same way for all three places, and an invalid one leaves
    // just the prefix. Kind "O" shows the key unformatted and puts a blank in seite1_sb; the
    // substitute "folgt" replaces the key on the first page only. A lower case "s" is no known
    // kind and exports nothing.
    const std::array<const char*, 6> cases[] = {
        {"s", "1", "", UNSET, UNSET, UNSET},
        {"S", "9901012345671", "", "S 901/123/45671", "S 901/123/45671", "S 901/123/45671"},
        {"S", "x", "", "S ", "S ", "S "},
        {"O", "KEY", "", "O KEY", " ", "O KEY"},
        {"O", "KEY", "folgt", "O folgt", " ", "O KEY"},
    };
    for (const auto& [kind, number, substitute, first, keyArea, following] : cases) {
        erkl->setOrdNrArt(kind);
        erkl->setStNr(number);
        parameter.setStringVariable("ordnungsbegriff.text.stb_erste_seite_druck", substitute);
        evaluate();
        expectTexts(ausgabe, {{"seite1", first}, {"seite1_sb", keyArea}, {"seite2ff", following}},
                    "steuernummer_oder_ordnungsbegriff_");
    }
}

TEST_F(Declaration, ChoosesTheConfirmationText) {
    setTexts(parameter, {{"1030_kurz", "0k"},
                         {"1030_lang", "0l"},
                         {"1031_kurz", "1k"},
                         {"1031_lang", "1l"},
                         {"1030_unterschriftlinie", "__"}});
    // Authentication chooses between the 1031 and 1030 texts. The long form is taken if the notice
    // is "ja" or field 0100076 holds "1"; "Ja" with a capital does not count, so the last row gets
    // the short "0k". The signature line belongs to the unauthenticated case, and its rows come
    // last because the line then stays in the output.
    const std::tuple<bool, const char*, const char*, const char*> cases[] = {
        {true, "nein", "2", "1k"}, {true, "ja", "2", "1l"}, {false, "nein", "1", "0l"}, {false, "Ja", "2", "0k"}};
    for (const auto& [authenticated, notice, noticeField, text] : cases) {
        data.flags.authentifiziert = authenticated;
        erkl->setBescheid(notice);
        erkl->setWert(field("0100076"), noticeField);
        attach(&view);
        evaluate();
        expectTexts(ausgabe, {{"export.block103031.beschreibung", text},
                              {"export.block1030.unterschriftlinie", authenticated ? UNSET : "__"}});
    }
}

TEST_F(Declaration, ExportsItsHeader) {
    setTexts(parameter, {{"schluesselbereich.prefixFuerSteuerIds", "ID: "},
                         {"mitwirkung.telefon.feldid", "tel"},
                         {"mitwirkung.telefon.prefixWennNumerisch", "Tel. "}});
    erkl->setStNr("NR");
    // The slash makes this number not numeric, so it is exported without the prefix; "0891"
    // further down gets "Tel. ".
    addFields({{"tel", "089/1"}});
    evaluate();
    expectTexts(ausgabe, {{"export.schluesselbereich.herstellerid", " "},
                          {"export.meta.copyright", "Muster Software"},
                          {"export.meta.veranlagungszeitraum.kurzform", "15"},
                          {"export.mitwirkung.aufbereiteteTelefonNr", "089/1"},
                          {"dorvprint.output.filename", "2015NR.pdf"}});

    data.flags.herstellerId = "12345";
    // Both ids are appended to the file name with an underscore each; without them it is just
    // period and number, "2015NR.pdf".
    erkl->setID("A");
    erkl->setIDEhefrau("B");
    addFields({{"tel", "0891"}});
    evaluate();
    expectTexts(ausgabe, {{"export.schluesselbereich.herstellerid", "ID: 12345"},
                          {"export.mitwirkung.aufbereiteteTelefonNr", "Tel. 0891"},
                          {"dorvprint.output.filename", "2015NR_A_B.pdf"}});
}

TEST_F(Declaration, TakesTheShortYearFromThePeriodBetweenBlanks) {
    // The blanks have to go before the year is cut: the last two characters of "2015 " would be "5
    // ".
    for (const char* period : {" 2015", "2015 ", "\n\t2015\n"}) {
        erkl->setZeitraum(period);
        evaluate();
        expectTexts(ausgabe, {{"export.meta.veranlagungszeitraum.kurzform", "15"}});
    }
}

TEST_F(Declaration, ExportsNothingWithoutADeclaration) {
    // A plain QIMDaten is no declaration. Unlike the base fixation, this one does not throw
    // without data or service but returns, and the run without a service does not even log a line.
    qim2::QIMDaten plain("");
    const qim2::PrintDaten plainView(&plain, 0, 1, &validator, &data.flags, &environment, &log);
    attach(&plainView);
    evaluate();
    attach(nullptr);
    evaluate();
    removeService();
    evaluate();
    EXPECT_FALSE(ausgabe.hasVariable("export.meta.programmversion"));
    EXPECT_THAT(log.lines, ElementsAre("4 Steuerfalldaten liegen in einem unbekannten Format vor",
                                       StartsWith("4 Keine Steuerfalldaten vorhanden.")));
}

}  // namespace
}  // namespace dorv::print2::test

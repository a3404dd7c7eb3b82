/*
 * Tests three ways of exporting a sender's name and address into numbered output variables: from
 * records with a kind of address, from single field numbers, and as data supplier. Each field
 * holds its own name as its value, so the expected line shows directly which source field was
 * chosen for which variable. Missing fields drive the fallbacks, and the comparison tells an unset
 * variable from an empty one.
 */
#include "comp/dorvqim2/print/fixations/base_fixation.h"
#include "tests/support/print_fixture.h"
#include "util/strings.h"

namespace dorv::print2::test {
namespace {

using namespace businesslogic;

/// A sender whose fields are those of the list, each with its own name as its value.
struct Sender : PrintHarness {
    // Takes the names separated by blanks. The prefix goes only into the field's identifier and
    // not into its value, so "pOrt" holds "Ort".
    explicit Sender(const std::string& fields, const std::string& prefix = "") {
        setTexts(parameter, {{"absender.prefix.telefonnr", "T:"}, {"absender.prefix.email", "E:"}});
        for (const std::string& name : util::split(fields, " ")) {
            addFields({{prefix + name, name}});
        }
    }

    /// "-" for a variable that is not set.
    std::string exported() const {
        // Joins the six variables in a fixed order. The 2 in their names is the number that the
        // tests pass to the export.
        std::string line;
        for (const char* suffix : {"ueberschrift", "name", "strasseMitHausNr", "plzort", "telefonnr", "email"}) {
            line += findeText(ausgabe, std::string("export.absender.2.") + suffix).value_or("-") + "|";
        }
        return line;
    }

    BaseFixation2 fixation;
};

TEST(Absender, FromRecords) {
    const AbsenderNamensfelder namen{"Dr", "Firma", "Vor", "Nach", "tel", "mail"};
    const AbsenderAdressfelder inland{"Str", "Nr", "a", "PLZ", "Ort"};
    const AbsenderAdressfelder ausland{"Rue", "No", "b", "CP", "Ville", "F"};
    const AbsenderAdressfelder postfach{.plz = "PfPLZ", .ort = "PfOrt", .postfach = "Pf"};
    // Kind 0 takes the domestic address and falls back to the foreign one if no domestic field is
    // filled; kind 1 is foreign, with the country before the postal code; kind 2 is the post box.
    // The company name wins over the person's. With kind 3 the place is set but empty. Kind 5 sets
    // only the heading and returns false.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "Dr Vor Nach Str Nr a PLZ Ort CP Pf tel mail", "An|Dr Vor Nach|Str Nr a|PLZ Ort|T:tel|E:mail|"},
        {0, "Nach No CP Ville Pf", "An|Nach|No|CP Ville|-|-|"},
        {1, "Vor Nach Rue F CP", "An|Nach|Rue|F CP|-|-|"},
        {2, "Firma Nach Str Pf PfPLZ PfOrt", "An|Firma|Postfach Pf|PfPLZ PfOrt|-|-|"},
        {3, "Nach Str Ort", "An|Nach|-||-|-|"},
        {5, "Nach PLZ", "An|-|-|-|-|-|"},
    };
    for (const auto& [kind, fields, expected] : cases) {
        Sender s(fields, "p");
        EXPECT_EQ(s.fixation.exportAbsender(&s.state, &s.parameter, &s.ausgabe, 2, "An", kind, "p", namen, inland,
                                            ausland, postfach),
                  kind != 5);
        EXPECT_EQ(s.exported(), expected);
    }
}

TEST(Absender, FromFieldNumbers) {
    const AbsenderFelder felder{"Dr",     "Vor",  "Nach", "Str",   "007",   "a",    "PLZ", "Ort",
                                "Zusatz", "PLZ2", "Pf",   "PfPLZ", "PfOrt", "PLZ3", "tel", "mail"};
    // The house number loses its leading zeros, "007" becoming "7". PLZ goes before PLZ2, and
    // Zusatz follows the place only with PLZ2. The post box is used only with its own postal code;
    // without PfOrt it takes Ort. Without Vor and Nach nothing is set, not even the heading.
    const std::pair<const char*, const char*> cases[] = {
        {"Dr Vor Nach Str 007 a PLZ PLZ2 Ort Zusatz tel mail", "An|Dr Vor Nach|Str 7 a|PLZ Ort|T:tel|E:mail|"},
        {"Nach PLZ2 PLZ3 Ort Zusatz", "An|Nach|-|PLZ2 Ort Zusatz|-|-|"},
        {"Vor Str PLZ3 Pf Ort PfOrt", "An|Vor|Str|PLZ3 PfOrt|-|-|"},
        {"Vor Str Pf PfPLZ Ort", "An|Vor|Postfach Pf|PfPLZ Ort|-|-|"},
        {"Vor Ort", "An|Vor|-||-|-|"},
        {"Dr Str PLZ", "-|-|-|-|-|-|"},
    };
    for (const auto& [fields, expected] : cases) {
        Sender s(fields);
        // Success and a set heading go together here, so the first character of the expected line
        // also gives the return value.
        EXPECT_EQ(s.fixation.exportAbsender(&s.state, &s.parameter, &s.ausgabe, 2, "An", felder), expected[0] != '-');
        EXPECT_EQ(s.exported(), expected);
    }
}

TEST(Absender, AsDataSupplier) {
    const auto exportOf = [](Sender& s) {
        s.fixation.exportAbsenderDatenLieferant(&s.state, &s.parameter, &s.ausgabe, 2, "An",
                                                {"Name", "Str", "PLZ", "Ort", "tel", "mail"});
        return s.exported();
    };
    Sender full("Name Str PLZ Ort tel mail");
    EXPECT_EQ(exportOf(full), "An|Name|Str|PLZ Ort|T:tel|E:mail|");
    Sender sparse("Ort");
    // Name and street are set to empty texts if their fields are missing, whereas telephone and
    // e-mail stay unset.
    EXPECT_EQ(exportOf(sparse), "An|||Ort|-|-|");
    Sender cutOff("Name");
    // Without the field service not even the heading is exported, although the name has a value.
    cutOff.removeService();
    EXPECT_EQ(exportOf(cutOff), "-|-|-|-|-|-|");
    EXPECT_THAT(cutOff.log.lines,
                testing::ElementsAre("4 Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"));
}

}  // namespace
}  // namespace dorv::print2::test

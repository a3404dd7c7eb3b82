/*
 * Runs SelectListService against a small hand-made data type and compares the XML it appends, its
 * return code and its log lines. The fixture links fields, containers and the model by pointer,
 * and the validator hands that model to the service. An empty field name asks for all lists,
 * gathered by walking the containers; any other name is looked up directly in the model. Tests
 * change the values maps before asking.
 */
#include "comp/dorvqim2/services/select_list_service.h"

#include <gmock/gmock.h>

#include "rules/meta/meta_datenart_vz_app.h"
#include "tests/support/fixed_validator.h"
#include "tests/support/host_log.h"

namespace dorv::qim2 {
namespace {

using namespace mirdakrules_25_0;
using testing::Contains;
using testing::ElementsAre;

using Texts = std::vector<std::string>;
using Felder = std::vector<const IMetaFeld*>;
using Containers = std::vector<const IMetaContainer*>;

/// The real data type has no open list, and its model cannot lack a name.
template <class Interface>
struct Entity : Interface {
    const std::set<std::string>* getSchluessel() const override { return nullptr; }
    const std::string& getName() const override { return name; }
    // Throws for a key that was not set, so a test double has to provide each key the service asks
    // for.
    boost::any getWert(std::string_view key) const override { return values.at(key); }

    std::string name;
    // The keys are views and do not own their characters, so they must refer to text that outlives
    // the map, as the KEY constants do.
    std::map<std::string_view, boost::any> values;
};

struct Feld : Entity<IMetaFeld> {
    // The default type is the one whose values the service lists; a test passes another type to
    // get a field without a select list.
    Feld(const std::string& feldName, const std::string& path, Texts werte,
         std::string typ = "NichtAbgeschlosseneEnumeration") {
        name = feldName;
        // The map holds a copy of the name, so a test that wants the service to see a different
        // name has to change the entry and not the member.
        values = {{KEY_Name, name}, {KEY_PfadName, path}, {KEY_Feldtyp, typ}, {KEY_EnumerationWerte, werte}};
    }

    std::string getKZ(unsigned long, unsigned long) const override { return {}; }
    std::string getSB(unsigned long, unsigned long) const override { return {}; }
    boost::any getWertParams(std::string_view, const std::vector<boost::any>&) const override { return {}; }
    std::string konvertiere(const std::string&, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override {
        return {};
    }
};

struct Model : Entity<IMetaDatenartVZApp> {
    boost::any getWertParams(std::string_view, const std::vector<boost::any>& parameters) const override {
        const auto found = felder.find(boost::any_cast<std::string>(parameters.at(0)));
        // For an unknown name the result holds a null field pointer; it is not an empty any, so a
        // cast to the pointer type still works.
        return found == felder.end() ? nullptr : found->second;
    }
    const MetaFeld* findeFeld(std::string_view) const override { return nullptr; }
    const std::vector<const MetaContainer*>& getFormulare() const override { return formulare; }

    std::map<std::string, const IMetaFeld*> felder;
    std::vector<const MetaContainer*> formulare;
};

struct SelectListServiceTest : testing::Test {
    SelectListServiceTest() {
        // The fields stand in the order b, a, so sorted output cannot be mistaken for the order of
        // the walk. This b shares its name, but not its path, with the one in form.
        inner.values = {{KEY_FelderListe, Felder{&secondB, &a}}, {KEY_ContainerListe, Containers{}}};
        form.values = {{KEY_FelderListe, Felder{&b, &closed}}, {KEY_ContainerListe, Containers{&inner}}};
        // The entry for unique names is an empty any, which the service treats like true: lists
        // are keyed by name until a test sets it to false.
        model.values = {{KEY_Feldnamen_Eindeutig, {}}, {KEY_ContainerListe, Containers{&form}}};
        // Serves the lookup of a single field only; a and secondB can be reached just through the
        // containers.
        model.felder = {{"b", &b}, {"closed", &closed}};
        validator.meta = &model;
    }

    int ask(const std::string& feld) { return SelectListService(&validator, &log, nullptr).getSelectList(feld, xml); }

    /// The texts of the document's innermost elements.
    Texts texts() const {
        Texts found;
        // Takes the text between each end tag and the nearest '>' before it. For a value such as
        // B1 that is the value itself; for an enclosing element it is a line break, which the test
        // for '\r' skips.
        for (std::size_t end = 0; (end = xml.find("</", end + 1)) != std::string::npos;) {
            if (const std::size_t start = xml.rfind('>', end) + 1; xml[start] != '\r') {
                found.push_back(xml.substr(start, end - start));
            }
        }
        return found;
    }

    Feld b{"b", "/F/b", {"B1", "B2"}};
    Feld closed{"closed", "/F/closed", {"C"}, "Enumeration"};
    Feld secondB{"b", "/F/I/b", {"late"}};
    Feld a{"a", "/F/I/a", {"A"}};
    Entity<IMetaContainer> inner;
    Entity<IMetaContainer> form;
    Model model;
    mirdakrules_25_0::test::FixedValidator validator;
    dorv::test::HostLog log;
    std::string xml;
};

TEST_F(SelectListServiceTest, AppendsTheListOfOneField) {
    // The text already present must survive, since the service appends and does not replace.
    xml = "before";
    EXPECT_EQ(ask("b"), code::OK);
    EXPECT_EQ(xml, "before<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
                   "<DorvGetAuswahlListen xmlns=\"http://xml.dorv.example/DorvXML/1.0/DorvGetAuswahlListen\">\r\n"
                   "\t<AuswahlListe>\r\n"
                   "\t\t<Feldkennung>b</Feldkennung>\r\n"
                   "\t\t<ListenElement>B1</ListenElement>\r\n"
                   "\t\t<ListenElement>B2</ListenElement>\r\n"
                   "\t</AuswahlListe>\r\n"
                   "</DorvGetAuswahlListen>");
}

TEST_F(SelectListServiceTest, NoListIsAFailureWhateverTheTextHeld) {
    xml = "before";
    // The field exists but is not an open enumeration. The code is the same as for an unknown
    // field; only the log tells the two apart.
    EXPECT_EQ(ask("closed"), code::NO_SELECT_LIST);
    EXPECT_THAT(log.lines, Contains("2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."));
    log.lines.clear();
    EXPECT_EQ(ask("x"), code::NO_SELECT_LIST);
    EXPECT_THAT(log.lines, ElementsAre("1 {{ Einstieg >>dorv::qim2::SelectListService::getSelectList<< ",
                                       "1 Keine Informationen zu Feld x gefunden.",
                                       "1 }} Ausstieg >>dorv::qim2::SelectListService::getSelectList<<"));
    EXPECT_EQ(xml, "before");
}

TEST_F(SelectListServiceTest, AllListsAreSortedByNameOrPathAndTheFirstOfAKeyStays) {
    EXPECT_EQ(ask(""), code::OK);
    // Both fields named b compete for one key, and the one in form is met before the one in inner,
    // so its values B1 and B2 stay and "late" is lost.
    EXPECT_THAT(texts(), ElementsAre("a", "A", "b", "B1", "B2"));

    // Needed because the next call would otherwise append a second document to the first.
    xml.clear();
    model.values[KEY_Feldnamen_Eindeutig] = false;
    EXPECT_EQ(ask(""), code::OK);
    // Keyed by path, the two b fields no longer collide. Upper case sorts before lower case, so
    // /F/I/b comes before /F/b.
    EXPECT_THAT(texts(), ElementsAre("/F/I/a", "A", "/F/I/b", "late", "/F/b", "B1", "B2"));
}

TEST_F(SelectListServiceTest, AFieldWithoutNameEndsTheSearch) {
    // The walk meets b, then secondB, then a. It fails at secondB, so a is never reached, yet the
    // list of b found before that is still written. An error code here does not mean that the text
    // is unchanged.
    secondB.values[KEY_Name] = boost::any();
    EXPECT_EQ(ask(""), code::INTERNAL_ERROR);
    EXPECT_THAT(texts(), ElementsAre("b", "B1", "B2"));
    EXPECT_THAT(log.lines, Contains("4 Keine Informationen zu Feld Feldkennung gefunden."));
}

}  // namespace
}  // namespace dorv::qim2

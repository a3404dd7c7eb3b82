// The built library, loaded as the host loads it.

#include <cstdio>
#include <list>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "host/plugin2/result_codes.h"
#include "tests/plugin/loaded_plugin.h"

namespace dorv::test {
namespace {

using standin::parseProperties;
using standin::Properties;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Exports = LoadedPlugin;

TEST_F(Exports, InitialisationReportsTheVersionsAndFourServices) {
    EXPECT_EQ(plugin.getVersions().product, "23, 3, 8, 0");
    EXPECT_EQ(plugin.getVersions().file, "2016, 2, 16, 0");
    EXPECT_EQ(plugin.getVersions().util, "22.0.0.0");

    const Properties common{{"Unterfallart", "77"},
                            {"Veranlagungszeitraum", "2015"},
                            {"Label-Information", "1.8.6.8.9"},
                            {"Branch-Information", ""},
                            {"QIM Runtime-Version", "25_0"}};
    // A copy of the common properties with one addition. It is expected for the service of type 2,
    // the others must not name a template.
    Properties withTemplate = common;
    withTemplate.emplace_back("Druckvorlage-Information", "2015_77.xml*1.8.6.8.9");
    std::vector<int> types;
    for (const auto& registration : plugin.getRegistrations()) {
        types.push_back(registration.type);
        EXPECT_EQ(registration.dataTypeKey, "TALV_2015");
        EXPECT_EQ(parseProperties(registration.properties), registration.type == 2 ? withTemplate : common);
    }
    // The services are expected in the order of their registration, not sorted by type.
    EXPECT_THAT(types, ElementsAre(1, 4, 7, 2));
}

TEST_F(Exports, TypesAndVersionsAreAnsweredWithoutAService) {
    // The list starts with an entry of its own to show that the function appends to it and does
    // not clear it.
    std::list<int> types{7};
    plugin.getExport<void (*)(std::list<int>&)>("dorv_plugin_get_types")(types);
    EXPECT_THAT(types, ElementsAre(7, 2));

    // The caller supplies the buffers, and the functions are given no length. The sizes fit
    // exactly: "2016, 2, 16, 0" has 14 characters and "23, 3, 8, 0" has 11, each followed by the
    // terminating zero.
    char file[15];
    char product[12];
    EXPECT_STREQ(plugin.getExport<char* (*)(char*)>("getDorvSharedLibFileversion")(file), "2016, 2, 16, 0");
    EXPECT_STREQ(plugin.getExport<char* (*)(char*)>("getDorvSharedLibProductversion")(product), "23, 3, 8, 0");
}

TEST_F(Exports, EveryServiceOwnsItsHostObject) {
    // Reports its own deletion through a flag that must outlive it. It also calls itself invalid,
    // which tells a service that asks its host object apart from one that answers for itself.
    struct Watched : IService {
        explicit Watched(bool& flag) : deleted(flag) {}
        ~Watched() override { deleted = true; }
        bool isValid() const override { return false; }
        bool& deleted;
    };
    for (const auto& registration : plugin.getRegistrations()) {
        SCOPED_TRACE(registration.getterName);
        const auto getter = plugin.getExport<ServiceGetter>(registration.getterName);
        const bool asksItsHostObject = registration.type == ISchemaResolverService::TYPE;
        bool deleted = false;
        // The test never deletes this object. Ownership passes to the service, so a second owner
        // here would delete it twice.
        auto* hostObject = new Watched(deleted);
        std::unique_ptr<IRegexPluginService> service(static_cast<IRegexPluginService*>(getter(nullptr, hostObject)));
        EXPECT_EQ(service->getHostObject(), hostObject);
        EXPECT_EQ(service->getHostObject2(), hostObject);
        // The schema resolver passes on the answer of its host object and is invalid here. The
        // other services are valid whatever that object says.
        EXPECT_NE(service->isValid(), asksItsHostObject);
        service.reset();
        EXPECT_TRUE(deleted);

        // Without a host object the schema resolver has nothing to ask and counts as invalid,
        // while the others remain valid.
        EXPECT_NE(std::unique_ptr<IService>(getter(nullptr, nullptr))->isValid(), asksItsHostObject);
    }
}

TEST_F(Exports, ProcessingInformation) {
    std::string text;
    ASSERT_TRUE(plugin.createService<IProcessingInfoService>(nullptr)->getProperties(text));
    const Properties expected{
        {"allowAuthenticatedTransmission", "true"},
        {"allowFirstPagePrinting", "false"},
        {"allowNonAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"allowPruefeHinweise", "true"},
        {"allowTransportSchluessel", "false"},
        {"datenArt", "TALV"},
        {"forcePrintForSendNoSig", "true"},
        {"isBetaVersion", "false"},
        {"transformNutzdaten", "true"},
        {"verfahren", "MirdakErklaerung"},
    };
    // The complete list is compared, so an additional property fails the test just as a changed
    // value does.
    EXPECT_EQ(parseProperties(text), expected);
}

TEST_F(Exports, ThisDataTypeHasNoSelectList) {
    const auto service = plugin.createService<ISelectListService>(nullptr);
    // Empty, known and unknown names get the same answer, and the text handed in stays empty.
    for (const char* feld : {"", "6000602", "6000016", "unknown"}) {
        std::string xml;
        EXPECT_EQ(service->getSelectList(feld, xml), code::NO_SELECT_LIST) << feld;
        EXPECT_EQ(xml, "");
    }
}

TEST(Library, ExportsItsEntryPointsAndNothingElse) {
    // Lists the names of the dynamic symbols that the library itself defines. The deleter is
    // pclose, because a stream from popen must not be closed with fclose.
    const std::unique_ptr<FILE, int (*)(FILE*)> nm(popen("nm -D --defined-only -j '" TALV_PLUGIN "'", "r"), pclose);
    std::vector<std::string> symbols;
    // The width of 255 leaves room for the terminating zero in a buffer of 256.
    for (char symbol[256]; std::fscanf(nm.get(), "%255s", symbol) == 1;) {
        symbols.emplace_back(symbol);
    }
    // The set must match exactly, so a helper or template instance that becomes visible by
    // accident fails the test.
    EXPECT_THAT(symbols, UnorderedElementsAre("dorv_plugin2_initialize", "dorv_plugin_get_types",
                                              "dorv_plugin_get_dataprocessing_service_talv",
                                              "dorv_plugin_get_processinginformation_service_talv",
                                              "dorv_plugin_get_schema_resolver_service_talv",
                                              "dorv_plugin_get_selectlistservice_talv", "getDorvSharedLibFileversion",
                                              "getDorvSharedLibProductversion"));
}

TEST(Library, IsGoneAfterUnloadingAndWorksWhenLoadedAgain) {
    for (int round = 0; round < 2; ++round) {
        {
            // The inner block destroys the plugin before the check below. This test also does
            // without the fixture, whose own plugin would keep the library loaded.
            standin::Plugin plugin(TALV_PLUGIN);
            plugin.initialize();
            EXPECT_EQ(Case(plugin, example("sole_trader")).run(), code::OK);
        }
        // RTLD_NOLOAD loads nothing and returns a handle only if the library is still in memory.
        // Null therefore proves that it was unloaded, and that the second round starts with fresh
        // static data.
        EXPECT_EQ(dlopen(TALV_PLUGIN, RTLD_LAZY | RTLD_NOLOAD), nullptr);
    }
}

}  // namespace
}  // namespace dorv::test

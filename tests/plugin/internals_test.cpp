// What cannot be seen or provoked through the library's exports.

#include <gmock/gmock.h>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/print/print_utils.h"
#include "comp/dorvqim2/services/logging.h"
#include "host/plugin2/standin/factories.h"
#include "host/plugin2/standin/request.h"
#include "plugin/data_type.h"
#include "plugin/talv_data_processing_service.h"
#include "plugin/talv_ordnungsmerkmal.h"
#include "talv_2015/documents/documents.h"
#include "tests/support/fixed_validator.h"
#include "tests/support/host_log.h"
#include "util/strings.h"

namespace dorv::talv {
namespace {

using dorv_77_2015::PRINT_TEMPLATE;
using test::HostLog;
using testing::ElementsAre;

// The template is empty by default, since among these tests only the one that prints hands one in.
std::unique_ptr<TALVDataProcessingService> createService(IPluginLogger* logger,
                                                         std::span<const unsigned char> packedTemplate = {}) {
    return std::make_unique<TALVDataProcessingService>(getValidator(), packedTemplate, &getDruckvorlagenInfo(), logger,
                                                       nullptr);
}

TEST(LabelAndBranch, BothAreMissingWhenOneIsNoText) {
    mirdakrules_25_0::test::FixedValidator validator;
    // The label alone would be usable. The number in place of the branch text makes both fall
    // back, so a real label never appears beside a missing branch.
    validator.info = {{"Version", std::string("1.0")}, {"BranchUrsprung", 7}};
    std::string label;
    std::string branch;
    getLabelAndBranchInformation(validator, label, branch);
    EXPECT_EQ(label, "Keine Labelinformation vorhanden");
    EXPECT_EQ(branch, "Keine Branchinformation vorhanden");
}

TEST(PluginLogger, NeverOutlivesItsService) {
    HostLog first;
    HostLog second;
    auto older = createService(&first);
    auto newer = createService(&second);
    // The older service goes first on purpose. Its end must not take away the logger that the
    // newer one has installed since; that happens when the newer one ends.
    older.reset();
    EXPECT_EQ(qim2::getPluginLogger(), &second);
    newer.reset();
    EXPECT_EQ(qim2::getPluginLogger(), nullptr);
}

TEST(ServiceSettings, AreAskedForUntilTheHostHasThem) {
    HostLog log;
    const auto service = createService(&log);
    EXPECT_EQ(service->getSettings(), nullptr);

    // Creating this object is what makes the settings available. The service must ask again after
    // its first failure and then keep the pointer it was given.
    const standin::Factories factories;
    const ISettings* settings = service->getSettings();
    EXPECT_NE(settings, nullptr);
    EXPECT_EQ(service->getSettings(), settings);
    // One line stands for the one failed request, as the later calls succeed and log nothing.
    EXPECT_THAT(log.lines, ElementsAre("4 Interner Fehler: Zugriff auf Einstellungen fehlgeschlagen"));
}

TEST(EmbeddedTemplate, EndsWithItsIdentification) {
    const std::string block(PRINT_TEMPLATE.packed.begin(), PRINT_TEMPLATE.packed.end());
    // Searches from the end, because compressed bytes can contain the same four characters by
    // chance. The position found is also the length of the stream in front, which the
    // identification repeats as its first number.
    const std::size_t streamLength = block.rfind("@(#)");
    // The identification ends with a zero byte that belongs to the block, so it has to be part of
    // the expected text.
    EXPECT_EQ(block.substr(streamLength), "@(#)DruckVorlage|" + std::to_string(streamLength) + "|" +
                                              std::to_string(PRINT_TEMPLATE.unpackedLength) + "|2015_77.xml" + '\0');
}

TEST(EmbeddedTemplate, InflatesToItsLengthWithCrLfLineEnds) {
    std::string description;
    ASSERT_TRUE(qim2::PrintUtils::getPageDescription(PRINT_TEMPLATE.packed.data(), PRINT_TEMPLATE.packed.size(),
                                                     getDruckvorlagenInfo(), description, nullptr, nullptr));
    EXPECT_EQ(description.size(), PRINT_TEMPLATE.unpackedLength);
    EXPECT_TRUE(description.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"));
    EXPECT_TRUE(description.ends_with("</dorvprint>\r\n\r\n"));
    // Once the pairs are removed, any carriage return or line feed that remains must have stood
    // alone.
    EXPECT_EQ(util::replaceAll(description, "\r\n", "").find_first_of("\r\n"), std::string::npos);
}

TEST(EmbeddedTemplate, FailsThePrintWithoutTheEngineWhenItIsDamaged) {
    const standin::Factories factories(standin::SettingsMap{{"test.druckvorlage", ""}});
    HostLog log;
    standin::ProcessingData data;
    // Half of the block cuts the stream off in the middle, so inflating it must fail. The single
    // log line shows that printing ends there and gets no further with the empty data.
    const auto service = createService(&log, PRINT_TEMPLATE.packed.first(PRINT_TEMPLATE.packed.size() / 2));
    EXPECT_EQ(service->print(data, nullptr, nullptr), code::GENERAL_FAILURE);
    EXPECT_THAT(log.lines, ElementsAre("4 Die Druckvorlage 2015_77.xml konnte nicht entpackt werden"));
}

TEST(OrderKey, IsBuiltFromWhateverPartsThereAre) {
    HostLog log;
    standin::Flags flags;
    qim2::QIMErklDaten empty;
    TALVOrdnungsmerkmal builder(&log, getValidator()->getMeta());
    // Nothing is known, yet the kind of business still contributes its placeholder XXXX. Office,
    // year and drawn number have none and are simply left out.
    EXPECT_EQ(builder.bildeOrdnungsbegriff(flags, empty, {nullptr, nullptr}), "XXXX");
    EXPECT_THAT(log.lines,
                ElementsAre("2 Neuaufnahme einer Erklaerungssteuer", "4 Ordnungsmerkmal: Kein Empfaenger angegeben",
                            "4 Ordnungsmerkmal: Art des Betriebs nicht angegeben",
                            "4 Ordnungsmerkmal: Zeitraum nicht angegeben",
                            "4 Ordnungsmerkmal: Telenummer wurde nicht generiert"));
}

}  // namespace
}  // namespace dorv::talv

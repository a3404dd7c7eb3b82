// What cannot be seen or provoked through the library's exports.

#include <gmock/gmock.h>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/services/logging.h"
#include "host/plugin2/standin/factories.h"
#include "host/plugin2/standin/request.h"
#include "plugin/data_type.h"
#include "plugin/talv_data_processing_service.h"
#include "plugin/talv_ordnungsmerkmal.h"
#include "tests/support/fixed_validator.h"
#include "tests/support/host_log.h"

namespace dorv::talv {
namespace {

using test::HostLog;
using testing::ElementsAre;

TEST(LabelAndBranch, BothAreMissingWhenOneIsNoText) {
    mirdakrules_25_0::test::FixedValidator validator;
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
    auto older = std::make_unique<TALVDataProcessingService>(getValidator(), &first, nullptr);
    auto newer = std::make_unique<TALVDataProcessingService>(getValidator(), &second, nullptr);
    older.reset();
    EXPECT_EQ(qim2::getPluginLogger(), &second);
    newer.reset();
    EXPECT_EQ(qim2::getPluginLogger(), nullptr);
}

TEST(ServiceSettings, AreAskedForUntilTheHostHasThem) {
    HostLog log;
    TALVDataProcessingService service(getValidator(), &log, nullptr);
    EXPECT_EQ(service.getSettings(), nullptr);

    const standin::Factories factories;
    const ISettings* settings = service.getSettings();
    EXPECT_NE(settings, nullptr);
    EXPECT_EQ(service.getSettings(), settings);
    EXPECT_THAT(log.lines, ElementsAre("4 Interner Fehler: Zugriff auf Einstellungen fehlgeschlagen"));
}

TEST(OrderKey, IsBuiltFromWhateverPartsThereAre) {
    HostLog log;
    standin::Flags flags;
    qim2::QIMErklDaten empty;
    TALVOrdnungsmerkmal builder(&log, getValidator()->getMeta());
    EXPECT_EQ(builder.bildeOrdnungsbegriff(flags, empty, {nullptr, nullptr}), "XXXX");
    EXPECT_THAT(log.lines,
                ElementsAre("2 Neuaufnahme einer Erklaerungssteuer", "4 Ordnungsmerkmal: Kein Empfaenger angegeben",
                            "4 Ordnungsmerkmal: Art des Betriebs nicht angegeben",
                            "4 Ordnungsmerkmal: Zeitraum nicht angegeben",
                            "4 Ordnungsmerkmal: Telenummer wurde nicht generiert"));
}

}  // namespace
}  // namespace dorv::talv

#pragma once

// What a test of a processing step needs: a declaration with a faultless header, and the host's objects around it.
//
//     EXPECT_EQ(run(CheckErklEmpfaenger(&log)), code::OK);

#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/steps/processing_step.h"
#include "host/plugin2/standin/environment.h"
#include "host/plugin2/standin/messages.h"
#include "host/plugin2/standin/request.h"
#include "talv_2015/meta/meta.h"
#include "tests/support/host_log.h"

namespace dorv::qim2::test {

struct StepHarness {
    StepHarness() {
        erkl->setNutzdatenTicket("T1");
        erkl->setEmpfaengerId("F");
        erkl->setEmpfaenger("9901");
        erkl->setVersion("2");
        erkl->setZeitraum("2015");
        erkl->setOrdNrArt("O");
        erkl->setCopyright("Muster Software");
        erkl->setBescheid("nein");
        setBlocks({erkl});
    }

    void setBlocks(const std::vector<boost::shared_ptr<QIMDaten>>& blocks) {
        auto liste = std::make_unique<QIMNutzdatenListe>();
        for (const auto& block : blocks) {
            liste->add(block);
        }
        data.setNutzdaten(liste.release());
    }

    /// Runs a step of any kind.
    template <class Step>
    int run(Step&& step) {
        if constexpr (std::is_base_of_v<IProcessingStep, std::remove_cvref_t<Step>>) {
            return step.process(data, ctx, result);
        } else {
            return step.process(data.flags, *erkl, ctx, result);
        }
    }

    int runOnPlainBlock(INutzdatenProcessingStep&& step) {
        QIMDaten block("");
        return step.process(data.flags, block, ctx, result);
    }

    std::vector<std::string> errorIds() const {
        std::vector<std::string> ids;
        for (const ResultEntry& entry : result.getErrors()) {
            ids.push_back(entry.fachlicheId);
        }
        return ids;
    }

    QIMIdentifier field(const std::string& number) const { return QIMIdentifier(getPfadName(number, meta)); }

    const mirdakrules_25_0::IMetaDatenartVZApp* meta = dorv_77_2015::getMetaInstanz();
    dorv::test::HostLog log;
    standin::Environment environment;
    standin::Messages messages;
    ProcessingContext ctx{&environment, &messages};
    standin::ProcessingData data;
    boost::shared_ptr<QIMErklDaten> erkl = boost::make_shared<QIMErklDaten>();
    ProcessingResult result;
};

struct StepFixture : testing::Test, StepHarness {};

}  // namespace dorv::qim2::test

#pragma once

// The one data-processing service that takes all inputs of a fuzzer run, and the host's objects around it.
//
//     standin::ProcessingData data(xml);
//     if (Rig::get().service().readKds(data, nullptr) == code::OK) { Rig::get().process(data, resultXml); }

#include <string>
#include <vector>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "host/plugin2/result_codes.h"
#include "host/plugin2/standin/environment.h"
#include "host/plugin2/standin/factories.h"
#include "host/plugin2/standin/messages.h"
#include "host/plugin2/standin/request.h"
#include "plugin/talv_data_processing_service.h"

namespace dorv::fuzz {

using namespace plugin2::iface;

/// How many errors, and how many hints, a result document lists.
inline constexpr std::size_t LISTED_FINDINGS = 100;

/// Has every line built, and keeps none.
struct Log : IPluginLogger {
    void log(const std::string& /*text*/, int level) override { hasWarned = hasWarned || level >= LEVEL_WARNING; }
    bool isEnabled(int /*level*/) const override { return isOn; }

    bool isOn = true;
    bool hasWarned = false;
};

/// The block that a successful read leaves.
qim2::QIMErklDaten& declarationOf(standin::ProcessingData& data);

/// A written text with what each processing draws anew masked: the tele number, and the order key made from it.
std::string masked(std::string text, const qim2::QIMErklDaten& declaration);

class Rig {
public:
    static Rig& get();

    IMirdakDataProcessingService& service() { return service_; }
    Log& log() { return log_; }

    /// Requires of the answer what holds for any declaration and any earlier result.
    int process(standin::ProcessingData& data, std::string& resultXml);

    /// Whether it succeeds.
    bool print(standin::ProcessingData& data);

    /// Requires that the known declarations, one in each dialect, get the result and the payload that they got
    /// before the first input.
    void requireUnharmed();

private:
    struct Known {
        std::string text;
        bool isInForms;
        std::string result;
        std::string payload;
    };

    Rig();

    /// The result and the masked payload.
    std::pair<std::string, std::string> check(const Known& known);

    standin::Factories factories_;
    standin::Environment environment_;
    standin::Messages messages_;
    Log log_;
    talv::TALVDataProcessingService service_;
    std::vector<Known> known_;
};

}  // namespace dorv::fuzz

#include "fuzz/rig.h"

#include <memory>

#include "comp/dorvqim2/result/return_codes.h"
#include "fuzz/bare_parse.h"
#include "fuzz/require.h"
#include "generated/documents/documents.h"
#include "host/plugin2/standin/host_object.h"
#include "host/print2/print_engine.h"
#include "plugin/data_type.h"
#include "tests/support/examples.h"

namespace dorv::fuzz {

Rig& Rig::get() {
    static Rig rig;
    return rig;
}

Rig::Rig()
    : factories_({{"validieren.fehler_max", std::to_string(LISTED_FINDINGS)},
                  {"validieren.hinweise_max", std::to_string(LISTED_FINDINGS)}},
                 [](int /*phase*/, unsigned /*done*/, unsigned /*total*/) {}),
      service_(talv::getValidator(), dorv_77_2015::PRINT_TEMPLATE.packed, &talv::getDruckvorlagenInfo(), &log_,
               std::make_unique<standin::HostObject>()),
      knownDeclaration_(test::example("mistakes")),
      knownResult_(checkKnownDeclaration()) {
    forbidOutsideAccess();
}

int Rig::process(standin::ProcessingData& data, std::string& resultXml) {
    const std::string earlier = resultXml;
    const int resultCode = service_.process(data, &environment_, &messages_, resultXml);
    if (!qim2::isProcessingOk(resultCode)) {
        require(resultXml == earlier, "a hard failure leaves the result text alone", resultXml);
        return resultCode;
    }

    const Outline result = bareParse(resultXml);
    const bool hasSuccess = result.count("/Erfolg") > 0;
    const bool hasErrors = result.count("/FehlerRegelpruefung") > 0;
    const bool foundErrors = resultCode == code::ERRORS_FOUND;
    require(result.wellFormed, "the result document is well-formed", resultXml);
    require(!hasSuccess || (!hasErrors && !foundErrors), "no success stands beside errors", resultXml);
    require(hasErrors || !foundErrors || !data.flags.fehler, "errors that were found are listed", resultXml);
    require(hasSuccess || resultCode != code::OK || !earlier.empty(), "code 0 comes with a success", resultXml);
    return resultCode;
}

bool Rig::print(standin::ProcessingData& data) {
    print2::PrintEngine engine;
    return service_.print(data, &environment_, &engine) == code::OK;
}

void Rig::requireUnharmed() {
    const std::string result = checkKnownDeclaration();
    require(result == knownResult_, "the next call on the same service gives the right answer", result);
}

std::string Rig::checkKnownDeclaration() {
    log_.isOn = false;
    standin::ProcessingData data(knownDeclaration_);
    std::string result;
    require(service_.readKds(data, nullptr) == code::OK &&
                service_.process(data, &environment_, &messages_, result) == code::ERRORS_FOUND,
            "the known declaration is read, and has errors");
    log_.isOn = true;
    return result;
}

}  // namespace dorv::fuzz

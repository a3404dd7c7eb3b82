/*
 * Keeps one service alive for the whole process and checks its answers. The constructor runs two
 * declarations with known errors through it and stores their results and masked payloads;
 * `requireUnharmed` repeats those runs and compares, so anything an input leaves behind in the
 * service shows as a difference. `process` wraps a single call in the conditions that hold
 * whatever the input is. Failed conditions abort through `require`.
 */
#include "fuzz/rig.h"

#include <memory>
#include <tuple>

#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/result/return_codes.h"
#include "fuzz/bare_parse.h"
#include "fuzz/require.h"
#include "host/plugin2/standin/host_object.h"
#include "host/print2/print_engine.h"
#include "plugin/data_type.h"
#include "talv_2015/documents/documents.h"
#include "tests/support/examples.h"
#include "util/strings.h"

namespace dorv::fuzz {

Rig& Rig::get() {
    static Rig rig;
    return rig;
}

// The service is given the address of `log_`, which is declared before it and so outlives it. Both
// caps equal LISTED_FINDINGS, the number that targets count with.
Rig::Rig()
    : factories_({{"validieren.fehler_max", std::to_string(LISTED_FINDINGS)},
                  {"validieren.hinweise_max", std::to_string(LISTED_FINDINGS)}},
                 [](int /*phase*/, unsigned /*done*/, unsigned /*total*/) {}),
      service_(talv::getValidator(), dorv_77_2015::PRINT_TEMPLATE.packed, &talv::getDruckvorlagenInfo(), &log_,
               std::make_unique<standin::HostObject>()),
      known_{{test::example("mistakes"), false},
             // The total of the income does not add up.
             {test::edited(test::example("partnership"), "wert=\"249900,00\"", "wert=\"249999,00\""), true}} {
    // The reference comes from this same service before any input. It can show that a later answer
    // differs, not that the first was right.
    for (Known& known : known_) {
        std::tie(known.result, known.payload) = check(known);
    }
    // Comes last, so the two runs above are not yet bound by it; all later ones are.
    forbidOutsideAccess();
}

int Rig::process(standin::ProcessingData& data, std::string& resultXml) {
    // `resultXml` is both input and output, so the earlier text has to be copied before the call.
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
    // With `flags.fehler` off, errors may show in the code alone.
    require(hasErrors || !foundErrors || !data.flags.fehler, "errors that were found are listed", resultXml);
    // An earlier text may hold errors that stay, and then code 0 comes without a success. From an
    // empty text it may not.
    require(hasSuccess || resultCode != code::OK || !earlier.empty(), "code 0 comes with a success", resultXml);
    return resultCode;
}

bool Rig::print(standin::ProcessingData& data) {
    print2::PrintEngine engine;
    return service_.print(data, &environment_, &engine) == code::OK;
}

void Rig::requireUnharmed() {
    for (const Known& known : known_) {
        const auto [result, payload] = check(known);
        require(result == known.result, "the next call on the same service gives the right result", result);
        require(payload == known.payload, "the next call on the same service writes the right payload", payload);
    }
}

std::pair<std::string, std::string> Rig::check(const Known& known) {
    log_.isOn = false;
    standin::ProcessingData data(known.text);
    const int readCode = known.isInForms ? service_.readNds(data, nullptr) : service_.readKds(data, nullptr);
    std::string result;
    // The order matters: each step works on what the one before left in `data`, and the first
    // failure ends the chain.
    require(readCode == code::OK && service_.process(data, &environment_, &messages_, result) == code::ERRORS_FOUND &&
                service_.writeNds(data) == code::OK,
            "a known declaration is read, has errors, and is written", known.text);
    log_.isOn = true;
    return {result, masked(data.getNdsXml(), declarationOf(data))};
}

// Needs a `data` that was read successfully. A block of another type makes the cast throw
// std::bad_cast.
qim2::QIMErklDaten& declarationOf(standin::ProcessingData& data) {
    auto& blocks = dynamic_cast<qim2::QIMNutzdatenListe&>(*data.getNutzdaten());
    return dynamic_cast<qim2::QIMErklDaten&>(*blocks.get(0));
}

// Replaces the tele number only in its two known surroundings, so the same characters elsewhere
// still count in a comparison.
std::string masked(std::string text, const qim2::QIMErklDaten& declaration) {
    const std::string& teleNumber = declaration.getTeleNummer();
    text = util::replaceAll(text, "<TeleNummer>" + teleNumber + "<", "<TeleNummer>?<");
    text = util::replaceAll(text, "nr=\"0100070\" wert=\"" + teleNumber + '"', "nr=\"0100070\" wert=\"?\"");
    // This number is replaced wherever it stands, without surroundings, so an empty one must not
    // be searched for.
    if (declaration.getOrdNrArt() == "O" && !declaration.getStNr().empty()) {
        text = util::replaceAll(text, declaration.getStNr(), "?");
    }
    return text;
}

}  // namespace dorv::fuzz

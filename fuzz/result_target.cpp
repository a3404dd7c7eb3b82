// The earlier result text that a host passes into `process`.

#include <algorithm>
#include <cstdint>
#include <string>

#include "comp/dorvqim2/result/result_document.h"
#include "fuzz/bare_parse.h"
#include "fuzz/require.h"
#include "fuzz/rig.h"
#include "fuzz/xml_mutator.h"
#include "tests/support/examples.h"

namespace dorv::fuzz {
namespace {

// Compares the number of errors, not their text. The declaration of this run is faultless, so a
// count that is too high fails just as one that is too low does.
void requireErrorsKept(const std::string& earlier, const std::string& resultXml) {
    const Outline outline = bareParse(earlier, "ISO-8859-15");
    require(earlier.empty() || outline.wellFormed, "only a text that is well-formed to its end is taken");

    const auto errors = outline.elements.find("/DorvBearbeiteVorgang/FehlerRegelpruefung");
    // The list is cut at LISTED_FINDINGS: of 130 earlier errors 100 must remain, of 3 all 3.
    const std::size_t expected = errors == outline.elements.end() ? 0 : std::min(errors->second, LISTED_FINDINGS);
    require(qim2::parseResultDocument(resultXml).getErrors().size() == expected, "earlier errors stay", resultXml);
}

void run(const std::string& earlier) {
    static const std::string faultless = test::example("sole_trader");
    standin::ProcessingData data(faultless);
    data.flags.hinweise = true;
    // Spares the time of the rules.
    data.flags.ersteSeiteDruck = true;
    require(Rig::get().service().readKds(data, nullptr) == code::OK, "the example is read");

    std::string resultXml = earlier;
    // An XmlError passes straight through Rig::process and skips its checks, so the text is
    // compared here.
    try {
        // Earlier errors must not turn the code into ERRORS_FOUND, even though they stay in the
        // document.
        require(Rig::get().process(data, resultXml) == code::OK, "the code tells of this run alone", resultXml);
    } catch (const qim2::XmlError&) {
        require(resultXml == earlier, "a text that cannot be read is left alone", resultXml);
        return;
    }
    requireErrorsKept(earlier, resultXml);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    run({bytes, bytes + size});
    // Also reached when `run` returned early, so a refused text must leave the service as usable
    // as an accepted one.
    Rig::get().requireUnharmed();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // The mutator works on its own copy. The buffer still holds the old input when `store` may
    // need it.
    XmlMutator mutator(bytes, size, seed);
    mutator.changeAnything();
    return mutator.store(bytes, size, maxSize);
}

}  // namespace dorv::fuzz

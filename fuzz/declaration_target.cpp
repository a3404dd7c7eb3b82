// A declaration in either dialect through read, process, write and print, with the log on.

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/result/result_document.h"
#include "comp/dorvqim2/result/return_codes.h"
#include "fuzz/bare_parse.h"
#include "fuzz/declaration_mutator.h"
#include "fuzz/require.h"
#include "fuzz/rig.h"

namespace dorv::fuzz {
namespace {

/// The rules are rows that share their code, so to libFuzzer one is like another. These tell it when a new one fires.
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t firedRules[1 << 14];

void countFiredRules(const std::string& resultXml) {
    const qim2::ProcessingResult result = qim2::parseResultDocument(resultXml);
    for (const qim2::ResultEntry& error : result.getErrors()) {
        firedRules[std::hash<std::string>()(error.fachlicheId) % std::size(firedRules)] = 1;
    }
}

std::size_t countValues(standin::ProcessingData& data) {
    const auto& blocks = dynamic_cast<const qim2::QIMNutzdatenListe&>(*data.getNutzdaten());
    const auto& block = dynamic_cast<const qim2::QIMErklDaten&>(*blocks.get(0));
    return block.getWerte().size() + block.getNichtParsbareUntersachbereiche().size();
}

void requireFullyRead(standin::ProcessingData& data, bool hasWarned) {
    const std::string_view xml = data.getXml();
    const Outline outline = bareParse(xml);
    require(outline.wellFormed, "only a text that is well-formed to its end is read");

    const std::string_view payload = data.getNutzdatenBereich();
    require(payload.data() >= xml.data() && payload.data() + payload.size() <= xml.data() + xml.size(),
            "the payload's span lies in the text");

    std::size_t fields = 0;
    for (const auto& [path, count] : outline.elements) {
        fields += path.find("/Nutzdatenblock/") != std::string::npos && path.ends_with("/Feld") ? count : 0;
    }
    require(hasWarned || countValues(data) >= fields, "no field is dropped without a warning");
}

void write(standin::ProcessingData& data, bool isFaultless) {
    const int resultCode = Rig::get().service().writeNds(data);
    // Only XML 1.1 can bring a character that the payload cannot hold.
    require(resultCode == code::OK || !isFaultless || data.getXml().find("1.1") != std::string::npos,
            "a faultless declaration is written");
    require(bareParse(data.getNdsXml(), "ISO-8859-15").wellFormed, "the payload is well-formed", data.getNdsXml());
}

void run(standin::ProcessingData& data) {
    Rig& rig = Rig::get();
    rig.log().hasWarned = false;
    const int readCode =
        isReadAsForms(data.getXml()) ? rig.service().readNds(data, nullptr) : rig.service().readKds(data, nullptr);
    if (readCode == code::OK) {
        requireFullyRead(data, rig.log().hasWarned);
    }

    // A host should stop after a failure, but one that goes on must not be told of a success.
    std::string resultXml;
    const int resultCode = rig.process(data, resultXml);
    if (readCode != code::OK) {
        require(!qim2::isProcessingOk(resultCode), "what was not read is not processed");
        require(rig.service().writeNds(data) != code::OK, "what was not read is not written");
        require(!isPrinted(data.getXml()) || !rig.print(data), "what was not read is not printed");
        return;
    }
    countFiredRules(resultXml);

    const bool isFaultless = resultCode == code::OK && data.flags.fehler && !data.flags.ersteSeiteDruck;
    write(data, isFaultless);
    if (isPrinted(data.getXml())) {
        require(rig.print(data) || !isFaultless, "a faultless declaration is printed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    standin::ProcessingData data({bytes, bytes + size});
    data.flags = flagsOf(data.getXml());
    run(data);
    Rig::get().requireUnharmed();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    XmlMutator mutator(bytes, size, seed);
    mutateDeclaration(mutator);
    return mutator.store(bytes, size, maxSize);
}

}  // namespace dorv::fuzz

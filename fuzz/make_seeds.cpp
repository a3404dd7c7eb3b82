// Writes the seeds of each target into FOLDER/<target>. They are made from the examples, and so never go stale, and
// joined by the inputs in fuzz/regressions/<target> that once found a fault, so that every replay tries them again.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "comp/dorvqim2/result/result_document.h"
#include "fuzz/options.h"
#include "fuzz/require.h"
#include "fuzz/rig.h"
#include "host/plugin2/standin/read_file.h"
#include "tests/support/declaration_xml.h"
#include "tests/support/examples.h"

namespace dorv::fuzz {
namespace {

using test::edited;
using test::example;
using Seeds = std::vector<std::string>;

/// How far a declaration seed gets. Those that reach the rules are what the fuzzer turns into other findings.
enum class Reach { REFUSED, CLEAN, FINDINGS };

struct Declaration {
    std::string text;
    Reach reach;
};

Reach reachOf(const std::string& declaration) {
    Rig& rig = Rig::get();
    standin::ProcessingData data(declaration);
    data.flags = flagsOf(declaration);
    IMirdakDataProcessingService& service = rig.service();
    if ((isReadAsForms(declaration) ? service.readNds(data, nullptr) : service.readKds(data, nullptr)) != code::OK) {
        return Reach::REFUSED;
    }
    std::string resultXml;
    rig.process(data, resultXml);
    const qim2::ProcessingResult result = qim2::parseResultDocument(resultXml);
    return result.getErrors().empty() && result.getHints().empty() ? Reach::CLEAN : Reach::FINDINGS;
}

std::vector<Declaration> declarations() {
    using namespace dorv_77_2015::test;
    const std::string trader = example("sole_trader");
    const std::string mistakes = example("mistakes");
    const std::string partnership = example("partnership");
    std::vector<Declaration> declarations{
        {trader, Reach::CLEAN},
        {mistakes, Reach::FINDINGS},
        {mistakes + "<?host --hints?>", Reach::FINDINGS},
        {partnership, Reach::CLEAN},
        // The total of the income does not add up.
        {edited(partnership, "wert=\"249900,00\"", "wert=\"249999,00\""), Reach::FINDINGS},
        {flatXml(completeDeclaration(1, 1)), Reach::CLEAN},
        {formXml(completeDeclaration(1, 1)), Reach::CLEAN},
        {trader + "<?host --first-page?>", Reach::CLEAN},
        // Values that the reader keeps without a place, for the checks to report.
        {edited(trader, "<!-- Profit -->", "<Feld nr=\"4711\" lfdNr=\"1\" index=\"1\" wert=\"1\"/>"), Reach::FINDINGS},
        {edited(trader, "<!-- Profit -->",
                "<Usb nr=\"x\"><Feld nr=\"6300001\" lfdNr=\"1\" index=\"1\" wert=\"SE\"/></Usb>"),
         Reach::FINDINGS},
        // A sub-area given as -2 is kept apart from none, and is written and read back as -2.
        {edited(partnership, "<Kz usb=\"1\"/>", "<Kz usb=\"-2\"/>"), Reach::FINDINGS},
        // The record header has a value only in its one place.
        {edited(trader, "<!-- Profit -->", "<Feld nr=\"AbsStr\" lfdNr=\"99\" index=\"1\" wert=\"77\"/>"),
         Reach::FINDINGS},
        // A line break, tab or carriage return reaches whoever reads the payload as it was given.
        {edited(trader, "wert=\"Schreinerei\"", "wert=\"Schrei&#10;ne&#9;rei&#13;\""), Reach::FINDINGS},
        {edited(trader, "ordNrArt=\"S\"", "ordNrArt=\"S&#13;\""), Reach::FINDINGS},
        {trader.substr(0, trader.find("</Mirdak>")), Reach::REFUSED},
        {edited(trader, "version=\"1.0\"", "version=\"1.1\""), Reach::CLEAN},
        {edited(mistakes, "version=\"1.0\"", "version=\"1.1\""), Reach::FINDINGS},
        {edited(mistakes, "<Mirdak ", "<!DOCTYPE Mirdak SYSTEM \"file:///none\" [<!ENTITY e SYSTEM \"e\">]><Mirdak "),
         Reach::REFUSED},
        {edited(mistakes, "<Mirdak ",
                "<Mirdak xmlns:s=\"http://www.w3.org/2001/XMLSchema-instance\" s:schemaLocation=\"n http://none/\" "),
         Reach::FINDINGS},
        {edited(trader, "\"nein\"/>",
                "\"ja\"><ArtRueckuebermittlung>INTERNET</ArtRueckuebermittlung><SchluesselRueckuebermittlung>k"
                "</SchluesselRueckuebermittlung><AdresseRueckuebermittlung>a@example.org</AdresseRueckuebermittlung>"
                "</Rueckuebermittlung><ID>47136925840</ID>"),
         Reach::FINDINGS},
    };
    for (Declaration& declaration : declarations) {
        declaration.text += "<?host --print?>";
    }
    return declarations;
}

/// Requires that each gets as far as it is meant to, so that no change of the reader leaves the rules unfuzzed.
Seeds checked(const std::vector<Declaration>& declarations) {
    Seeds seeds;
    for (const Declaration& declaration : declarations) {
        require(reachOf(declaration.text) == declaration.reach, "a declaration seed gets as far as it is meant to",
                declaration.text);
        seeds.push_back(declaration.text);
    }
    return seeds;
}

std::string resultOf(const std::string& declaration) {
    standin::ProcessingData data(declaration);
    std::string resultXml;
    Rig::get().service().readKds(data, nullptr);
    Rig::get().process(data, resultXml);
    return resultXml;
}

Seeds results() {
    const std::string errors = resultOf(example("mistakes"));
    return {
        errors,
        resultOf(example("sole_trader")),
        edited(errors, "version=\"1.0\"", "version=\"1.1\""),
        R"(<DorvBearbeiteVorgang><Hinweis a="b"><Text>&lt;<![CDATA[&]]><!--c--></Text></Hinweis></DorvBearbeiteVorgang>)",
    };
}

// clang-format off
constexpr const char* VALUES[] = {
    "-1234,56", "1234.56", "X", "ja", "eins", "AB 12", "29.02.2016", "00.00.2015", "12.2015", "20151231", "31.12.15",
    "01.07.2015-30.06.2016", "01.01~31.12", "2015/2016", "9901", "9901012345671", "901/123/45671@99",
    "9802012345674",
    "47136925840", "12345678903", "EU276123454", "a.b@example.org", "MUSTDEFFXXX", "DE89370400440532013000", "119627599",
    "ATU25072667", "BE0822508827", "BG442706704", "CY10259033P", "CZ6512160567", "DE119627599", "DK99037113",
    "EE101938864", "EL218154083", "ESB56740806", "FI29397339", "FR73423214189", "GB137139177", "HR33392005961",
    "HU12892312", "IE5112505DH", "IT46223600985", "LT963330618", "LU03105684", "LV11843188686", "MT10669305",
    "NL037609968B56", "PL5585016811", "PT060966424", "RO78620", "SE535343359183", "SI64202097", "SK2840462922"};
// clang-format on

/// Each in the internal form, and under a presentation that sets everything.
Seeds values() {
    Seeds seeds;
    for (const std::string value : VALUES) {
        seeds.push_back('\0' + value);
        seeds.push_back('\x23' + value);
    }
    return seeds;
}

Seeds withRegressions(Seeds seeds, const std::string& target) {
    const std::filesystem::path folder = std::filesystem::path(TALV_SOURCE_DIR) / "fuzz" / "regressions" / target;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            seeds.push_back(standin::readFile(entry.path().string()));
        }
    }
    return seeds;
}

void write(const std::filesystem::path& folder, const Seeds& seeds) {
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream file;
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(folder / std::to_string(i), std::ios::binary);
        file << seeds[i] << std::flush;
    }
}

}  // namespace
}  // namespace dorv::fuzz

int main(int argc, char** argv) {
    using namespace dorv::fuzz;
    if (argc != 2) {
        std::cerr << "usage: make-seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    write(folder / "declaration", withRegressions(checked(declarations()), "declaration"));
    write(folder / "result", withRegressions(results(), "result"));
    write(folder / "value", withRegressions(values(), "value"));
}

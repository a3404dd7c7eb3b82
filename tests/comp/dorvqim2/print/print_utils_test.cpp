/*
 * Tests how the print utilities obtain the page description and how they drive the print engine.
 * The description comes from a zlib block unless a setting supplies its text or names a file with
 * it. Printing calls the engine block by block and turns failures and exceptions into a return
 * code and a log line; the fixture itself plays the engine and records the calls.
 */
#include "comp/dorvqim2/print/print_utils.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>
#include <zlib.h>

#include "host/plugin2/standin/factories.h"
#include "tests/support/step_fixture.h"

namespace dorv::qim2::test {
namespace {

using testing::ElementsAre;

struct PageDescription : testing::Test {
    PageDescription() {
        // compress reads the room available from length and overwrites it with the size used. The
        // rest of the array stays zero.
        uLongf length = packed.size();
        compress(packed.data(), &length, reinterpret_cast<const Bytef*>("packed"), 6);
    }

    std::string get(const ISettings* settings) {
        // The old text shows that a failed call empties the description instead of leaving it as
        // it was.
        std::string description = "stale";
        // The block is longer than its stream, and the announced length more than is needed.
        const bool ok = PrintUtils::getPageDescription(packed.data(), packed.size(), {.entpackteLaenge = 10},
                                                       description, settings, &log);
        return (ok ? "" : "failed:") + description;
    }

    std::string getWith(const standin::SettingsMap& settings) {
        // Has to live until get returns, because the settings are created through these factories.
        const standin::Factories factories(settings);
        return get(createSettings().get());
    }

    std::array<unsigned char, 64> packed{};
    dorv::test::HostLog log{LEVEL_WARNING};
};

TEST_F(PageDescription, IsThePackedOneWithoutASetting) {
    EXPECT_EQ(get(nullptr), "packed");
    EXPECT_EQ(getWith({{"test.druckvorlage", ""}}), "packed");
    EXPECT_THAT(log.lines, ElementsAre());
    EXPECT_EQ(getWith({}), "packed");
    EXPECT_THAT(log.lines, ElementsAre("4 Die Einstellung \"test.druckvorlage\" konnte nicht ausgelesen werden"));

    // Byte 6 lies behind the two-byte zlib header, in the compressed data, so the changed bit
    // makes unpacking fail.
    packed[6] ^= 0x10;
    EXPECT_EQ(get(nullptr), "failed:");
}

TEST_F(PageDescription, IsTheSettingOrTheFileThatItNames) {
    // The process id keeps test processes running at the same time from sharing the file.
    const std::string path = testing::TempDir() + "template-" + std::to_string(getpid());
    // The temporary stream is closed at the end of the statement, so the text is on disk before it
    // is read.
    std::ofstream(path) << "from the file";
    EXPECT_EQ(getWith({{"test.druckvorlage", path}}), "from the file");
    std::filesystem::remove(path);
    // With the file gone, the same setting is taken as the description itself.
    EXPECT_EQ(getWith({{"test.druckvorlage", path}}), path);

    // Set up here and not through getWith, which leaves no moment to take the file system away
    // before the settings are read. The text is then used as it is, leading blank included.
    const standin::Factories factories(standin::SettingsMap{{"test.druckvorlage", " <?xml?>"}});
    FILE_SYSTEM_FACTORY.install(nullptr);
    EXPECT_EQ(get(createSettings().get()), " <?xml?>");
    EXPECT_THAT(log.lines, ElementsAre());
}

struct DoPrinting : StepFixture, IPrintEngine {
    // Notes index, count and the severalBlocks flag: a single block gives "0 alone of 1;", the
    // first of three "0 of 3;".
    int print(IProcessingData&, const IPrintDaten* daten, const std::string&, bool severalBlocks) override {
        calls += std::to_string(daten->getIndex()) + (severalBlocks ? " of " : " alone of ") +
                 std::to_string(daten->getAnzahl()) + ";";
        return answer(daten->getIndex());
    }
    IAllocatorRegistry* getRegistry() override { return nullptr; }

    int doPrinting() { return PrintUtils::doPrinting(data, this, &environment, "", nullptr, &log); }

    // Decides the engine's result for each block index; 0 means success.
    std::function<int(unsigned)> answer = [](unsigned) { return 0; };
    std::string calls;
};

TEST_F(DoPrinting, CallsTheEngineForEachBlockUpToAFailure) {
    EXPECT_EQ(doPrinting(), code::OK);
    // An empty list of blocks is a success without any call, so it leaves no trace in calls.
    setBlocks({});
    EXPECT_EQ(doPrinting(), code::OK);
    setBlocks({erkl, erkl, erkl});
    // The second block fails, so the third is not printed and the engine's 42 is returned as it
    // is.
    answer = [](unsigned index) { return index == 1 ? 42 : 0; };
    EXPECT_EQ(doPrinting(), 42);
    EXPECT_EQ(calls, "0 alone of 1;0 of 3;1 of 3;");
    EXPECT_EQ(log.lines.back(), "4 Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = dorv_fehlercode: [42]");
}

TEST_F(DoPrinting, FailsOnAnExceptionAndWithoutAPayload) {
    // The return type must be spelled out: a body that only throws would be deduced as void and
    // not fit the function type.
    answer = [](unsigned) -> int { throw std::runtime_error("kaputt"); };
    EXPECT_EQ(doPrinting(), code::GENERAL_FAILURE);
    EXPECT_EQ(log.lines.back(), "4 Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt");
    // A missing payload is a failure, unlike the empty list of blocks above.
    data.setNutzdaten(nullptr);
    EXPECT_EQ(doPrinting(), code::GENERAL_FAILURE);
    EXPECT_EQ(log.lines.back(), "4 Keine Nutzdaten vorhanden");
}

}  // namespace
}  // namespace dorv::qim2::test

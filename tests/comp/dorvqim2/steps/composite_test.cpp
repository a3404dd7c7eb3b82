/*
 * Checks how processing steps are nested and how their return codes travel upwards. Composites run
 * their steps in order and merge the codes, LoopNutzdaten runs a composite on each data block, and
 * ErklProcessingStepAdapter leads from the general block type to steps that need QIMErklDaten. The
 * Answer step supplies the codes, and each run leaves one hint, so the number of hints tells how
 * many steps ran. A hard code ends the sequence at every level.
 */
#include "comp/dorvqim2/steps/bridges.h"
#include "host/plugin2/standin/factories.h"
#include "tests/support/step_fixture.h"

namespace dorv::qim2::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Answers the code that the block's ticket spells, or a fixed one, and leaves a hint to show that it ran.
template <class Block>
struct Answer : IStep<IFlagSource, Block> {
    explicit Answer(std::optional<int> fixed = std::nullopt) : returnCode(fixed) {}

    int process(IFlagSource&, Block& block, const ProcessingContext&, ProcessingResult& result) override {
        result.addHint({});
        // Without a fixed code the ticket must start with a number, since std::stoi throws
        // otherwise.
        return returnCode ? *returnCode : std::stoi(block.getNutzdatenTicket());
    }

    std::optional<int> returnCode;
};

namespace {

using Steps = StepFixture;

boost::shared_ptr<QIMDaten> blockAnswering(int returnCode) {
    auto block = boost::make_shared<QIMDaten>("");
    // The ticket is what Answer reads back as its return code, so each block decides how its own
    // pass ends.
    block->setNutzdatenTicket(std::to_string(returnCode));
    return block;
}

LoopNutzdaten loopOverAnswers(IPluginLogger* logger) {
    auto steps = boost::make_shared<NutzdatenProcessingSteps>(logger);
    steps->add(boost::make_shared<Answer<QIMDaten>>());
    return {logger, steps};
}

TEST(Composite, KeepsTheGravestCodeAndStopsAtAHardOne) {
    using namespace code;
    // Each row lists the codes of the steps, the merged code and the number of steps that ran.
    // Errors and hints let the sequence go on and the graver code wins. In the last row
    // WRONG_PERIOD replaces ERRORS_FOUND and the third step is not run, hence 2.
    const struct {
        std::vector<int> answers;
        int expected;
        std::size_t ran;
    } cases[] = {
        {{}, OK, 0},
        {{OK, HINTS_FOUND, OK}, HINTS_FOUND, 3},
        {{HINTS_FOUND, ERRORS_FOUND, HINTS_FOUND}, ERRORS_FOUND, 3},
        {{ERRORS_FOUND, WRONG_PERIOD, INTERNAL_ERROR}, WRONG_PERIOD, 2},
    };
    for (const auto& c : cases) {
        StepHarness h;
        ErklProcessingSteps steps(&h.log, "X");
        for (const int answer : c.answers) {
            steps.add(boost::make_shared<Answer<QIMErklDaten>>(answer));
        }
        EXPECT_EQ(h.run(steps), c.expected);
        EXPECT_EQ(h.result.getHints().size(), c.ran);
        // The closing line is expected in the aborted case too.
        EXPECT_THAT(h.log.lines, ElementsAre("1 Beginne Verarbeitung von X", "1 Beende Verarbeitung von X"));
    }
}

TEST_F(Steps, OnlyTheBlockCompositeIsSilentWithoutAName) {
    // The block composite without a name writes nothing. An empty name is no such switch for
    // ProcessingSteps, which logs both lines with nothing after "von".
    run(NutzdatenProcessingSteps(&log));
    EXPECT_THAT(log.lines, IsEmpty());
    run(NutzdatenProcessingSteps(&log, "N"));
    run(ProcessingSteps(&log, ""));
    EXPECT_THAT(log.lines, ElementsAre("1 Beginne Verarbeitung von N", "1 Beende Verarbeitung von N",
                                       "1 Beginne Verarbeitung von ", "1 Beende Verarbeitung von "));
}

TEST_F(Steps, TheLoopStopsAtAHardCodeAndStillReportsItsEnd) {
    using Report = std::tuple<int, unsigned, unsigned>;
    std::vector<Report> reports;
    // The second argument receives the progress reports, which are kept as tuples.
    const standin::Factories factories({}, [&](auto... values) { reports.emplace_back(values...); });
    setBlocks({blockAnswering(code::ERRORS_FOUND), blockAnswering(code::WRONG_PERIOD), blockAnswering(code::OK)});

    EXPECT_EQ(run(loopOverAnswers(&log)), code::WRONG_PERIOD);
    EXPECT_EQ(result.getHints().size(), 2U);
    // The last two numbers are the blocks done and the total. The second block ends with a hard
    // code and so gets no report of its own, but the final one still says 3 of 3 although the
    // third block was never run.
    EXPECT_THAT(reports, ElementsAre(Report(30, 0, 3), Report(30, 1, 3), Report(30, 3, 3)));
}

TEST_F(Steps, TheLoopNeedsNeitherProgressNorLogger) {
    // No Factories is in scope, so there is nobody to report progress to, and the logger is null
    // as well.
    setBlocks({blockAnswering(code::ERRORS_FOUND), blockAnswering(code::HINTS_FOUND)});
    EXPECT_EQ(run(loopOverAnswers(nullptr)), code::ERRORS_FOUND);
    setBlocks({});
    EXPECT_EQ(run(loopOverAnswers(nullptr)), code::OK);
}

TEST_F(Steps, TheBridgesRefuseDataOfAnotherType) {
    auto inner = boost::make_shared<ErklProcessingSteps>(nullptr, "");
    inner->add(boost::make_shared<Answer<QIMErklDaten>>(code::HINTS_FOUND));
    EXPECT_EQ(run(ErklProcessingStepAdapter(&log, inner)), code::HINTS_FOUND);
    // The plain block is not a QIMErklDaten, so the adapter returns its code without calling the
    // inner steps.
    EXPECT_EQ(runOnPlainBlock(ErklProcessingStepAdapter(&log, inner)), code::INCONSISTENT_STATE);

    data.setNutzdaten(nullptr);
    EXPECT_EQ(run(loopOverAnswers(&log)), code::INCONSISTENT_STATE);
    // The one hint stems from the first run, which shows that neither refusal reached an Answer.
    EXPECT_EQ(result.getHints().size(), 1U);
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("4 Inkonsistenter Zustand: Es liegen keine"),
                                       StartsWith("4 Inkonsistenter Zustand: Nutzdaten liegen nicht")));
}

TEST(Composite, CountsLeavesAndBridgesButNoComposites) {
    auto inner = boost::make_shared<ErklProcessingSteps>(nullptr, "");
    inner->add(boost::make_shared<Answer<QIMErklDaten>>());
    inner->add(boost::make_shared<Answer<QIMErklDaten>>());
    auto blocks = boost::make_shared<NutzdatenProcessingSteps>(nullptr);
    blocks->add(ErklProcessingStepAdapter::create(nullptr, inner));
    // The same inner composite is used a second time, so its steps can be reached by two ways.
    blocks->add(ErklProcessingStepAdapter::create(nullptr, inner));
    ProcessingSteps root(nullptr, "");
    root.add(LoopNutzdaten::create(nullptr, blocks));

    // Counted once per way: two leaves under two adapters make 4. The name is the full type name,
    // which is why Answer stands outside the unnamed namespace.
    EXPECT_EQ(root.countStepsOfType("dorv::qim2::test::Answer<dorv::qim2::QIMErklDaten>"), 4);
    EXPECT_EQ(root.countStepsOfType("dorv::qim2::ErklProcessingStepAdapter"), 2);
    EXPECT_EQ(root.countStepsOfType("dorv::qim2::LoopNutzdaten"), 1);
    EXPECT_EQ(root.countStepsOfType("dorv::qim2::NutzdatenProcessingSteps"), 0);
}

}  // namespace
}  // namespace dorv::qim2::test

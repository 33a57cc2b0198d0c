// The console run called in-process, on streams in memory: where it
// flushes its output, and what a read error in the middle of the input
// does. Each flush point is where output must be visible before the program
// goes on: the prompt before it waits for input, each trace line before the
// arithmetic that follows it, the result line and the closing prompt before
// it waits for Enter.

#include "captured_streams.h"
#include "case_name.h"
#include "console_dialogue.h"
#include "expected_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct DialogueRun {
    std::string output;
    std::vector<std::string> flushes;
    bool readFailed; // stdin's error indicator at the end
    std::size_t bytesDelivered; // taken from the input by the C library
};

// The whole console run in-process, on the given input; with errorAt, a
// read error once that many bytes have been read.
DialogueRun runDialogue(std::string_view input, std::optional<std::size_t> errorAt = {})
{
    const TypedInput typed(input, errorAt);
    CapturedOutput out;
    runConsoleDialogue();
    out.finish();
    return {out.text(), out.flushes(), std::ferror(stdin) != 0, typed.delivered()};
}

TEST(Dialogue, FlushesAfterPromptEachTraceResultAndClosingPrompt)
{
    const std::string prompt(promptText);
    const std::string afterEntryTrace = prompt + traceLine(entryTrace, '*', 12, 3);
    const std::string afterOperatorTrace = afterEntryTrace + traceLine(productTrace, '*', 12, 3);
    const std::string afterResult = afterOperatorTrace + resultLine(12, '*', 3, 36);
    const std::string afterClosingPrompt = afterResult + std::string(closingPrompt);

    const DialogueRun run = runDialogue("12 * 3\n\n");
    const std::vector<std::string> expected{prompt, afterEntryTrace, afterOperatorTrace,
                                            afterResult, afterClosingPrompt};
    EXPECT_EQ(run.flushes, expected);
    EXPECT_EQ(run.output, afterClosingPrompt);
}

TEST(Dialogue, NotUnderstoodMessageIsFlushedWithTheResultLine)
{
    const std::string prompt(promptText);
    const std::string afterEntryTrace = prompt + traceLine(entryTrace, '?', 3, 4);
    const std::string afterResult =
        afterEntryTrace + std::string(notUnderstoodText) + resultLine(3, '?', 4, 0);
    const std::string afterClosingPrompt = afterResult + std::string(closingPrompt);

    const DialogueRun run = runDialogue("3 ? 4\n\n");
    const std::vector<std::string> expected{prompt, afterEntryTrace, afterResult,
                                            afterClosingPrompt};
    EXPECT_EQ(run.flushes, expected);
}

// A read error after some bytes of the input: the run must be that of an
// input ending at the same byte, and the error must stay visible on stdin
// for the report at the end.
struct ReadErrorAt {
    std::string name;
    std::string input;
    std::size_t errorAt; // bytes read before the error
};

void PrintTo(const ReadErrorAt& c, std::ostream* os)
{
    *os << c.name;
}

class ReadErrorInTheMiddle : public testing::TestWithParam<ReadErrorAt> {};

TEST_P(ReadErrorInTheMiddle, RunsAsIfTheInputEndedThere)
{
    const ReadErrorAt& c = GetParam();
    const DialogueRun endedThere = runDialogue(c.input.substr(0, c.errorAt));
    const DialogueRun failedThere = runDialogue(c.input, c.errorAt);
    EXPECT_EQ(failedThere.output, endedThere.output);
    EXPECT_TRUE(failedThere.readFailed);
    EXPECT_EQ(failedThere.bytesDelivered, c.errorAt);
    EXPECT_FALSE(endedThere.readFailed);
}

const ReadErrorAt readErrorCases[] = {
    {"InFirstNumber", "123 + 4\n\n", 2},
    {"AfterFirstNumber", "12 * 3\n\n", 2},
    {"AfterOperator", "12 * 3\n\n", 4},
    {"InSecondNumber", "12 * 345\n\n", 6},
    {"RightAfterSecondNumber", "12 * 3\n\n", 6},
    {"InThePause", "12 * 3   \n\n", 8},
    {"BeforeEnter", "12 * 3\n\n", 7},
};

INSTANTIATE_TEST_SUITE_P(Input, ReadErrorInTheMiddle, testing::ValuesIn(readErrorCases),
                         caseName<ReadErrorAt>);

} // namespace

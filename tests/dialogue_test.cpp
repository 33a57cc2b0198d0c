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
#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(Dialogue, FlushesAfterPromptEachTraceResultAndClosingPrompt)
{
    const std::string prompt(promptText);
    const std::string afterEntryTrace = prompt + traceLine(entryTrace, '*', 12, 3);
    const std::string afterOperatorTrace = afterEntryTrace + traceLine(productTrace, '*', 12, 3);
    const std::string afterResult = afterOperatorTrace + resultLine(12, '*', 3, 36);
    const std::string afterClosingPrompt = afterResult + std::string(closingPrompt);

    const TypedInput input("12 * 3\n\n");
    CapturedOutput out;
    runConsoleDialogue();
    out.finish();
    const std::vector<std::string> expected{prompt, afterEntryTrace, afterOperatorTrace,
                                            afterResult, afterClosingPrompt};
    EXPECT_EQ(out.flushes(), expected);
    EXPECT_EQ(out.text(), afterClosingPrompt);
}

TEST(Dialogue, NotUnderstoodMessageIsFlushedWithTheResultLine)
{
    const std::string prompt(promptText);
    const std::string afterEntryTrace = prompt + traceLine(entryTrace, '?', 3, 4);
    const std::string afterResult =
        afterEntryTrace + std::string(notUnderstoodText) + resultLine(3, '?', 4, 0);
    const std::string afterClosingPrompt = afterResult + std::string(closingPrompt);

    const TypedInput input("3 ? 4\n\n");
    CapturedOutput out;
    runConsoleDialogue();
    out.finish();
    const std::vector<std::string> expected{prompt, afterEntryTrace, afterResult,
                                            afterClosingPrompt};
    EXPECT_EQ(out.flushes(), expected);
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
    std::string endedThere;
    {
        const TypedInput input(c.input.substr(0, c.errorAt));
        CapturedOutput out;
        runConsoleDialogue();
        out.finish();
        endedThere = out.text();
    }

    const TypedInput input(c.input, c.errorAt);
    CapturedOutput out;
    runConsoleDialogue();
    out.finish();
    EXPECT_EQ(out.text(), endedThere);
    EXPECT_NE(std::ferror(stdin), 0);
    EXPECT_EQ(input.delivered(), c.errorAt);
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

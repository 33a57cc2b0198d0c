// The console run called in-process, on string streams: where it flushes
// its output. Each flush point is where output must be visible before the
// program goes on: the prompt before it waits for input, the result line and
// the closing prompt before it waits for Enter.

#include "captured_output.h"
#include "console_dialogue.h"
#include "expected_output.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Sends the given text to std::cin for as long as it lives.
class TypedInput {
public:
    explicit TypedInput(const std::string& text)
        : input_(text),
          saved_(std::cin.rdbuf(input_.rdbuf()))
    {
        std::cin.clear();
    }
    ~TypedInput()
    {
        std::cin.rdbuf(saved_);
        std::cin.clear();
    }
    TypedInput(const TypedInput&) = delete;
    TypedInput& operator=(const TypedInput&) = delete;

private:
    std::istringstream input_;
    std::streambuf* saved_;
};

TEST(Dialogue, FlushesAfterPromptEachTraceResultAndClosingPrompt)
{
    const std::string prompt(promptText);
    const std::string afterEntryTrace = prompt + traceLine(54, '*', 12, 3);
    const std::string afterOperatorTrace = afterEntryTrace + traceLine(68, '*', 12, 3);
    const std::string afterResult = afterOperatorTrace + "12 * 3 = 36\n";
    const std::string afterClosingPrompt = afterResult + std::string(closingPrompt);

    const TypedInput input("12 * 3\n\n");
    const CapturedOutput out;
    runConsoleDialogue();
    const std::vector<std::string> expected{prompt, afterEntryTrace, afterOperatorTrace,
                                            afterResult, afterClosingPrompt};
    EXPECT_EQ(out.flushes(), expected);
}

TEST(Dialogue, NotUnderstoodMessageIsFlushedWithTheResultLine)
{
    const std::string prompt(promptText);
    const std::string afterEntryTrace = prompt + traceLine(54, '?', 3, 4);
    const std::string afterResult = afterEntryTrace + " wurde nicht verstanden3 ? 4 = 0\n";
    const std::string afterClosingPrompt = afterResult + std::string(closingPrompt);

    const TypedInput input("3 ? 4\n\n");
    const CapturedOutput out;
    runConsoleDialogue();
    const std::vector<std::string> expected{prompt, afterEntryTrace, afterResult,
                                            afterClosingPrompt};
    EXPECT_EQ(out.flushes(), expected);
}

} // namespace

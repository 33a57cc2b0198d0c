// The program on a real (pseudo-)terminal, typed at as a user types: the
// terminal echoes what is typed and turns each line end into CR LF.

#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto timeout = 30s;
constexpr auto gracePeriod = 300ms;

// What the terminal shows for text the program writes: its line
// discipline turns each line end into CR LF.
std::string onScreen(std::string_view text)
{
    return withCrLf(text);
}

TEST(Terminal, PromptThenResultThenWaitForEnter)
{
    if (!pseudoTerminalUsable()) {
        failWhereRequired(noPseudoTerminal);
        GTEST_SKIP() << noPseudoTerminal;
    }
    ChildProcess program(programCommand(), {.terminal = true});

    // The prompt is on screen before anything is typed.
    const std::string prompt = onScreen(promptText);
    program.readOutput(prompt.size(), timeout);
    ASSERT_EQ(program.output(), prompt);

    program.write("12 * 3\r");
    const std::string afterExpression = prompt + "12 * 3\r\n" +
        onScreen(traceLine(entryTrace, '*', 12, 3) + traceLine(productTrace, '*', 12, 3) +
                 "12 * 3 = 36\n" + std::string(closingPrompt));
    program.readOutput(afterExpression.size(), timeout);
    ASSERT_EQ(program.output(), afterExpression);

    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended without waiting for Enter";
    program.write("\r");
    EXPECT_EQ(program.waitForExit(timeout), 0);
    program.readToEnd(timeout);
    EXPECT_EQ(program.output(), afterExpression + "\r\n");
}

} // namespace

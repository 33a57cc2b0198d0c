// The program on a real (pseudo-)terminal, typed at as a user types: the
// terminal echoes what is typed and turns each line end into CR LF.

#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto timeout = 30s;
constexpr auto gracePeriod = 300ms;
// How long a test leaves the program waiting for input, and how much
// processor time it may use meanwhile: a program that tried again and
// again would use most of the wait.
constexpr auto waitingFor = 1s;
constexpr auto mostProcessorTime = 250ms;

// What the terminal takes as "stop output" and "start output".
constexpr std::string_view ctrlS = "\x13";
constexpr std::string_view ctrlQ = "\x11";

// What the terminal shows for text the program writes: its line
// discipline turns each line end into CR LF.
std::string onScreen(std::string_view text)
{
    return withCrLf(text);
}

// The screen after the prompt once "12 * 3" and Enter are typed: the
// echo, the trace, the result and the closing prompt.
std::string productTypedAndAnswered()
{
    return "12 * 3\r\n" +
        onScreen(traceLine(entryTrace, '*', 12, 3) + traceLine(productTrace, '*', 12, 3) +
                 "12 * 3 = 36\n" + std::string(closingPrompt));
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
    const std::string afterExpression = prompt + productTypedAndAnswered();
    program.readOutput(afterExpression.size(), timeout);
    ASSERT_EQ(program.output(), afterExpression);

    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended without waiting for Enter";
    program.write("\r");
    EXPECT_EQ(program.waitForExit(timeout), 0);
    program.readToEnd(timeout);
    EXPECT_EQ(program.output(), afterExpression + "\r\n");
}

// A terminal that another program left non-blocking, with its output
// stopped (Ctrl-S) when the program starts and again before the
// expression: each write waits until Ctrl-Q starts the output again, then
// goes on where it stopped. The terminal stays non-blocking.
TEST(Terminal, StoppedNonBlockingOutputWaitsForCtrlQ)
{
    if (!pseudoTerminalUsable()) {
        failWhereRequired(noPseudoTerminal);
        GTEST_SKIP() << noPseudoTerminal;
    }
    ChildProcess program(programCommand(),
                         {.terminal = true, .nonBlockingTerminal = true, .stoppedTerminal = true});
    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended while the output was stopped";
    program.readOutput(1, gracePeriod);
    ASSERT_EQ(program.output(), "") << "written while the output was stopped";

    const std::string prompt = onScreen(promptText);
    program.write(ctrlQ);
    program.readOutput(prompt.size(), timeout);
    ASSERT_EQ(program.output(), prompt);

    program.write(ctrlS);
    program.write("12 * 3\r");
    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended while the output was stopped";
    program.readOutput(prompt.size() + 1, gracePeriod);
    ASSERT_EQ(program.output(), prompt) << "written while the output was stopped";

    program.write(ctrlQ);
    const std::string afterExpression = prompt + productTypedAndAnswered();
    program.readOutput(afterExpression.size(), timeout);
    ASSERT_EQ(program.output(), afterExpression);
    const std::optional<int> flags = program.statusFlags(1);
    EXPECT_TRUE(flags.has_value() && (*flags & O_NONBLOCK) != 0) << "the terminal made blocking";

    program.write("\r");
    EXPECT_EQ(program.waitForExit(timeout), 0);
    program.readToEnd(timeout);
    EXPECT_EQ(program.output(), afterExpression + "\r\n");
}

// Waiting for input on a terminal left non-blocking sleeps until a key is
// typed: the terminal could take output all the while, and a wait that
// asked for that too would come back at once, again and again.
TEST(Terminal, WaitingForInputOnANonBlockingTerminalDoesNotSpin)
{
    if (!pseudoTerminalUsable()) {
        failWhereRequired(noPseudoTerminal);
        GTEST_SKIP() << noPseudoTerminal;
    }
    ChildProcess program(programCommand(), {.terminal = true, .nonBlockingTerminal = true});
    const std::string prompt = onScreen(promptText);
    program.readOutput(prompt.size(), timeout);
    ASSERT_EQ(program.output(), prompt);
    ASSERT_TRUE(program.runningAfter(waitingFor)) << "ended before the expression came";

    program.write("12 * 3\r");
    const std::string afterExpression = prompt + productTypedAndAnswered();
    program.readOutput(afterExpression.size(), timeout);
    ASSERT_EQ(program.output(), afterExpression);
    program.write("\r");
    EXPECT_EQ(program.waitForExit(timeout), 0);
    EXPECT_LT(program.processorTime(), mostProcessorTime);
}

} // namespace

// The reading rules, run on the built program as a user runs it: raw bytes
// on standard input, the whole output compared byte for byte, whether the
// program waits for Enter, and the exit status.
//
// Usage: run_test [gtest options] [--windows] COMMAND... (program_under_test.h)

#include "case_name.h"
#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"
#include "whole_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

// The whole output, byte for byte, the pause, and the exit status. The
// input stays open unless its end is part of the case, so each case also
// shows whether the program waits for Enter.
class ReadingRules : public testing::TestWithParam<RunCase> {};

TEST_P(ReadingRules, WholeOutputPauseAndExitStatus)
{
    const RunCase& c = GetParam();
    const std::string expected = expectedOutput(c.evaluation);
    ChildProcess program(programCommand());
    program.write(programLineEnds(c.input));
    if (c.pause == Pause::inputEnded)
        program.closeInput();
    program.readExpectedOutput(expected, exitTimeout);
    EXPECT_EQ(program.output(), expected);
    const bool outputRight = program.output() == expected;

    std::chrono::milliseconds endDeadline = exitTimeout;
    if (c.pause == Pause::waits) {
        ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended without waiting for Enter";
        program.write(programLineEnds("\n"));
    } else if (c.pause == Pause::endsAtOnce) {
        endDeadline = endAtOnceDeadline;
    }
    const std::optional<int> status = program.waitForExit(endDeadline);
    ASSERT_TRUE(status.has_value())
        << "still waiting " << endDeadline.count() << " ms after the closing prompt";
    EXPECT_EQ(status, 0);
    program.readToEnd(exitTimeout);
    if (outputRight) {
        EXPECT_EQ(program.output(), expected) << "more output after the closing prompt";
    }
    EXPECT_EQ(program.error(), "");
}

INSTANTIATE_TEST_SUITE_P(Input, ReadingRules, testing::ValuesIn(readingCases), caseName<RunCase>);

// Input that another process left non-blocking has no byte yet rather
// than an error: the program waits for the expression and for Enter as on
// any other input, however late they come.
TEST(NonBlockingInput, WaitsForTheExpressionAndForEnter)
{
    if (windowsProgram())
        GTEST_SKIP()
            << "a non-blocking pipe is a POSIX facility; wine hands a Windows program none";
    ChildProcess program(programCommand(), {.nonBlockingInput = true});
    const std::string prompt = programLineEnds(promptText);
    program.readOutput(prompt.size(), exitTimeout);
    ASSERT_EQ(program.output(), prompt);
    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended before the expression came";

    program.write("12 * 3\n");
    const std::string expected = expectedOutput(traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n");
    program.readOutput(expected.size(), exitTimeout);
    EXPECT_EQ(program.output(), expected);
    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended without waiting for Enter";

    program.write("\n");
    EXPECT_EQ(program.waitForExit(exitTimeout), 0);
    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.output(), expected);
    EXPECT_EQ(program.error(), "");
}

} // namespace

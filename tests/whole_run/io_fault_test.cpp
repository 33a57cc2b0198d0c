// Faults of the standard streams: read errors and write errors, each
// reported on standard error with exit status 1. strace_test.cpp makes
// the faults that only strace can make.

#include "case_name.h"
#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"
#include "temporary_file.h"
#include "whole_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A read error on standard input ends the input as its end does, but is
// reported and fails the run: input is never lost under a success status.
struct ReadErrorCase {
    std::string name;
    ChildOptions options;
    // What no Windows program gets from wine, with the reason.
    std::string_view linuxOnly = "";
};

void PrintTo(const ReadErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadError : public testing::TestWithParam<ReadErrorCase> {};

// The input pipe, where there is one, stays open: the program must not
// wait for input it cannot read.
TEST_P(ReadError, RunsAsAtTheEndThenReportsIt)
{
    if (windowsProgram() && !GetParam().linuxOnly.empty())
        GTEST_SKIP() << GetParam().linuxOnly;
    ChildProcess program(programCommand(), GetParam().options);
    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.waitForExit(exitTimeout), 1);
    EXPECT_EQ(program.output(), expectedOutput(nothingRead()));
    EXPECT_EQ(program.error(), programLineEnds(readErrorLine));
}

const ReadErrorCase readErrorCases[] = {
    {"InputIsADirectory", {.stdinPath = "/"}},
    {"InputClosed", {.closedInput = true}},
};

INSTANTIATE_TEST_SUITE_P(Faults, ReadError, testing::ValuesIn(readErrorCases),
                         caseName<ReadErrorCase>);

// A hang-up is no fault: input that another process left non-blocking,
// whose writer closes it while the program waits for its next byte, has
// ended, there as anywhere.
TEST(NonBlockingInput, ClosedWhileWaitingIsTheEndOfInput)
{
    if (windowsProgram())
        GTEST_SKIP() << "Windows has no non-blocking pipes";
    ChildProcess program(programCommand(), {.nonBlockingInput = true});
    program.write(programLineEnds("12 * 3\n"));
    const std::string evaluation = traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n";
    program.readExpectedOutput(expectedOutput(evaluation), exitTimeout);
    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended without waiting for Enter";

    program.closeInput();
    EXPECT_EQ(program.waitForExit(exitTimeout), 0);
    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.output(), expectedOutput(evaluation));
    EXPECT_EQ(program.error(), "");
}

TEST(ReadAndWriteError, BothReported)
{
    const FinishedRun run = runWithInput("", {.stdoutPath = "/dev/full", .stdinPath = "/"});
    EXPECT_EQ(run.error, programLineEnds(std::string(readErrorLine) + std::string(writeErrorLine)));
    EXPECT_EQ(run.status, 1);
}

// A write error on standard output is reported, never a silent success.
TEST(WriteError, FullDeviceGivesStatusOneAndOneLine)
{
    const FinishedRun run = runWithInput(programLineEnds("1 + 2\n\n"), {.stdoutPath = "/dev/full"});
    EXPECT_EQ(run.error, programLineEnds(writeErrorLine));
    EXPECT_EQ(run.status, 1);
}

TEST(WriteError, ClosedOutputGivesStatusOneAndOneLine)
{
    const FinishedRun run = runWithInput(programLineEnds("1 + 2\n\n"), {.closedOutput = true});
    EXPECT_EQ(run.error, programLineEnds(writeErrorLine));
    EXPECT_EQ(run.status, 1);
}

} // namespace

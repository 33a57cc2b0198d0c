// Output that cannot take the program's bytes yet: standard output and
// error on non-blocking pipes that are already full when it starts, as a
// reader that has fallen behind leaves them. The program waits, without
// spinning, until the reader makes room, and writes the whole output once,
// in order; the pipes stay non-blocking, as the processes sharing them
// expect.

#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"
#include "whole_run.h"

#include <fcntl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono_literals;

// How long the pipes stay full, and how much processor time the program
// may use meanwhile: a program that tried again and again would use most
// of the wait.
constexpr auto fullFor = 1s;
constexpr auto mostProcessorTime = 250ms;

bool nonBlocking(std::optional<int> flags)
{
    return flags.has_value() && (*flags & O_NONBLOCK) != 0;
}

// What came after the filler of a full pipe, once the filler is checked to
// be there whole, so that a failure shows the program's bytes alone.
std::string afterFiller(const std::string& written, std::size_t filler)
{
    const std::size_t end = std::min(filler, written.size());
    EXPECT_TRUE(
        end == filler &&
        std::all_of(written.begin(), written.begin() + end, [](char c) { return c == fillerByte; }))
        << "the filler is not there whole";
    return written.substr(end);
}

constexpr std::string_view noNonBlockingPipes = "Windows has no non-blocking pipes";

TEST(FullOutputPipe, WaitsThenWritesTheWholeOutputOnce)
{
    if (windowsProgram())
        GTEST_SKIP() << noNonBlockingPipes;
    ChildProcess program(programCommand(), {.fullOutput = true});
    program.write("12 * 3\n");
    ASSERT_TRUE(program.runningAfter(fullFor)) << "ended while its output was full";

    const std::string expected = expectedOutput(traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n");
    program.readExpectedOutput(std::string(program.outputFiller(), fillerByte) + expected,
                               exitTimeout);
    ASSERT_EQ(afterFiller(program.output(), program.outputFiller()), expected);
    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended without waiting for Enter";
    EXPECT_TRUE(nonBlocking(program.statusFlags(1))) << "standard output made blocking";

    program.write("\n");
    EXPECT_EQ(program.waitForExit(exitTimeout), 0);
    program.readToEnd(exitTimeout);
    EXPECT_EQ(afterFiller(program.output(), program.outputFiller()), expected);
    EXPECT_EQ(program.error(), "");
    EXPECT_LT(program.processorTime(), mostProcessorTime);
}

// A read error (the input is a folder) is reported on a full standard
// error once its reader makes room.
TEST(FullOutputPipe, ErrorMessageWaitsToo)
{
    if (windowsProgram())
        GTEST_SKIP() << noNonBlockingPipes;
    ChildProcess program(programCommand(), {.stdinPath = "/", .fullError = true});
    ASSERT_TRUE(program.runningAfter(fullFor)) << "ended while its standard error was full";
    EXPECT_TRUE(nonBlocking(program.statusFlags(2))) << "standard error made blocking";

    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.waitForExit(exitTimeout), 1);
    EXPECT_EQ(program.output(), expectedOutput(nothingRead()));
    EXPECT_EQ(afterFiller(program.error(), program.errorFiller()), readErrorLine);
    EXPECT_LT(program.processorTime(), mostProcessorTime);
}

} // namespace

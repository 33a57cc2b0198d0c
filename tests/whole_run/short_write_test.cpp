// Output that a descriptor takes only in part: with short_writes.cpp
// preloaded, each write() of the program takes at most a few bytes. The
// program goes on where each write stopped, so that standard output and
// standard error get the whole run's bytes once and in order, and the run
// ends as it does where every write is whole.

#include "case_name.h"
#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"
#include "temporary_file.h"
#include "whole_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct ShortWriteCase {
    std::string name;
    std::string input;
    ChildOptions options;
    std::string output;
    std::string error;
    int status;
};

void PrintTo(const ShortWriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShortWrites : public testing::TestWithParam<ShortWriteCase> {};

TEST_P(ShortWrites, WholeOutputOnceAndInOrder)
{
    const ShortWriteCase& c = GetParam();
    const TemporaryFile log;
    ChildOptions options = c.options;
    options.environment = {"LD_PRELOAD=" SHORT_WRITES_LIBRARY, "SHORT_WRITES_LOG=" + log.path(),
                           // The sanitizers' runtime would otherwise refuse
                           // to come after a preloaded library.
                           "ASAN_OPTIONS=verify_asan_link_order=0"};
    // A program that loses its place in a write may write on for ever: the
    // run is given a few seconds.
    constexpr auto deadline = std::chrono::seconds(5);
    ChildProcess program(programCommand(), options);
    program.write(c.input);
    program.closeInput();
    program.readToEnd(deadline);
    ASSERT_EQ(program.waitForExit(deadline), c.status)
        << "a run that does not end within " << deadline.count() << " s has no status";
    EXPECT_EQ(program.output(), c.output);
    EXPECT_EQ(program.error(), c.error);

    // Each call took at most 7 bytes, so there were at least that many.
    std::size_t calls = 0;
    std::ifstream(log.path()) >> calls;
    EXPECT_GE(calls, (c.output.size() + c.error.size() + 6) / 7)
        << "the write() calls: short_writes.cpp did not cut the writes";
}

const ShortWriteCase shortWriteCases[] = {
    {"Product",
     "12 * 3\n\n",
     {},
     expectedOutput(traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n"),
     "",
     0},
    // The longest lines a run writes.
    {"LowestByZero",
     "-2147483648 / 0\n\n",
     {},
     expectedOutput(traces(quotientTrace, '/', -2147483647 - 1, 0) +
                    std::string(divisionByZeroLine) + "-2147483648 / 0 = 0\n"),
     "",
     0},
    // The message on standard error, too, arrives whole.
    {"ReadError",
     "",
     {.stdinPath = "/"},
     expectedOutput(nothingRead()),
     std::string(readErrorLine),
     1},
};

INSTANTIATE_TEST_SUITE_P(Writes, ShortWrites, testing::ValuesIn(shortWriteCases),
                         caseName<ShortWriteCase>);

} // namespace

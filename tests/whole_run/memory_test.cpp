// The program's memory: long input before the expression is read through
// without being kept, so the memory the program needs does not grow with
// the length of the input. heap_test.cpp shows that a whole run takes
// nothing from the heap.

#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"
#include "whole_run.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

struct LongRun {
    std::string output;
    long peakResidentKiB;
};

LongRun runAfterFiller(std::string_view fillerPattern, std::size_t fillerBytes)
{
    std::string chunk;
    while (chunk.size() < 65536)
        chunk += fillerPattern;
    ChildProcess program(programCommand());
    for (std::size_t sent = 0; sent < fillerBytes; sent += chunk.size())
        program.write(std::string_view(chunk).substr(0, fillerBytes - sent));
    program.write("12 * 3\n");
    program.closeInput();
    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.waitForExit(exitTimeout), 0);
    return {program.output(), program.peakResidentKiB()};
}

TEST(LongInput, ThirtyTwoMebibytesBeforeTheExpression)
{
    constexpr std::size_t small = std::size_t{1} << 20;
    constexpr std::size_t large = std::size_t{32} << 20;
    // Up to this much more memory for the larger input is noise, not growth.
    constexpr long toleranceKiB = 1024;

    const struct {
        const char* what;
        std::string_view pattern;
    } fillers[] = {{"white space", " \t\n\v\f\r"}, {"leading zeros", "0"}};
    for (const auto& filler : fillers) {
        SCOPED_TRACE(filler.what);
        const LongRun baseline = runAfterFiller(filler.pattern, small);
        const LongRun longRun = runAfterFiller(filler.pattern, large);
        EXPECT_EQ(longRun.output,
                  expectedOutput(traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n"));
        EXPECT_LE(longRun.peakResidentKiB, baseline.peakResidentKiB + toleranceKiB)
            << "1 MiB of input: " << baseline.peakResidentKiB
            << " KiB, 32 MiB: " << longRun.peakResidentKiB << " KiB";
    }
}

} // namespace

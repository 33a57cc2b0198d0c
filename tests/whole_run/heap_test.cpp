// A whole run takes nothing from the heap: the input buffer and the output
// are the program's own, and nothing else allocates. The command the test
// is given runs the program under valgrind's memcheck, which counts the
// allocations; it can watch a dynamic build without the sanitizers only.

#include "child_process.h"
#include "program_under_test.h"
#include "whole_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// With both errors reported at the end too.
TEST(Memory, NoHeapAllocationInAWholeRun)
{
    for (const ChildOptions& options :
         {ChildOptions{}, ChildOptions{.stdoutPath = "/dev/full", .stdinPath = "/"}}) {
        ChildProcess program(programCommand(), options);
        program.write("-2147483648 * -2147483648\n\n");
        program.closeInput();
        program.readToEnd(exitTimeout);
        program.waitForExit(exitTimeout);
        EXPECT_NE(program.error().find("total heap usage: 0 allocs, 0 frees, 0 bytes allocated"),
                  std::string::npos)
            << program.error();
    }
}

} // namespace

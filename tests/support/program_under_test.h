#pragma once

// The program that the whole-run tests start, as given on their command
// line, and the main() those tests share:
//   TEST_PROGRAM [gtest options] [--windows] [--runner-packages PACKAGES]
//                [--runner-unusable REASON] COMMAND...
// COMMAND starts the program. With --windows it is a Windows executable,
// run under wine: every line end it reads and writes is CR LF, and the
// tests that need a POSIX facility of the program's own process skip.
// Where COMMAND starts with a tool that runs the program (valgrind), every
// test skips when that tool is not installed, naming it and the Debian
// PACKAGES that bring it, or when configure found it cannot serve, for
// REASON. With CALCULATOR_REQUIRE_ALL_TESTS=ON in the environment (as
// ctest sets it where the build asks for every test), a test that would
// skip for want of a tool or a locale fails instead.

#include <string>
#include <string_view>
#include <vector>

const std::vector<std::string>& programCommand();
bool windowsProgram();

// The text with the program's line ends: CR LF for a Windows program.
std::string programLineEnds(std::string_view text);

// For a test about to skip because what it needs is missing: a failure,
// naming it, where every test must run.
void failWhereRequired(std::string_view missing);

#pragma once

// The program that the whole-run tests start, as given on their command
// line, and the main() those tests share:
//   TEST_PROGRAM [gtest options] [--windows] COMMAND...
// COMMAND starts the program. With --windows it is a Windows executable,
// run under wine: every line end it reads and writes is CR LF, and the
// tests that need a POSIX facility of the program's own process skip.

#include <string>
#include <string_view>
#include <vector>

const std::vector<std::string>& programCommand();
bool windowsProgram();

// The text with the program's line ends: CR LF for a Windows program.
std::string programLineEnds(std::string_view text);

int runTestsOnProgram(int argc, char** argv);

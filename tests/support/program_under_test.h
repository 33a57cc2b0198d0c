#pragma once

// The program that the whole-run tests start, as given on their command
// line, and the main() those tests share:
//   TEST_PROGRAM [gtest options] [--require-all] [--windows] COMMAND...
// COMMAND starts the program. With --windows it is a Windows executable,
// run under wine: every line end it reads and writes is CR LF, and the
// tests that need a POSIX facility of the program's own process skip.
// With --require-all (the project's CI), a test whose tool or locale is
// missing fails instead of skipping.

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

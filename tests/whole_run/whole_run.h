#pragma once

// What the tests of the built program, run as a child, share: their
// deadlines, the whole output of a run, and the table of reading-rule
// cases, which the locale test runs again.

#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

// Long enough for a slow start; only a failing test waits that long.
inline constexpr auto exitTimeout = std::chrono::seconds(30);
// How long a program that waits for Enter must keep waiting.
inline constexpr auto gracePeriod = std::chrono::milliseconds(300);
// How long a program that must end without waiting may take to end once
// its whole output is there: a wrong pause fails in seconds, not after
// the exit timeout.
inline constexpr auto endAtOnceDeadline = std::chrono::seconds(5);

// The whole output of a run: the prompt, the evaluation (everything up to
// the closing prompt) and the closing prompt, with the program's line ends.
inline std::string expectedOutput(std::string_view evaluation)
{
    return programLineEnds(std::string(promptText) + std::string(evaluation) +
                           std::string(closingPrompt));
}

// What the program does at the pause, after the closing prompt.
enum class Pause {
    waits, // the input stays open; it waits until Enter is typed
    endsAtOnce, // the input stays open, but it ends without waiting
    inputEnded, // the input ends after the typed bytes: that is part of the case
};

struct RunCase {
    std::string name;
    std::string input;
    std::string evaluation; // everything between the prompt and the closing prompt
    Pause pause;
};

inline void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.input);
}

// Every case of the reading rules (reading_cases.cpp).
extern const std::span<const RunCase> readingCases;

struct FinishedRun {
    std::string output;
    std::string error;
    std::optional<int> status;
};

// Types the input, ends it, and lets the program run to its end.
inline FinishedRun runWithInput(std::string_view input, const ChildOptions& options = {})
{
    ChildProcess program(programCommand(), options);
    program.write(input);
    program.closeInput();
    program.readToEnd(exitTimeout);
    const std::optional<int> status = program.waitForExit(exitTimeout);
    return {program.output(), program.error(), status};
}

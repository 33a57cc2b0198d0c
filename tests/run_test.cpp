// The built program run as a whole: raw bytes on standard input, standard
// output compared byte for byte, and the exit status.
//
// Usage: run_test [gtest options] [--windows] COMMAND...

#include "case_name.h"
#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// Long enough for a slow start; only a failing test waits that long.
constexpr auto exitTimeout = 30s;
// How long a program that waits for Enter must keep waiting.
constexpr auto gracePeriod = 300ms;

std::string expectedOutput(std::string_view evaluation)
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

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.input);
}

struct FinishedRun {
    std::string output;
    std::string error;
    std::optional<int> status;
};

// Types the input, ends it, and lets the program run to its end.
FinishedRun runWithInput(std::string_view input, const ChildOptions& options = {})
{
    ChildProcess program(programCommand(), options);
    program.write(input);
    program.closeInput();
    program.readToEnd(exitTimeout);
    const std::optional<int> status = program.waitForExit(exitTimeout);
    return {program.output(), program.error(), status};
}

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
    program.readOutput(expected.size(), exitTimeout);
    EXPECT_EQ(program.output(), expected);

    if (c.pause == Pause::waits) {
        ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended without waiting for Enter";
        program.write(programLineEnds("\n"));
    }
    EXPECT_EQ(program.waitForExit(exitTimeout), 0);
    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.output(), expected);
    EXPECT_EQ(program.error(), "");
}

const std::string onePlusTwo = traces(sumTrace, '+', 1, 2) + "1 + 2 = 3\n";

const RunCase readingCases[] = {
    // White space between and around the items.
    {"NoBlanks", "12*3\n", traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n", Pause::waits},
    {"Blanks", "12 * 3\n", traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n", Pause::waits},
    {"ThreeLines", "12\n*\n3\n", traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n", Pause::waits},
    {"AllSixWhiteSpaceBytes", " \t\v\f\r\n12 \t\v\f\r\n* \t\v\f\r\n3\n",
     traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n", Pause::waits},
    {"NoBreakSpaceIsNoWhiteSpace", "\xA0 12 * 3\n", notUnderstood('?', 0, 0) + "0 ? 0 = 0\n",
     Pause::endsAtOnce},
    {"NextLineByteIsNoWhiteSpace", "12 \x85 3\n", notUnderstood('\x85', 12, 3) + "12 \x85 3 = 0\n",
     Pause::waits},

    // Signs, leading zeros, what ends a number.
    {"PlusSignAndLeadingZeros", "+007 - 2\n", traces(differenceTrace, '-', 7, 2) + "7 - 2 = 5\n",
     Pause::waits},
    {"SignedSecondNumber", "5--3\n", traces(differenceTrace, '-', 5, -3) + "5 - -3 = 8\n",
     Pause::waits},
    {"PlusThenPlusSign", "5 ++3\n", traces(sumTrace, '+', 5, 3) + "5 + 3 = 8\n", Pause::waits},
    {"ManyLeadingZeros", std::string(100, '0') + "42 + " + std::string(30, '0') + "\n",
     traces(sumTrace, '+', 42, 0) + "42 + 0 = 42\n", Pause::waits},
    {"FullStopEndsNumber", "3.5 + 2\n", notUnderstood('.', 3, 5) + "3 . 5 = 0\n", Pause::waits},
    {"NoDigitGrouping", "1.234 + 1\n", notUnderstood('.', 1, 234) + "1 . 234 = 0\n", Pause::waits},
    {"NoBasePrefix", "0x1A\n", traces(productTrace, 'x', 0, 1) + "0 x 1 = 0\n", Pause::waits},
    {"DigitAsOperator", "3 4 5\n", notUnderstood('4', 3, 5) + "3 4 5 = 0\n", Pause::waits},
    {"LetterAsOperator", "3 X 5\n", traces(productTrace, 'X', 3, 5) + "3 X 5 = 15\n", Pause::waits},
    {"ByteFCAsOperator", "3 \xFC 4\n", notUnderstood('\xFC', 3, 4) + "3 \xFC 4 = 0\n",
     Pause::waits},
    {"QuestionMark", "3 ? 4\n", notUnderstood('?', 3, 4) + "3 ? 4 = 0\n", Pause::waits},
    {"LargeNumbersUngrouped", "1000000 * 1000\n",
     traces(productTrace, '*', 1000000, 1000) + "1000000 * 1000 = 1000000000\n", Pause::waits},

    // The range, its ends and beyond.
    {"LowestIsInRange", "-2147483648 - 1\n",
     traces(differenceTrace, '-', -2147483648, 1) + "-2147483648 - 1 = 2147483647\n", Pause::waits},
    {"HighestPlusOne", "2147483647+1\n",
     traces(sumTrace, '+', 2147483647, 1) + "2147483647 + 1 = -2147483648\n", Pause::waits},
    {"FirstAboveRange", "2147483648 + 1\n",
     notUnderstood('?', 2147483647, 0) + "2147483647 ? 0 = 0\n", Pause::endsAtOnce},
    {"FirstBelowRange", "-2147483649 + 1\n",
     notUnderstood('?', -2147483648, 0) + "-2147483648 ? 0 = 0\n", Pause::endsAtOnce},
    {"HighestThenADigit", "21474836470 + 1\n",
     notUnderstood('?', 2147483647, 0) + "2147483647 ? 0 = 0\n", Pause::endsAtOnce},
    {"LowestThenADigit", "-21474836480 + 1\n",
     notUnderstood('?', -2147483648, 0) + "-2147483648 ? 0 = 0\n", Pause::endsAtOnce},
    {"FirstFarAboveRange", "99999999999999999999999999 + 1\n",
     notUnderstood('?', 2147483647, 0) + "2147483647 ? 0 = 0\n", Pause::endsAtOnce},
    {"SecondAboveRange", "1 + 4294967296\n",
     traces(sumTrace, '+', 1, 2147483647) + "1 + 2147483647 = -2147483648\n", Pause::endsAtOnce},
    {"SecondBelowRange", "1 - -99999999999\n",
     traces(differenceTrace, '-', 1, -2147483648) + "1 - -2147483648 = -2147483647\n",
     Pause::endsAtOnce},

    // Failed numbers: 0, and nothing more is read.
    {"SignThenBlank", "- 5 + 1\n", notUnderstood('?', 0, 0) + "0 ? 0 = 0\n", Pause::endsAtOnce},
    {"FirstIsLetter", "abc\n", notUnderstood('?', 0, 0) + "0 ? 0 = 0\n", Pause::endsAtOnce},
    {"TwoSigns", "+-3 + 1\n", notUnderstood('?', 0, 0) + "0 ? 0 = 0\n", Pause::endsAtOnce},
    {"SecondIsLetter", "3 + x\n", traces(sumTrace, '+', 3, 0) + "3 + 0 = 3\n", Pause::endsAtOnce},
    {"SecondIsSignThenLetter", "3 * -y\n", traces(productTrace, '*', 3, 0) + "3 * 0 = 0\n",
     Pause::endsAtOnce},

    // The input ends before an item, or right after the last digit.
    {"EndsAtOnce", "", notUnderstood('?', 0, 0) + "0 ? 0 = 0\n", Pause::inputEnded},
    {"EndsAfterWhiteSpace", " \n\n", notUnderstood('?', 0, 0) + "0 ? 0 = 0\n", Pause::inputEnded},
    {"EndsAfterSign", "-", notUnderstood('?', 0, 0) + "0 ? 0 = 0\n", Pause::inputEnded},
    {"EndsBeforeOperator", "3\n", notUnderstood('?', 3, 0) + "3 ? 0 = 0\n", Pause::inputEnded},
    {"EndsBeforeSecond", "3 +\n", traces(sumTrace, '+', 3, 0) + "3 + 0 = 3\n", Pause::inputEnded},
    {"EndsAfterSecondSign", "3 + -", traces(sumTrace, '+', 3, 0) + "3 + 0 = 3\n",
     Pause::inputEnded},
    {"EndsAfterLastDigit", "3 + 4", traces(sumTrace, '+', 3, 4) + "3 + 4 = 7\n", Pause::inputEnded},

    // The pause discards at most 10 characters of the line, its end included.
    {"NineBlanksBeforeEnter", "1 + 2" + std::string(9, ' ') + "\n", onePlusTwo, Pause::waits},
    {"TenBlanksBeforeEnter", "1 + 2" + std::string(10, ' ') + "\n", onePlusTwo, Pause::endsAtOnce},
    {"ElevenCharactersAfterSecond", "1 + 2" + std::string(10, ' ') + "a\n", onePlusTwo,
     Pause::endsAtOnce},
    {"ThirteenCharactersAfterSecond", "1 + 2" + std::string(12, ' ') + "a\n", onePlusTwo,
     Pause::endsAtOnce},

    // Division by zero is reported and gives 0.
    {"DivisionByZero", "7 / 0\n",
     traces(quotientTrace, '/', 7, 0) + std::string(divisionByZeroLine) + "7 / 0 = 0\n",
     Pause::waits},
    {"RemainderByZero", "7 % 0\n",
     traces(remainderTrace, '%', 7, 0) + std::string(divisionByZeroLine) + "7 % 0 = 0\n",
     Pause::waits},
    {"LowestByMinusOne", "-2147483648 / -1\n",
     traces(quotientTrace, '/', -2147483648, -1) + "-2147483648 / -1 = -2147483648\n",
     Pause::waits},
    {"NegativeQuotient", "-7 / 2\n", traces(quotientTrace, '/', -7, 2) + "-7 / 2 = -3\n",
     Pause::waits},
    {"NegativeRemainder", "-7 % 2\n", traces(remainderTrace, '%', -7, 2) + "-7 % 2 = -1\n",
     Pause::waits},
};

INSTANTIATE_TEST_SUITE_P(Input, ReadingRules, testing::ValuesIn(readingCases), caseName<RunCase>);

// Long input before the expression is read through without being kept:
// the result is the same, and the memory the program needs does not grow
// with the length of the input.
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

// What the program writes when its input ends at once.
std::string outputOfEmptyInput()
{
    return expectedOutput(notUnderstood('?', 0, 0) + "0 ? 0 = 0\n");
}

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
    EXPECT_EQ(program.output(), outputOfEmptyInput());
    EXPECT_EQ(program.error(), programLineEnds(readErrorLine));
}

const ReadErrorCase readErrorCases[] = {
    {"InputIsADirectory", {.stdinPath = "/"}},
    {"InputClosed", {.closedInput = true}},
    {"EmptyNonBlockingInput",
     {.nonBlockingInput = true},
     "a non-blocking pipe is a POSIX facility; wine hands a Windows program none"},
};

INSTANTIATE_TEST_SUITE_P(Faults, ReadError, testing::ValuesIn(readErrorCases),
                         caseName<ReadErrorCase>);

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

// strace is needed to make a system call fail, or to watch the calls. CI
// installs it; elsewhere its tests are skipped.
// strace watches or fails the system calls of a Linux process; a Windows
// program's calls are wine's.
constexpr std::string_view notUnderWine =
    "strace acts on a Linux process's system calls; a Windows program's are wine's";

bool straceUsable()
{
    if (std::system("strace -V >/dev/null 2>&1") == 0)
        return true;
    if (std::getenv("CI") != nullptr)
        ADD_FAILURE() << "strace is not installed; .ci/run installs it";
    return false;
}

// A temporary file, removed with its object.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view contents = "")
    {
        const int fd = mkstemp(path_.data());
        if (fd < 0)
            throw std::runtime_error("mkstemp");
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        close(fd);
        if (written != static_cast<ssize_t>(contents.size()))
            throw std::runtime_error("write");
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    std::string contents() const
    {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string path_ = "/tmp/calculator-test-XXXXXX";
};

// Tests of system calls that strace watches or makes fail.
class UnderStrace : public testing::Test {
protected:
    void SetUp() override
    {
        if (windowsProgram())
            GTEST_SKIP() << notUnderWine;
        if (!straceUsable())
            GTEST_SKIP() << "strace is not installed";
    }

    // The program under strace with these arguments.
    static std::vector<std::string> command(const std::vector<std::string>& straceArguments)
    {
        std::vector<std::string> command{"strace", "-qq"};
        command.insert(command.end(), straceArguments.begin(), straceArguments.end());
        command.insert(command.end(), programCommand().begin(), programCommand().end());
        return command;
    }

    // LeakSanitizer cannot run under a tracer; the sanitizer build's other
    // checks still do.
    static ChildOptions options(ChildOptions options)
    {
        options.environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        return options;
    }
};

// A read error after the input's first bytes, as a disk or a terminal that
// hangs up gives it: the digits before it count, as at the end of the
// input, and the error is reported. strace fails the second read of the
// input file.
TEST_F(UnderStrace, ReadErrorAfterTheDigitsKeepsThem)
{
    const TemporaryFile input("12 * 3");
    ChildProcess program(command({"-o", "/dev/null", "-P", input.path(), "-e", "trace=read", "-e",
                                  "inject=read:error=EIO:when=2"}),
                         options({.stdinPath = input.path()}));
    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.waitForExit(exitTimeout), 1);
    EXPECT_EQ(program.output(), expectedOutput(traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n"));
    EXPECT_EQ(program.error(), readErrorLine);
}

// Output leaves the process only where it is flushed: one write for the
// prompt, each trace line, the result line and the closing prompt, on a
// pipe and on a terminal alike.
std::vector<std::string> writesToStandardOutput(const std::string& straceLog)
{
    std::vector<std::string> writes;
    std::ifstream log(straceLog);
    std::string line;
    while (std::getline(log, line)) {
        const std::string start = "write(1, \"";
        if (!line.starts_with(start))
            continue;
        const std::size_t end = line.find("\", ", start.size());
        std::string bytes;
        // Every byte is written as \\xNN (strace -xx).
        for (std::size_t i = start.size(); i + 4 <= end; i += 4)
            bytes += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
        writes.push_back(bytes);
    }
    return writes;
}

TEST_F(UnderStrace, OneWritePerFlushPointOnAPipeAndOnATerminal)
{
    const std::vector<std::string> expected{
        std::string(promptText), traceLine(entryTrace, '*', 12, 3),
        traceLine(productTrace, '*', 12, 3), "12 * 3 = 36\n", std::string(closingPrompt)};
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal ? "terminal" : "pipe");
        const TemporaryFile log;
        ChildProcess program(command({"-o", log.path(), "-e", "trace=write", "-xx", "-s", "4096"}),
                             options({.terminal = terminal}));
        program.write(terminal ? "12 * 3\r\r" : "12 * 3\n\n");
        EXPECT_EQ(program.waitForExit(exitTimeout), 0);
        EXPECT_EQ(writesToStandardOutput(log.path()), expected);
    }
}

// Some file systems report a write error only when the file is closed. The
// program closes its standard output and checks; strace makes that close
// fail, and only that one: it injects the error into close() calls on the
// file that is standard output.
TEST_F(UnderStrace, FailedCloseGivesStatusOneAndOneLine)
{
    const TemporaryFile output;
    ChildProcess program(command({"-o", "/dev/null", "-P", output.path(), "-e", "trace=close", "-e",
                                  "inject=close:error=EIO"}),
                         options({.stdoutPath = output.path()}));
    program.write("1 + 2\n\n");
    program.closeInput();
    program.readToEnd(exitTimeout);
    const std::optional<int> status = program.waitForExit(exitTimeout);

    EXPECT_EQ(output.contents(), expectedOutput(traces(sumTrace, '+', 1, 2) + "1 + 2 = 3\n"));
    EXPECT_EQ(program.error(), writeErrorLine);
    EXPECT_EQ(status, 1);
}

// The program reads no environment: a German locale, which groups digits
// and uses a decimal comma, changes nothing.
TEST(GermanLocale, OutputIsByteIdentical)
{
    const char* const german = "de_DE.UTF-8";
    if (locale_t probe = newlocale(LC_ALL_MASK, german, nullptr)) {
        freelocale(probe);
    } else if (std::getenv("CI") != nullptr) {
        FAIL() << german << " is not installed; .ci/run generates it";
    } else {
        GTEST_SKIP() << german << " is not installed (localedef -i de_DE -f UTF-8 " << german
                     << ")";
    }

    const ChildOptions options{.environment = {"LANG="s + german, "LC_ALL="s + german}};
    for (const RunCase& c : readingCases) {
        const FinishedRun run = runWithInput(programLineEnds(c.input), options);
        EXPECT_EQ(run.output, expectedOutput(c.evaluation)) << c.name;
        EXPECT_EQ(run.status, 0) << c.name;
    }
}

} // namespace

int main(int argc, char** argv)
{
    return runTestsOnProgram(argc, argv);
}

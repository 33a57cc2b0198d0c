// The system calls of a run as strace shows them or makes them fail: a
// read error at any read, reads made again after an interruption or with
// no byte yet, the end of the input read once, a write per flush point, a
// message per write on standard error, and a failed close.

#include "case_name.h"
#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"
#include "temporary_file.h"
#include "whole_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// strace is needed to make a system call fail, or to watch the calls;
// where it is missing, its tests skip. It acts on a Linux process's system
// calls; a Windows program's calls are wine's.
constexpr std::string_view notUnderWine =
    "strace acts on a Linux process's system calls; a Windows program's are wine's";

// Why strace cannot be used here, or nothing where it can. strace -V
// answers even where tracing is refused (a build chroot or container may
// forbid ptrace), so it is made to trace a command that does nothing.
std::optional<std::string> straceMissing()
{
    if (std::system("strace -V >/dev/null 2>&1") != 0)
        return "strace is not installed (Debian: strace)";
    if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0)
        return "strace cannot trace here (ptrace refused)";
    return std::nullopt;
}

// The lines of a strace log that start with prefix.
std::vector<std::string> straceLinesStartingWith(std::string_view prefix,
                                                 const std::string& straceLog)
{
    std::vector<std::string> lines;
    std::ifstream log(straceLog);
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with(prefix))
            lines.push_back(line);
    }
    return lines;
}

// A run of the program on an input file under strace: how it ended, what
// it wrote, and strace's log of its reads and waits on that file.
struct TracedRun {
    std::optional<int> status;
    std::string output;
    std::string error;
    std::vector<std::string> calls;
};

// Tests of system calls that strace watches or makes fail.
class UnderStrace : public testing::Test {
protected:
    void SetUp() override
    {
        if (windowsProgram())
            GTEST_SKIP() << notUnderWine;
        static const std::optional<std::string> missing = straceMissing();
        if (missing) {
            failWhereRequired(*missing);
            GTEST_SKIP() << *missing;
        }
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

    // The program reading a file that holds input, under strace with these
    // injections (-e inject=... arguments), which traces the reads and
    // waits on that file alone. The C library makes poll() with ppoll where
    // the kernel has no poll call (AArch64), as an emulator does for its
    // guest's poll().
    static TracedRun runOnFile(const std::string& input, const std::vector<std::string>& injections,
                               std::chrono::milliseconds deadline = exitTimeout)
    {
        const TemporaryFile file(input);
        const TemporaryFile log;
        std::vector<std::string> arguments{"-o", log.path(), "-P", file.path()};
        arguments.emplace_back("-e");
        arguments.emplace_back("trace=read,poll,ppoll");
        for (const std::string& injection : injections) {
            arguments.emplace_back("-e");
            arguments.push_back(injection);
        }
        ChildProcess program(command(arguments), options({.stdinPath = file.path()}));
        program.readToEnd(deadline);
        const std::optional<int> status = program.waitForExit(deadline);
        return {status, program.output(), program.error(), straceLinesStartingWith("", log.path())};
    }
};

// The calls of a traced run whose log line starts with prefix.
std::vector<std::string> callsStartingWith(std::string_view prefix, const TracedRun& run)
{
    std::vector<std::string> calls;
    for (const std::string& call : run.calls) {
        if (call.starts_with(prefix))
            calls.push_back(call);
    }
    return calls;
}

// A read error on the second read of the input file, as a disk or a
// terminal that hangs up gives it: the input ends at that byte, what was
// read before it counts, nothing more is read, and the error is reported.
// strace fails that read.
struct SecondReadCase {
    std::string name;
    std::string input; // the whole file, taken by the first read
    std::string evaluation;
};

void PrintTo(const SecondReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadErrorUnderStrace : public UnderStrace,
                             public testing::WithParamInterface<SecondReadCase> {};

TEST_P(ReadErrorUnderStrace, EndsTheInputThereAndIsReported)
{
    const SecondReadCase& c = GetParam();
    const TracedRun run = runOnFile(c.input, {"inject=read:error=EIO:when=2"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, expectedOutput(c.evaluation));
    EXPECT_EQ(run.error, readErrorLine);

    const std::vector<std::string> reads = callsStartingWith("read(0, ", run);
    ASSERT_EQ(reads.size(), 2U) << "the reads of the input";
    EXPECT_NE(reads[1].find("EIO"), std::string::npos) << reads[1];
}

const SecondReadCase secondReadCases[] = {
    // The digits right before the error count, as at the end of the input.
    {"AfterTheDigits", "12 * 3", traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n"},
    // The pause takes the blank after the second number, then must read
    // again: the error ends the pause.
    {"InThePause", "1 + 2 ", traces(sumTrace, '+', 1, 2) + "1 + 2 = 3\n"},
    // Where the operator would come the error ends the expression as the
    // end of the input does: the reader stops there.
    {"BeforeTheOperator", "12 ", notUnderstood('?', 12, 0) + "12 ? 0 = 0\n"},
};

INSTANTIATE_TEST_SUITE_P(SecondRead, ReadErrorUnderStrace, testing::ValuesIn(secondReadCases),
                         caseName<SecondReadCase>);

// The end of the input, wherever it comes, is read once: the first read
// takes the whole file, the second finds its end, and nothing more is read.
class EndOfInputUnderStrace : public UnderStrace,
                              public testing::WithParamInterface<SecondReadCase> {};

TEST_P(EndOfInputUnderStrace, IsReadOnceAndNothingAfterIt)
{
    const SecondReadCase& c = GetParam();
    const TracedRun run = runOnFile(c.input, {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, expectedOutput(c.evaluation));
    EXPECT_EQ(run.error, "");

    const std::vector<std::string> reads = callsStartingWith("read(0, ", run);
    ASSERT_EQ(reads.size(), 2U) << "the reads of the input";
    EXPECT_TRUE(reads[1].ends_with(" = 0")) << reads[1];
}

const SecondReadCase endOfInputCases[] = {
    {"BeforeTheOperator", "12", notUnderstood('?', 12, 0) + "12 ? 0 = 0\n"},
    {"BeforeTheSecond", "12 *", traces(productTrace, '*', 12, 0) + "12 * 0 = 0\n"},
    {"InThePause", "12 * 3", traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n"},
};

INSTANTIATE_TEST_SUITE_P(Ends, EndOfInputUnderStrace, testing::ValuesIn(endOfInputCases),
                         caseName<SecondReadCase>);

// Failures of read() and poll() that are no error of the input: an
// interrupted call is made again, and a read that found no byte yet waits
// for one, however often in a row. Any other failure of the wait is a
// read error. strace makes the calls on the input file fail.
struct InjectedFaultCase {
    std::string name;
    std::vector<std::string> injections; // strace -e inject=... arguments
    int injected; // how many calls fail
    bool readError; // whether the run reports a read error
};

void PrintTo(const InjectedFaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class InjectedFaultUnderStrace : public UnderStrace,
                                 public testing::WithParamInterface<InjectedFaultCase> {};

TEST_P(InjectedFaultUnderStrace, GoesOnOrIsAReadError)
{
    const InjectedFaultCase& c = GetParam();
    const TracedRun run = runOnFile(programLineEnds("12 * 3\n\n"), c.injections);
    if (c.readError) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, expectedOutput(nothingRead()));
        EXPECT_EQ(run.error, programLineEnds(readErrorLine));
    } else {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, expectedOutput(traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n"));
        EXPECT_EQ(run.error, "");
    }

    const auto injected =
        std::count_if(run.calls.begin(), run.calls.end(),
                      [](const std::string& call) { return call.ends_with("(INJECTED)"); });
    EXPECT_EQ(injected, c.injected) << "the calls that strace made fail";
}

const InjectedFaultCase injectedFaultCases[] = {
    {"ReadInterruptedOnce", {"inject=read:error=EINTR:when=1"}, 1, false},
    {"ReadInterruptedThreeTimesInARow", {"inject=read:error=EINTR:when=1..3"}, 3, false},
    {"NoByteYetOnce", {"inject=read:error=EAGAIN:when=1"}, 1, false},
    {"NoByteYetTwiceInARow", {"inject=read:error=EAGAIN:when=1..2"}, 2, false},
    {"NoByteYetFiveTimesInARow", {"inject=read:error=EAGAIN:when=1..5"}, 5, false},
    {"WaitInterrupted",
     {"inject=read:error=EAGAIN:when=1", "inject=poll,ppoll:error=EINTR:when=1"},
     2,
     false},
    {"WaitFails",
     {"inject=read:error=EAGAIN:when=1", "inject=poll,ppoll:error=ENOMEM:when=1"},
     2,
     true},
};

INSTANTIATE_TEST_SUITE_P(ReadAndWait, InjectedFaultUnderStrace,
                         testing::ValuesIn(injectedFaultCases), caseName<InjectedFaultCase>);

// Every failure of the first read but the two that are no error (EINTR,
// and EAGAIN, which is EWOULDBLOCK on Linux) is a read error: nothing
// waits for the input to get better. Linux's error numbers run from 1 to
// 133.
TEST_F(UnderStrace, EveryOtherReadFailureIsAReadError)
{
    constexpr int highestErrno = 133;
    for (int error = 1; error <= highestErrno; ++error) {
        if (error == EINTR || error == EAGAIN)
            continue;
        const char* const name = strerrorname_np(error);
        SCOPED_TRACE(name != nullptr ? name : std::to_string(error));
        const TracedRun run = runOnFile(programLineEnds("12 * 3\n\n"),
                                        {"inject=read:error=" + std::to_string(error) + ":when=1"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, expectedOutput(nothingRead()));
        EXPECT_EQ(run.error, readErrorLine);
        EXPECT_EQ(callsStartingWith("read(0, ", run).size(), 1U) << "the reads of the input";
    }
}

// An interrupted read, or one that found no byte yet, is made again, and
// the real end of the input that a later read finds is still the end: the
// run ends there, reading nothing after it, at whatever point of the
// input it comes, the pause's discarding of the rest of the line included.
// strace fails the read given by WHEN (the first takes the whole file).
struct FaultThenEndCase {
    std::string name;
    std::string input; // the whole file
    std::string injection;
    std::string evaluation;
};

void PrintTo(const FaultThenEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class FaultThenEndUnderStrace : public UnderStrace,
                                public testing::WithParamInterface<FaultThenEndCase> {};

TEST_P(FaultThenEndUnderStrace, EndsTheRunAtTheEnd)
{
    const FaultThenEndCase& c = GetParam();
    // A program that takes the end for another "no byte yet" reads on for
    // ever: the run is given a few seconds.
    constexpr auto deadline = std::chrono::seconds(5);
    const TracedRun run = runOnFile(c.input, {c.injection}, deadline);
    ASSERT_EQ(run.status, 0) << "a run that does not end within " << deadline.count()
                             << " s has no status";
    EXPECT_EQ(run.output, expectedOutput(c.evaluation));
    EXPECT_EQ(run.error, "");

    const std::vector<std::string> reads = callsStartingWith("read(0, ", run);
    ASSERT_EQ(reads.size(), 3U) << "the reads of the input: its bytes, the failed one, its end";
    EXPECT_EQ(std::count_if(reads.begin(), reads.end(),
                            [](const std::string& read) { return read.ends_with("(INJECTED)"); }),
              1);
    EXPECT_TRUE(reads.back().ends_with(" = 0")) << reads.back();
}

const std::string interrupted = "inject=read:error=EINTR:when=2";
const std::string noByteYet = "inject=read:error=EAGAIN:when=2";
const FaultThenEndCase faultThenEndCases[] = {
    {"InANumberInterrupted", "12", interrupted, notUnderstood('?', 12, 0) + "12 ? 0 = 0\n"},
    {"InANumberNoByteYet", "12", noByteYet, notUnderstood('?', 12, 0) + "12 ? 0 = 0\n"},
    {"BeforeTheOperatorInterrupted", "12 ", interrupted,
     notUnderstood('?', 12, 0) + "12 ? 0 = 0\n"},
    {"BeforeTheSecondNoByteYet", "12 *", noByteYet,
     traces(productTrace, '*', 12, 0) + "12 * 0 = 0\n"},
    {"InThePauseInterrupted", "1 + 2 ", interrupted, traces(sumTrace, '+', 1, 2) + "1 + 2 = 3\n"},
    {"InThePauseNoByteYet", "1 + 2 ", noByteYet, traces(sumTrace, '+', 1, 2) + "1 + 2 = 3\n"},
    {"FirstReadInterrupted", "12 * 3", "inject=read:error=EINTR:when=1",
     traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n"},
};

INSTANTIATE_TEST_SUITE_P(ReadAgain, FaultThenEndUnderStrace, testing::ValuesIn(faultThenEndCases),
                         caseName<FaultThenEndCase>);

// Waiting for a byte on input that another process left non-blocking
// sleeps in poll(): during a second without input the program makes a
// handful of calls, not one after another.
TEST_F(UnderStrace, WaitingForInputDoesNotSpin)
{
    const TemporaryFile log;
    ChildProcess program(command({"-o", log.path(), "-e", "trace=read,poll,ppoll"}),
                         options({.nonBlockingInput = true}));
    ASSERT_TRUE(program.runningAfter(std::chrono::seconds(1)))
        << "ended before the expression came";
    program.write("12 * 3\n\n");
    EXPECT_EQ(program.waitForExit(exitTimeout), 0);
    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.output(), expectedOutput(traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n"));

    const std::size_t calls = straceLinesStartingWith("read(0, ", log.path()).size() +
        straceLinesStartingWith("poll(", log.path()).size() +
        straceLinesStartingWith("ppoll(", log.path()).size();
    EXPECT_LE(calls, 8U) << "reads and polls of the input";
}

// The bytes of each write() call on the descriptor fd, from a log of
// strace -xx, which writes every byte as \\xNN.
std::vector<std::string> writesTo(int fd, const std::string& straceLog)
{
    const std::string start = "write(" + std::to_string(fd) + ", \"";
    std::vector<std::string> writes;
    for (const std::string& line : straceLinesStartingWith(start, straceLog)) {
        const std::size_t end = line.find("\", ", start.size());
        std::string bytes;
        for (std::size_t i = start.size(); i + 4 <= end; i += 4)
            bytes += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
        writes.push_back(bytes);
    }
    return writes;
}

// Output leaves the process only where it is flushed: one write for the
// prompt, each trace line, the result line and the closing prompt, on a
// pipe and on a terminal alike.
// The longest lines a run writes, with the extreme operands, and a short
// one.
struct WritesCase {
    std::string name;
    std::string expression;
    std::vector<std::string> writes; // after the prompt, up to the closing prompt
};

void PrintTo(const WritesCase& c, std::ostream* os)
{
    *os << c.name;
}

class WritesUnderStrace : public UnderStrace, public testing::WithParamInterface<WritesCase> {};

TEST_P(WritesUnderStrace, OneWritePerFlushPointOnAPipeAndOnATerminal)
{
    const WritesCase& c = GetParam();
    std::vector<std::string> expected{std::string(promptText)};
    expected.insert(expected.end(), c.writes.begin(), c.writes.end());
    expected.emplace_back(closingPrompt);
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal ? "terminal" : "pipe");
        if (terminal && !pseudoTerminalUsable()) {
            failWhereRequired(noPseudoTerminal);
            GTEST_SKIP() << noPseudoTerminal << ": only the pipe is checked";
        }
        const TemporaryFile log;
        ChildProcess program(command({"-o", log.path(), "-e", "trace=write", "-xx", "-s", "4096"}),
                             options({.terminal = terminal}));
        program.write(c.expression + (terminal ? "\r\r" : "\n\n"));
        EXPECT_EQ(program.waitForExit(exitTimeout), 0);
        EXPECT_EQ(writesTo(1, log.path()), expected);
    }
}

constexpr std::int32_t lowest = -2147483647 - 1;

const WritesCase writesCases[] = {
    {"Product",
     "12 * 3",
     {traceLine(entryTrace, '*', 12, 3), traceLine(productTrace, '*', 12, 3), "12 * 3 = 36\n"}},
    {"LowestSquared",
     "-2147483648 * -2147483648",
     {traceLine(entryTrace, '*', lowest, lowest), traceLine(productTrace, '*', lowest, lowest),
      "-2147483648 * -2147483648 = 0\n"}},
    {"LowestMinusHighest",
     "-2147483648 - 2147483647",
     {traceLine(entryTrace, '-', lowest, 2147483647),
      traceLine(differenceTrace, '-', lowest, 2147483647), "-2147483648 - 2147483647 = 1\n"}},
    {"NotUnderstoodWithLowest",
     "-2147483648 ? -2147483648",
     {traceLine(entryTrace, '?', lowest, lowest),
      std::string(notUnderstoodText) + "-2147483648 ? -2147483648 = 0\n"}},
    {"LowestByZero",
     "-2147483648 / 0",
     {traceLine(entryTrace, '/', lowest, 0), traceLine(quotientTrace, '/', lowest, 0),
      std::string(divisionByZeroLine), "-2147483648 / 0 = 0\n"}},
};

INSTANTIATE_TEST_SUITE_P(Expressions, WritesUnderStrace, testing::ValuesIn(writesCases),
                         caseName<WritesCase>);

// Each message on standard error is one write, so that lines of processes
// sharing it are not torn apart: here both, a read and a write error.
TEST_F(UnderStrace, OneWritePerMessageOnStandardError)
{
    const TemporaryFile log;
    ChildProcess program(command({"-o", log.path(), "-e", "trace=write", "-xx", "-s", "4096"}),
                         options({.stdoutPath = "/dev/full", .stdinPath = "/"}));
    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.waitForExit(exitTimeout), 1);
    const std::vector<std::string> expected{std::string(readErrorLine),
                                            std::string(writeErrorLine)};
    EXPECT_EQ(writesTo(2, log.path()), expected);
}

// Writes that fail, made to fail by strace: the first write, the prompt's,
// fails with an error, or takes no byte (as some file systems say that
// they are full), or every write takes none. Standard output gets nothing
// after its first failed write, and the run still ends: the write error
// is reported where standard error takes it, with status 1.
struct WriteFaultCase {
    std::string name;
    std::string injection; // strace -e inject=... argument
    std::string error; // standard error
};

void PrintTo(const WriteFaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriteFaultUnderStrace : public UnderStrace,
                              public testing::WithParamInterface<WriteFaultCase> {};

TEST_P(WriteFaultUnderStrace, NothingMoreIsWrittenAndTheRunFails)
{
    const WriteFaultCase& c = GetParam();
    // A program that takes a write of no byte for progress writes on for
    // ever: the run is given a few seconds.
    constexpr auto deadline = std::chrono::seconds(5);
    ChildProcess program(command({"-o", "/dev/null", "-e", "trace=write", "-e", c.injection}),
                         options({}));
    program.write("12 * 3\n\n");
    program.closeInput();
    program.readToEnd(deadline);
    ASSERT_EQ(program.waitForExit(deadline), 1)
        << "a run that does not end within " << deadline.count() << " s has no status";
    EXPECT_EQ(program.output(), "");
    EXPECT_EQ(program.error(), c.error);
}

const WriteFaultCase writeFaultCases[] = {
    {"PromptFails", "inject=write:error=EIO:when=1", std::string(writeErrorLine)},
    {"PromptTakesNoByte", "inject=write:retval=0:when=1", std::string(writeErrorLine)},
    {"NoWriteTakesAByte", "inject=write:retval=0", ""},
};

INSTANTIATE_TEST_SUITE_P(Writes, WriteFaultUnderStrace, testing::ValuesIn(writeFaultCases),
                         caseName<WriteFaultCase>);

// A write that takes no byte is a write error, whatever an earlier call
// left in errno: here a read that found no byte yet (EAGAIN) comes before
// the write of the first trace line, which takes none. Standard output
// keeps the prompt alone.
TEST_F(UnderStrace, WriteOfNoByteAfterANoByteYetReadIsAWriteError)
{
    const TemporaryFile input(programLineEnds("12 * 3\n\n"));
    const TemporaryFile output;
    ChildProcess program(command({"-o", "/dev/null", "-P", input.path(), "-P", output.path(), "-e",
                                  "trace=read,write", "-e", "inject=read:error=EAGAIN:when=1", "-e",
                                  "inject=write:retval=0:when=2"}),
                         options({.stdoutPath = output.path(), .stdinPath = input.path()}));
    program.readToEnd(exitTimeout);
    const std::optional<int> status = program.waitForExit(exitTimeout);

    EXPECT_EQ(output.contents(), promptText);
    EXPECT_EQ(program.error(), writeErrorLine);
    EXPECT_EQ(status, 1);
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

} // namespace

#pragma once

// Runs a program as a child process with its standard input, output and
// error on pipes, for tests that talk to the built executable. The child
// runs without the LD_PRELOAD that the tests may have inherited.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ChildOptions {
    // NAME=value entries set in the child's environment.
    std::vector<std::string> environment{};
    // When not empty, the child's standard output is this file, opened for
    // writing, instead of a pipe.
    std::string stdoutPath{};
    // Runs the child on a new pseudo-terminal, as its controlling terminal
    // and its standard input, output and error, so that it sees what a
    // user's console gives it; write() types and output() is the screen.
    bool terminal = false;
    // When not empty, the child's standard input is this file, opened for
    // reading, instead of a pipe.
    std::string stdinPath{};
    // The child's end of the input pipe is non-blocking: with nothing
    // written, its reads fail with EAGAIN.
    bool nonBlockingInput = false;
    // The child's standard output or error pipe is non-blocking and already
    // full when it starts: its writes there fail with EAGAIN until the test
    // reads. The filler bytes come first in output() and error().
    bool fullOutput = false;
    bool fullError = false;
    // On a terminal: the terminal's open file, the child's standard input,
    // output and error, is non-blocking, as another program may leave it.
    bool nonBlockingTerminal = false;
    // On a terminal: its output is stopped when the child starts, as after
    // Ctrl-S; typing Ctrl-Q starts it again.
    bool stoppedTerminal = false;
    // The child starts with its standard input or output closed.
    bool closedInput = false;
    bool closedOutput = false;
};

// Whether a pseudo-terminal can be opened here: a build chroot may have no
// /dev/ptmx or /dev/pts. The tests on a terminal skip without one.
bool pseudoTerminalUsable();
constexpr std::string_view noPseudoTerminal =
    "no pseudo-terminal can be opened here (/dev/ptmx, /dev/pts)";

class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command,
                          const ChildOptions& options = {});
    // A child still running is killed.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Writes all of bytes to the child's standard input. A child that has
    // stopped reading makes the rest go nowhere.
    void write(std::string_view bytes);
    void closeInput();

    // Reads standard output until it holds at least length bytes, the child
    // closes it, or the timeout passes.
    void readOutput(std::size_t length, std::chrono::milliseconds timeout);
    // Reads standard output until it holds expected, or something else
    // than the start of it, the child closes it, or the timeout passes. A
    // wrong output ends the wait at once but for a short read of the rest,
    // so that a failure shows all the child wrote, not its first bytes.
    void readExpectedOutput(std::string_view expected, std::chrono::milliseconds timeout);
    // Reads standard output and error until the child closes both or the
    // timeout passes.
    void readToEnd(std::chrono::milliseconds timeout);
    const std::string& output() const { return output_; }
    const std::string& error() const { return error_; }

    // True when the child has not ended within the grace period.
    bool runningAfter(std::chrono::milliseconds grace);
    // The exit status, 128 + the signal number for a child killed by a
    // signal, or nothing when the child is still running after the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // The child's peak resident memory in KiB, and the processor time it
    // used, once it has ended.
    long peakResidentKiB() const { return peakResidentKiB_; }
    std::chrono::microseconds processorTime() const { return processorTime_; }
    // How many filler bytes fullOutput and fullError put before the child's output.
    std::size_t outputFiller() const { return outputFiller_; }
    std::size_t errorFiller() const { return errorFiller_; }
    // The file status flags (O_NONBLOCK, ...) of the child's descriptor fd,
    // while it runs, from /proc; nothing where they cannot be read.
    std::optional<int> statusFlags(int fd) const;

private:
    void startOnTerminal(char** argv, const ChildOptions& options);
    bool readAvailable(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    int input_ = -1;
    int outputPipe_ = -1;
    int errorPipe_ = -1;
    std::string output_;
    std::string error_;
    std::optional<int> status_;
    long peakResidentKiB_ = 0;
    std::chrono::microseconds processorTime_{0};
    std::size_t outputFiller_ = 0;
    std::size_t errorFiller_ = 0;
};

// The byte that fills a full output pipe.
constexpr char fillerByte = '#';

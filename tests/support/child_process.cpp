#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How long the rest of a wrong output is read once it differs: enough for
// a run that is still writing, short beside a test's timeouts.
constexpr auto restOfWrongOutput = std::chrono::milliseconds(500);

[[noreturn]] void throwSystemError(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

struct Pipe {
    int readEnd;
    int writeEnd;
};

Pipe makePipe()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throwSystemError("pipe2");
    return {fds[0], fds[1]};
}

void closeFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

int statusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    return 128 + WTERMSIG(waitStatus);
}

std::chrono::milliseconds remaining(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? left : std::chrono::milliseconds(0);
}

// In the child: its environment is the test's, without a preload library
// the test run inherited (a reproducibility builder runs the build under
// libfaketime, say), which would open files and allocate memory in the
// program that its tests count; then the entries the test sets.
void setChildEnvironment(const std::vector<std::string>& environment)
{
    unsetenv("LD_PRELOAD");
    for (const std::string& entry : environment)
        putenv(const_cast<char*>(entry.c_str()));
}

// Makes the pipe's write end non-blocking and writes filler to it until it
// takes no more; returns how many bytes that was.
std::size_t fillPipe(int writeEnd)
{
    if (fcntl(writeEnd, F_SETFL, O_NONBLOCK) != 0)
        throwSystemError("fcntl");
    const std::string filler(4096, fillerByte);
    std::size_t filled = 0;
    for (;;) {
        const ssize_t written = ::write(writeEnd, filler.data(), filler.size());
        if (written > 0) {
            filled += static_cast<std::size_t>(written);
        } else if (errno == EAGAIN) {
            // The last bytes: a pipe takes a write of up to PIPE_BUF bytes
            // whole or not at all.
            if (::write(writeEnd, filler.data(), 1) != 1)
                return filled;
            ++filled;
        } else if (errno != EINTR) {
            throwSystemError("write");
        }
    }
}

// Types Ctrl-S on the terminal and waits until its line discipline, which
// takes typed bytes in a worker of its own, has stopped the output: in
// packet mode, the terminal's side of the test reads that as a control
// packet.
void stopOutput(int terminal)
{
    int packetMode = 1;
    if (ioctl(terminal, TIOCPKT, &packetMode) != 0 || ::write(terminal, "\x13", 1) != 1)
        throwSystemError("stop the terminal's output");
    for (;;) {
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 30000) != 1)
            throwSystemError("wait for the terminal's output to stop");
        char packet[64];
        const ssize_t got = read(terminal, packet, sizeof packet);
        if (got > 0 && packet[0] != TIOCPKT_DATA && (packet[0] & TIOCPKT_STOP) != 0)
            break;
        if (got < 0 && errno != EINTR)
            throwSystemError("read");
    }
    packetMode = 0;
    if (ioctl(terminal, TIOCPKT, &packetMode) != 0)
        throwSystemError("ioctl");
}

} // namespace

bool pseudoTerminalUsable()
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return false;
    const char* userSide =
        grantpt(terminal) == 0 && unlockpt(terminal) == 0 ? ptsname(terminal) : nullptr;
    const bool usable = userSide != nullptr && access(userSide, R_OK | W_OK) == 0;
    close(terminal);
    return usable;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const ChildOptions& options)
{
    // A child that stops reading must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);

    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    if (options.terminal) {
        startOnTerminal(argv.data(), options);
        return;
    }

    const Pipe in = makePipe();
    const Pipe err = makePipe();
    Pipe out{-1, -1};
    if (options.stdoutPath.empty()) {
        out = makePipe();
    } else {
        out.writeEnd =
            open(options.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out.writeEnd < 0)
            throwSystemError("open");
    }

    int childInput = in.readEnd;
    if (!options.stdinPath.empty()) {
        childInput = open(options.stdinPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (childInput < 0)
            throwSystemError("open");
    }
    if (options.nonBlockingInput && fcntl(in.readEnd, F_SETFL, O_NONBLOCK) != 0)
        throwSystemError("fcntl");
    if (options.fullOutput)
        outputFiller_ = fillPipe(out.writeEnd);
    if (options.fullError)
        errorFiller_ = fillPipe(err.writeEnd);

    pid_ = fork();
    if (pid_ < 0)
        throwSystemError("fork");
    if (pid_ == 0) {
        // The child: ignored signals stay ignored across exec, so SIGPIPE
        // gets its default action back.
        signal(SIGPIPE, SIG_DFL);
        setChildEnvironment(options.environment);
        if (dup2(childInput, STDIN_FILENO) < 0 || dup2(out.writeEnd, STDOUT_FILENO) < 0 ||
            dup2(err.writeEnd, STDERR_FILENO) < 0)
            _exit(126);
        if (options.closedInput)
            close(STDIN_FILENO);
        if (options.closedOutput)
            close(STDOUT_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }

    input_ = in.writeEnd;
    outputPipe_ = out.readEnd;
    errorPipe_ = err.readEnd;
    if (childInput != in.readEnd)
        close(childInput);
    close(in.readEnd);
    close(out.writeEnd);
    close(err.writeEnd);
}

void ChildProcess::startOnTerminal(char** argv, const ChildOptions& options)
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
        throwSystemError("posix_openpt");
    const std::string userSide = ptsname(terminal);
    if (options.stoppedTerminal)
        stopOutput(terminal);

    pid_ = fork();
    if (pid_ < 0)
        throwSystemError("fork");
    if (pid_ == 0) {
        signal(SIGPIPE, SIG_DFL);
        setChildEnvironment(options.environment);
        // A new session's first terminal becomes its controlling terminal.
        if (setsid() < 0)
            _exit(126);
        const int console =
            open(userSide.c_str(), O_RDWR | (options.nonBlockingTerminal ? O_NONBLOCK : 0));
        if (console < 0 || dup2(console, STDIN_FILENO) < 0 || dup2(console, STDOUT_FILENO) < 0 ||
            dup2(console, STDERR_FILENO) < 0)
            _exit(126);
        execvp(argv[0], argv);
        _exit(127);
    }
    input_ = terminal;
    outputPipe_ = fcntl(terminal, F_DUPFD_CLOEXEC, 0);
    if (outputPipe_ < 0)
        throwSystemError("fcntl");
}

ChildProcess::~ChildProcess()
{
    closeFd(input_);
    closeFd(outputPipe_);
    closeFd(errorPipe_);
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void ChildProcess::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(input_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE)
                return;
            throwSystemError("write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ChildProcess::closeInput()
{
    closeFd(input_);
}

// Waits up to timeout for either pipe to have something, and takes it.
// Returns false when there is nothing more to read: both pipes are closed
// or the timeout passed.
bool ChildProcess::readAvailable(std::chrono::milliseconds timeout)
{
    pollfd fds[2] = {{outputPipe_, POLLIN, 0}, {errorPipe_, POLLIN, 0}};
    if (outputPipe_ < 0 && errorPipe_ < 0)
        return false;
    const int ready = poll(fds, 2, static_cast<int>(timeout.count()));
    if (ready < 0) {
        if (errno == EINTR)
            return true;
        throwSystemError("poll");
    }
    if (ready == 0)
        return false;

    int* const pipes[2] = {&outputPipe_, &errorPipe_};
    std::string* const texts[2] = {&output_, &error_};
    for (int i = 0; i < 2; ++i) {
        if (fds[i].revents == 0)
            continue;
        char buffer[65536];
        const ssize_t got = read(*pipes[i], buffer, sizeof buffer);
        if (got > 0)
            texts[i]->append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            closeFd(*pipes[i]);
    }
    return true;
}

void ChildProcess::readOutput(std::size_t length, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (output_.size() < length && outputPipe_ >= 0 && readAvailable(remaining(deadline))) {}
}

void ChildProcess::readExpectedOutput(std::string_view expected, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (output_.size() < expected.size() && expected.starts_with(output_) && outputPipe_ >= 0 &&
           readAvailable(remaining(deadline))) {}
    if (!expected.starts_with(output_)) {
        const auto restDeadline = Clock::now() + restOfWrongOutput;
        while (outputPipe_ >= 0 && readAvailable(remaining(restDeadline))) {}
    }
}

void ChildProcess::readToEnd(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (readAvailable(remaining(deadline))) {}
}

bool ChildProcess::runningAfter(std::chrono::milliseconds grace)
{
    return !waitForExit(grace).has_value();
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!status_) {
        int waitStatus = 0;
        rusage usage{};
        const pid_t done = wait4(pid_, &waitStatus, WNOHANG, &usage);
        if (done == pid_) {
            status_ = statusOf(waitStatus);
            peakResidentKiB_ = usage.ru_maxrss;
            using std::chrono::microseconds;
            using std::chrono::seconds;
            for (const timeval& spent : {usage.ru_utime, usage.ru_stime})
                processorTime_ += seconds(spent.tv_sec) + microseconds(spent.tv_usec);
        } else if (done < 0 && errno != EINTR)
            throwSystemError("wait4");
        else if (Clock::now() >= deadline)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

std::optional<int> ChildProcess::statusFlags(int fd) const
{
    std::ifstream info("/proc/" + std::to_string(pid_) + "/fdinfo/" + std::to_string(fd));
    std::string field;
    while (info >> field) {
        if (field == "flags:") {
            int flags = 0;
            if (info >> std::oct >> flags)
                return flags;
            break;
        }
    }
    return std::nullopt;
}

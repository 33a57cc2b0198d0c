#pragma once

// The program's standard streams replaced in-process, for tests and fuzz
// targets that call its functions directly: standard output captured with
// the points where it was flushed, standard input fed from bytes in memory.
// Standard output is the descriptor the program writes itself; standard
// input is C stdio's stdin, replaced through glibc's fopencookie() and its
// documented assignable stdin.

#include "console_output.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Sends descriptor 1 to a recorder for as long as it lives. The recorder is
// a socket that keeps each write() as one record, so each record is one
// flush point of the program.
class CapturedOutput {
public:
    CapturedOutput()
    {
        std::fflush(stdout); // what the test itself wrote goes where it belongs
        saved_ = dup(STDOUT_FILENO);
        if (saved_ < 0 || dup2(recorder().writer, STDOUT_FILENO) < 0)
            throw std::runtime_error("cannot capture standard output");
    }
    ~CapturedOutput() { finish(); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Ends the capture: what the program still holds, written but never
    // flushed, is added to text(), not to flushes(); descriptor 1 is
    // restored.
    void finish()
    {
        if (saved_ < 0)
            return;
        collect(true);
        flushOutput();
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
        collect(false);
    }

    // Everything written; call finish() first to include unflushed bytes.
    const std::string& text()
    {
        collect(true);
        return text_;
    }
    // What had been written at each flush that handed over new bytes.
    const std::vector<std::string>& flushes()
    {
        collect(true);
        return flushes_;
    }

private:
    static constexpr int recordRoom = 1 << 20;

    // The socket pair, made once for every capture of the process: a fuzz
    // target captures each of its inputs.
    struct Recorder {
        int reader = -1;
        int writer = -1;
    };
    static const Recorder& recorder()
    {
        static const Recorder pair = [] {
            std::array<int, 2> ends{};
            if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0)
                throw std::runtime_error("cannot capture standard output");
            // Room for every record of a run, none of them read until the end.
            const int room = recordRoom;
            setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
            return Recorder{ends[0], ends[1]};
        }();
        return pair;
    }

    // Takes the records written so far, each as a flush point or not.
    void collect(bool asFlushPoints)
    {
        // Larger than the program's output buffer, so no record is cut.
        std::array<char, std::size_t{64} << 10> record{};
        for (;;) {
            const ssize_t got = recv(recorder().reader, record.data(), record.size(), MSG_DONTWAIT);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return;
            text_.append(record.data(), static_cast<std::size_t>(got));
            if (asFlushPoints)
                flushes_.push_back(text_);
        }
    }

    int saved_ = -1;
    std::string text_;
    std::vector<std::string> flushes_;
};

// Feeds stdin from the given bytes for as long as it lives. With errorAt,
// reading fails (ferror) once that many bytes have been read, as a read
// error in the middle of the input.
class TypedInput {
public:
    explicit TypedInput(std::string_view bytes, std::optional<std::size_t> errorAt = std::nullopt)
        : bytes_(bytes),
          errorAt_(errorAt),
          saved_(stdin)
    {
        const cookie_io_functions_t source{&TypedInput::deliver, nullptr, nullptr, nullptr};
        stream_ = fopencookie(this, "r", source);
        if (stream_ == nullptr)
            throw std::runtime_error("cannot feed standard input");
        stdin = stream_;
    }
    ~TypedInput()
    {
        stdin = saved_;
        std::fclose(stream_);
    }
    TypedInput(const TypedInput&) = delete;
    TypedInput& operator=(const TypedInput&) = delete;

    std::FILE* stream() const { return stream_; }
    // How many bytes the C library has taken from the input so far.
    std::size_t delivered() const { return offset_; }

private:
    static ssize_t deliver(void* cookie, char* buffer, std::size_t size)
    {
        auto& self = *static_cast<TypedInput*>(cookie);
        std::size_t end = self.bytes_.size();
        if (self.errorAt_) {
            if (self.offset_ >= *self.errorAt_) {
                errno = EIO;
                return -1;
            }
            end = std::min(end, *self.errorAt_);
        }
        const std::size_t count = std::min(size, end - self.offset_);
        std::memcpy(buffer, self.bytes_.data() + self.offset_, count);
        self.offset_ += count;
        return static_cast<ssize_t>(count);
    }

    std::string bytes_;
    std::optional<std::size_t> errorAt_;
    std::size_t offset_ = 0;
    std::FILE* saved_;
    std::FILE* stream_ = nullptr;
};

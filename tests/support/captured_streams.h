#pragma once

// The program's standard streams replaced in-process, for tests and fuzz
// targets that call its functions directly: standard output captured with
// the points where it was flushed, standard input fed from bytes in memory.
// Both use glibc's fopencookie() and its documented assignable stdin and
// stdout.

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Sends stdout to a recorder for as long as it lives. The recorder's buffer
// is larger than any run's output, so the C library hands it bytes only
// when stdout is flushed: each hand-over is one flush point.
class CapturedOutput {
public:
    CapturedOutput() : saved_(stdout)
    {
        const cookie_io_functions_t recorder{nullptr, &CapturedOutput::record, nullptr, nullptr};
        stream_ = fopencookie(this, "w", recorder);
        if (stream_ == nullptr || std::setvbuf(stream_, nullptr, _IOFBF, bufferSize) != 0)
            throw std::runtime_error("cannot capture standard output");
        stdout = stream_;
    }
    ~CapturedOutput() { finish(); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Ends the capture: stdout is restored, and what was written but never
    // flushed is added to text(), not to flushes().
    void finish()
    {
        if (stream_ == nullptr)
            return;
        stdout = saved_;
        closing_ = true;
        std::fclose(stream_);
        stream_ = nullptr;
    }

    // Everything written; call finish() first to include unflushed bytes.
    const std::string& text() const { return text_; }
    // What had been written at each flush that handed over new bytes.
    const std::vector<std::string>& flushes() const { return flushes_; }

private:
    static constexpr std::size_t bufferSize = std::size_t{64} << 10;

    static ssize_t record(void* cookie, const char* bytes, std::size_t size)
    {
        auto& self = *static_cast<CapturedOutput*>(cookie);
        self.text_.append(bytes, size);
        if (!self.closing_)
            self.flushes_.push_back(self.text_);
        return static_cast<ssize_t>(size);
    }

    std::FILE* saved_;
    std::FILE* stream_ = nullptr;
    bool closing_ = false;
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

#include "console_output.h"

#ifdef _WIN32
#include <io.h>
#else
#include "descriptor_wait.h"

#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

#ifdef _WIN32

// Windows has no non-blocking console or pipe. Its C runtime turns each
// line end into CR LF on the way, as standard output is in text mode.
constexpr int outputFd = 1;

long writeSome(int fd, std::string_view bytes)
{
    return _write(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
}

bool waitToWriteAgain(int /*fd*/, int /*error*/)
{
    return false;
}

int closeFd(int fd)
{
    return _close(fd);
}

#else

constexpr int outputFd = STDOUT_FILENO;

long writeSome(int fd, std::string_view bytes)
{
    return write(fd, bytes.data(), bytes.size());
}

int closeFd(int fd)
{
    return close(fd);
}

#endif

// Larger than anything a run writes between two flush points, so that
// each flush point is one write.
constexpr std::size_t bufferSize = 4096;

struct PendingOutput {
    std::array<char, bufferSize> bytes{};
    std::size_t size = 0;
    bool failed = false;
};

PendingOutput& pending()
{
    static PendingOutput held;
    return held;
}

} // namespace

// The loops below step through their bytes by offset rather than with
// string_view::remove_prefix(), whose checks under _GLIBCXX_ASSERTIONS (a
// packager's flag) live in the C++ library: the program then needs the C
// library alone.
bool writeAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long written =
            writeSome(fd, std::string_view(bytes.data() + done, bytes.size() - done));
        // A write that takes no byte of a non-empty buffer will take none
        // the next time either: some file systems say so when they are
        // full. It is a write error, not progress.
        if (written > 0)
            done += static_cast<std::size_t>(written);
        else if (written == 0 || !waitToWriteAgain(fd, errno))
            return false;
    }
    return true;
}

void flushOutput()
{
    PendingOutput& out = pending();
    const std::string_view held(out.bytes.data(), out.size);
    out.size = 0;
    if (!out.failed && !writeAll(outputFd, held))
        out.failed = true;
}

void writeText(std::string_view text)
{
    PendingOutput& out = pending();
    std::size_t done = 0;
    while (done < text.size()) {
        if (out.size == out.bytes.size())
            flushOutput();
        const std::size_t taken = std::min(text.size() - done, out.bytes.size() - out.size);
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(done), taken,
                    out.bytes.begin() + static_cast<std::ptrdiff_t>(out.size));
        out.size += taken;
        done += taken;
    }
}

void writeByte(char byte)
{
    writeText(std::string_view(&byte, 1));
}

void writeNumber(std::int32_t value)
{
    // A sign and every digit of the longest value, -2147483648.
    std::array<char, std::numeric_limits<std::int32_t>::digits10 + 2> digits{};
    const std::to_chars_result formatted =
        std::to_chars(digits.data(), digits.data() + digits.size(), value);
    writeText(
        std::string_view(digits.data(), static_cast<std::size_t>(formatted.ptr - digits.data())));
}

bool closeOutput()
{
    flushOutput();
    const bool closed = closeFd(outputFd) == 0;
    return closed && !pending().failed;
}

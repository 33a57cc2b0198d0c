#include "console_input.h"

#ifndef _WIN32
#include "descriptor_wait.h"
#endif

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

#ifdef _WIN32

// The stream is read by this program's one thread alone, so each byte is
// taken without locking it. Windows calls the same thing by another name,
// and its console and pipes have no non-blocking state.
int nextByte(std::FILE* stream)
{
    return _getc_nolock(stream);
}

#else

// The stream is read by this program's one thread alone, so each byte is
// taken without locking it. A read that found no byte yet, or was
// interrupted, is no error: once waitToReadAgain() says so, the stream's
// error indicator is cleared and the byte read again.
int nextByte(std::FILE* stream)
{
    for (;;) {
        const int c = getc_unlocked(stream);
        if (c != EOF || std::ferror(stream) == 0 || !waitToReadAgain(fileno(stream), errno))
            return c;
        std::clearerr(stream);
    }
}

#endif

bool isWhiteSpace(int c)
{
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return true;
    default:
        return false;
    }
}

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

// Takes white space and returns the first byte after it, or EOF.
int skipWhiteSpace(std::FILE* stream)
{
    int c = nextByte(stream);
    while (isWhiteSpace(c))
        c = nextByte(stream);
    return c;
}

constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();

// The largest magnitude of a positive and of a negative 32-bit number.
constexpr std::uint64_t highestMagnitude = highest;
constexpr std::uint64_t lowestMagnitude = highestMagnitude + 1;

constexpr std::uint64_t decimalBase = 10;

// The pause discards at most this many bytes of the expression's line, its
// line end included, before it waits for one more.
constexpr int pauseDiscardLimit = 10;

} // namespace

void readNumber(ConsoleInput& input, std::int32_t& value)
{
    if (input.stopped_)
        return;
    int c = skipWhiteSpace(input.stream_);
    if (c == EOF) {
        input.stopped_ = true;
        return;
    }

    const bool negative = c == '-';
    if (c == '-' || c == '+')
        c = nextByte(input.stream_);
    const std::uint64_t limit = negative ? lowestMagnitude : highestMagnitude;

    // Once past the limit the magnitude stays past it: the remaining digits
    // are taken but no longer counted.
    bool anyDigit = false;
    std::uint64_t magnitude = 0;
    while (isDigit(c)) {
        anyDigit = true;
        if (magnitude <= limit)
            magnitude = magnitude * decimalBase + static_cast<std::uint64_t>(c - '0');
        c = nextByte(input.stream_);
    }
    // The byte after the number begins the next item; the end of the input
    // right after the digits still leaves the number read.
    if (c == EOF)
        input.stopped_ = true;
    else
        std::ungetc(c, input.stream_);

    if (!anyDigit) {
        value = 0;
        input.stopped_ = true;
    } else if (magnitude > limit) {
        value = negative ? lowest : highest;
        input.stopped_ = true;
    } else {
        // Negating in unsigned arithmetic, then converting back, also gives
        // the lowest number, whose magnitude no int32_t holds.
        const auto bits = static_cast<std::uint32_t>(magnitude);
        value = static_cast<std::int32_t>(negative ? 0U - bits : bits);
    }
}

void readOperator(ConsoleInput& input, char& op)
{
    if (input.stopped_)
        return;
    const int c = skipWhiteSpace(input.stream_);
    if (c == EOF)
        input.stopped_ = true;
    else
        op = static_cast<char>(c);
}

void pauseForEnter(ConsoleInput& input)
{
    if (input.stopped_)
        return;
    // Nothing is read after the pause, so it leaves stopped_ as it is.
    for (int taken = 0; taken < pauseDiscardLimit; ++taken) {
        const int c = nextByte(input.stream_);
        if (c == EOF)
            return;
        if (c == '\n')
            break;
    }
    nextByte(input.stream_);
}

#include "read_number.h"

#include <cstdint>
#include <ios>
#include <istream>
#include <limits>
#include <streambuf>
#include <string>

namespace {

using Traits = std::char_traits<char>;

bool isWhiteSpace(Traits::int_type c)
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

bool isDigit(Traits::int_type c)
{
    return c >= '0' && c <= '9';
}

bool isEnd(Traits::int_type c)
{
    return Traits::eq_int_type(c, Traits::eof());
}

constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();

// The largest magnitude of a positive and of a negative 32-bit number.
constexpr std::uint64_t highestMagnitude = highest;
constexpr std::uint64_t lowestMagnitude = highestMagnitude + 1;

constexpr std::uint64_t decimalBase = 10;

} // namespace

std::istream& readNumber(std::istream& in, std::int32_t& value)
{
    // Checks the state and flushes the tied output, as every formatted
    // input does; the white space is skipped below, in one plain loop.
    const std::istream::sentry ready(in, true);
    if (!ready)
        return in;

    std::ios::iostate state = std::ios::goodbit;
    try {
        std::streambuf& input = *in.rdbuf();
        Traits::int_type c = input.sgetc();
        while (isWhiteSpace(c))
            c = input.snextc();
        if (isEnd(c)) {
            in.setstate(std::ios::eofbit | std::ios::failbit);
            return in;
        }

        const bool negative = c == '-';
        if (c == '-' || c == '+')
            c = input.snextc();
        const std::uint64_t limit = negative ? lowestMagnitude : highestMagnitude;

        // Once past the limit the magnitude stays past it: the remaining
        // digits are taken but no longer counted.
        bool anyDigit = false;
        std::uint64_t magnitude = 0;
        while (isDigit(c)) {
            anyDigit = true;
            if (magnitude <= limit)
                magnitude = magnitude * decimalBase + static_cast<std::uint64_t>(c - '0');
            c = input.snextc();
        }
        if (isEnd(c))
            state |= std::ios::eofbit;

        if (!anyDigit) {
            value = 0;
            state |= std::ios::failbit;
        } else if (magnitude > limit) {
            value = negative ? lowest : highest;
            state |= std::ios::failbit;
        } else {
            // Negating in unsigned arithmetic, then converting back, also
            // gives the lowest number, whose magnitude no int32_t holds.
            const auto bits = static_cast<std::uint32_t>(magnitude);
            value = static_cast<std::int32_t>(negative ? 0U - bits : bits);
        }
    } catch (...) {
        // Formatted input turns any exception of the buffer into badbit.
        state |= std::ios::badbit;
    }
    in.setstate(state);
    return in;
}

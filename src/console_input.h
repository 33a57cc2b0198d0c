#pragma once

// The reading rules of the console run, on a C stdio stream read byte by
// byte. No number's digits are kept, so any number of leading zeros needs
// no memory.
//
// Once a number has failed or the input has ended, nothing more is read:
// the reader keeps that itself rather than relying on the C library's
// end-of-file indicator, which is not sticky everywhere. A read error is
// taken as the end of the input at that byte; ferror() on the stream tells
// the two apart afterwards. Input that has no byte yet, because another
// process left it non-blocking, is waited for, as is an interrupted read.

#include <cstdint>
#include <cstdio>

// The input of the console run: a stream, and whether the reading rules
// have stopped reading it. Only the reading functions below stop it.
class ConsoleInput {
public:
    explicit ConsoleInput(std::FILE* stream) : stream_(stream) {}

    // A number has failed or the input has ended: nothing more is read.
    [[nodiscard]] bool stopped() const { return stopped_; }

private:
    friend void readNumber(ConsoleInput& input, std::int32_t& value);
    friend void readOperator(ConsoleInput& input, char& op);
    friend void pauseForEnter(ConsoleInput& input);

    std::FILE* stream_;
    bool stopped_ = false;
};

// Skips white space (tab, line feed, vertical tab, form feed, carriage
// return, blank), then reads an optional sign and decimal digits up to the
// first byte that is not a digit, which stays unread.
// - No digit: value is 0 and the input stops; a sign before the offending
//   byte is taken.
// - Out of the 32-bit range: all digits are taken, value is the nearest
//   limit and the input stops.
// - The input ends before the number: value is left as it is.
void readNumber(ConsoleInput& input, std::int32_t& value);

// Skips white space, then takes the next byte, whatever it is, as op. The
// input ending first leaves op as it is.
void readOperator(ConsoleInput& input, char& op);

// The pause: discards the rest of the line, at most pauseDiscardLimit
// bytes (console_input.cpp) with its line end, then takes one more byte,
// waiting for it. Reads nothing once the input has stopped.
void pauseForEnter(ConsoleInput& input);

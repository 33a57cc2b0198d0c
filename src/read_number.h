#pragma once

#include <cstdint>
#include <istream>

// Reads one number from in, as formatted input of a 32-bit integer reads it
// in the classic locale, but without keeping its digits, so that any number
// of leading zeros needs no memory:
// - white space (tab, line feed, vertical tab, form feed, carriage return,
//   blank) is skipped first;
// - then an optional sign and decimal digits, up to the first character
//   that is not a digit, which stays unread;
// - no digit: value is 0 and failbit is set; out of the 32-bit range: value
//   is the nearest limit and failbit is set; the input ending sets eofbit;
// - a stream that is not good is left as it is, with failbit set.
// An exception from the stream buffer, which is how some standard libraries
// report a read error, sets badbit, as in any formatted input.
std::istream& readNumber(std::istream& in, std::int32_t& value);

#pragma once

// The console run's output. The program keeps its output bytes itself and
// hands them to standard output only at flushOutput(), with write() calls of
// its own rather than through C stdio: a write that would block, on output
// another process left non-blocking, is waited for and goes on where it
// stopped, so nothing is lost or written twice.

#include <cstdint>
#include <string_view>

void writeText(std::string_view text);
void writeByte(char byte);
// Plain decimal, a leading '-' for negative values, whatever the locale.
void writeNumber(std::int32_t value);
// Writes out what is held. After a write error nothing more is written.
void flushOutput();
// Flushes, then closes standard output, which reports errors that only
// surface then, such as on a network file system. False when a write or
// the close has failed.
bool closeOutput();

// Writes all of bytes to descriptor fd, waiting where it cannot take them
// yet; false on a write error.
bool writeAll(int fd, std::string_view bytes);

#pragma once

// Writing to standard output through C stdio. Standard output is fully
// buffered (see setUpConsoleStreams), so what these write leaves the
// process only at the next flushOutput().

#include <cstdint>
#include <string_view>

void writeText(std::string_view text);
void writeByte(char byte);
// Plain decimal, a leading '-' for negative values, whatever the locale.
void writeNumber(std::int32_t value);
void flushOutput();

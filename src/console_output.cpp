#include "console_output.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

void writeText(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void writeByte(char byte)
{
    std::fwrite(&byte, 1, 1, stdout);
}

void writeNumber(std::int32_t value)
{
    // A sign and every digit of the longest value, -2147483648.
    std::array<char, std::numeric_limits<std::int32_t>::digits10 + 2> digits{};
    const std::to_chars_result formatted =
        std::to_chars(digits.data(), digits.data() + digits.size(), value);
    std::fwrite(digits.data(), 1, static_cast<std::size_t>(formatted.ptr - digits.data()), stdout);
}

void flushOutput()
{
    std::fflush(stdout);
}

#pragma once

// The reading rules written a second way, for the tests and fuzz targets
// to check the program's reader against: the byte classes, and the three
// items of a whole input read with the digits kept and compared as text.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace reference {

inline constexpr std::string_view whiteSpace = " \t\n\v\f\r";

inline bool isWhiteSpace(char c)
{
    return whiteSpace.find(c) != std::string_view::npos;
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The items, with the values the program gives items that are not read.
struct Items {
    std::int32_t wert1 = 0;
    char op = '?';
    std::int32_t wert2 = 0;
};

// The items as the reading rules give them for the whole input.
inline Items itemsOf(std::string_view input)
{
    Items items;
    bool stopped = false;
    const auto skipWhiteSpace = [&] {
        while (!input.empty() && isWhiteSpace(input.front()))
            input.remove_prefix(1);
        stopped = stopped || input.empty();
        return !stopped;
    };
    const auto readNumber = [&](std::int32_t& value) {
        if (stopped || !skipWhiteSpace())
            return;
        const bool negative = input.front() == '-';
        if (input.front() == '-' || input.front() == '+')
            input.remove_prefix(1);
        std::size_t length = 0;
        while (length < input.size() && isDigit(input[length]))
            ++length;
        std::string_view digits = input.substr(0, length);
        input.remove_prefix(length);
        stopped = input.empty();
        if (digits.empty()) {
            value = 0;
            stopped = true;
            return;
        }
        while (digits.size() > 1 && digits.front() == '0')
            digits.remove_prefix(1);
        const std::string_view limit = negative ? "2147483648" : "2147483647";
        if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit)) {
            value = negative ? std::numeric_limits<std::int32_t>::min()
                             : std::numeric_limits<std::int32_t>::max();
            stopped = true;
            return;
        }
        const std::int64_t magnitude = std::stoll(std::string(digits));
        value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    };

    readNumber(items.wert1);
    if (!stopped && skipWhiteSpace()) {
        items.op = input.front();
        input.remove_prefix(1);
    }
    readNumber(items.wert2);
    return items;
}

} // namespace reference

// Fuzzes the whole console run: the bytes are standard input, through
// reading, evaluation, result line and pause. The items are read from the
// input here too, by a reader written another way (the digits kept and
// compared as text), and the whole output must be the prompt, the
// reference evaluation of those items, their result line and the closing
// prompt.

#include "captured_streams.h"
#include "console_dialogue.h"
#include "reference.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace {

struct Items {
    std::int32_t wert1 = 0;
    char op = '?';
    std::int32_t wert2 = 0;
};

bool isWhiteSpace(char c)
{
    return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The items as the reading rules give them, with the values the program
// gives items that are not read.
Items itemsOf(std::string_view input)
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string output;
    bool readFailed = false;
    {
        const TypedInput typed(input);
        CapturedOutput captured;
        runConsoleDialogue();
        captured.finish();
        output = captured.text();
        readFailed = std::ferror(stdin) != 0;
    }
    if (readFailed)
        violated("a read error on input in memory");

    const Items items = itemsOf(input);
    const ReferenceEvaluation expected = referenceEvaluation(items.op, items.wert1, items.wert2);
    if (output !=
        std::string(promptText) + expected.output +
            resultLine(items.wert1, items.op, items.wert2, expected.result) +
            std::string(closingPrompt))
        violated("output differs from the reference run of the items read from the input");
    return 0;
}

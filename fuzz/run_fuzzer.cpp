// Fuzzes the whole console run: the bytes are standard input, through
// reading, evaluation, result line and pause. For every input the output
// must start with the prompt and end with the closing prompt, and what
// stands between them must be the evaluation of the operands it shows, in
// the number format and in the 32-bit range, with the 32-bit result.

#include "console_dialogue.h"
#include "reference.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Takes a number in the output's format from the front of text: an
// optional minus, then 0 or digits without a leading zero, never -0, in
// the 32-bit range.
std::optional<std::int32_t> takeNumber(std::string_view& text)
{
    std::size_t length = text.starts_with('-') ? 1 : 0;
    const std::size_t firstDigit = length;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9')
        ++length;
    const std::string_view digits = text.substr(firstDigit, length - firstDigit);
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0') ||
        text.substr(0, length) == "-0")
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + length, value);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    text.remove_prefix(length);
    return static_cast<std::int32_t>(value);
}

bool takeText(std::string_view& text, std::string_view expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

void checkRun(std::string_view output)
{
    if (!takeText(output, promptText))
        violated("output does not start with the prompt");
    if (!output.ends_with(closingPrompt))
        violated("output does not end with the closing prompt");
    output.remove_suffix(closingPrompt.size());

    // The entry trace line shows the operator and the operands as read.
    std::string_view trace = output;
    if (!takeText(trace, "In Zeile 54: '") || trace.empty())
        violated("no entry trace line");
    const char op = trace.front();
    trace.remove_prefix(1);
    std::optional<std::int32_t> wert1;
    std::optional<std::int32_t> wert2;
    if (!takeText(trace, "' operand 1 = ") || !(wert1 = takeNumber(trace)) ||
        !takeText(trace, " and operand 2 = ") || !(wert2 = takeNumber(trace)) ||
        !takeText(trace, "\n"))
        violated("entry trace line not in the format");

    const ReferenceEvaluation expected = referenceEvaluation(op, *wert1, *wert2);
    const std::string resultLine = std::to_string(*wert1) + ' ' + op + ' ' +
        std::to_string(*wert2) + " = " + std::to_string(expected.result) + "\n";
    if (output != expected.output + resultLine)
        violated("evaluation or result line differs from the reference");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream output;
    std::streambuf* const savedInput = std::cin.rdbuf(input.rdbuf());
    std::streambuf* const savedOutput = std::cout.rdbuf(output.rdbuf());
    std::cin.clear();
    std::cout.clear();

    runConsoleDialogue();
    const bool streamsFine = !std::cin.bad() && std::cout.good();

    std::cin.rdbuf(savedInput);
    std::cout.rdbuf(savedOutput);
    if (!streamsFine)
        violated("a read or write error on string streams");
    checkRun(output.str());
    return 0;
}

#pragma once

// What the program must write for an evaluation, worked out independently
// of the program's own code: 64-bit arithmetic, then wrapped to 32 bits.

#include "expected_output.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

// A finding. Uncaught, as under libFuzzer, it aborts the run, which the
// fuzzer reports with its input; the replay in the ordinary suite catches
// it and names the input itself.
struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void violated(std::string_view what)
{
    throw Violation(std::string(what));
}

// The input in C escapes, so that a reader can type it again.
inline std::string escaped(std::string_view input)
{
    std::string text;
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n')
            text += "\\n";
        else if (byte == '\\' || byte == '"')
            text += std::string("\\") + c;
        else if (byte < 0x20 || byte >= 0x7F) {
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
            text += hex.data();
        } else
            text += c;
    }
    return text;
}

// A finding where the program's output differs from the reference's: both
// are shown, so that a wrong reference is told from a wrong program.
[[noreturn]] inline void violatedOutput(std::string_view what, std::string_view written,
                                        std::string_view reference)
{
    violated(std::string(what) + ": the program wrote \"" + escaped(written) +
             "\", the reference \"" + escaped(reference) + "\"");
}

inline std::int32_t wrapped(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

struct ReferenceEvaluation {
    std::string output; // what calculator() writes
    std::int32_t result;
};

inline ReferenceEvaluation referenceEvaluation(char op, std::int32_t a, std::int32_t b)
{
    const std::int64_t x = a;
    const std::int64_t y = b;
    std::string output = traceLine(entryTrace, op, a, b);
    const auto traced = [&](int traceNumber, std::int64_t value) {
        return ReferenceEvaluation{output + traceLine(traceNumber, op, a, b), wrapped(value)};
    };
    const auto divided = [&](int traceNumber, bool quotient) {
        if (y == 0)
            return ReferenceEvaluation{
                output + traceLine(traceNumber, op, a, b) + std::string(divisionByZeroLine), 0};
        return traced(traceNumber, quotient ? x / y : x % y);
    };
    switch (op) {
    case '+':
        return traced(sumTrace, x + y);
    case '-':
        return traced(differenceTrace, x - y);
    case '*':
    case 'x':
    case 'X':
        return traced(productTrace, x * y);
    case '/':
        return divided(quotientTrace, true);
    case '%':
        return divided(remainderTrace, false);
    default:
        return {output + std::string(notUnderstoodText), 0};
    }
}

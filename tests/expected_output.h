#pragma once

// The program's texts, as the tests expect them byte for byte.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view promptText = "Geben Sie 'wert1 op wert2'\n"
                                               "ein, mit op gleich +, -, *, / oder %:\n";

// The u umlaut is the single byte 0xFC.
inline constexpr std::string_view closingPrompt = "Eingabetaste f\xFC"
                                                  "r Weiter...\n";

inline std::string traceLine(int traceNumber, char op, std::int32_t operand1, std::int32_t operand2)
{
    return "In Zeile " + std::to_string(traceNumber) + ": '" + op +
        "' operand 1 = " + std::to_string(operand1) +
        " and operand 2 = " + std::to_string(operand2) + "\n";
}

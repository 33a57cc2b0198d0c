#pragma once

// The program's texts, as the tests and fuzz targets expect them byte for
// byte, with "\n" for every line end.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view promptText = "Geben Sie 'wert1 op wert2'\n"
                                               "ein, mit op gleich +, -, *, / oder %:\n";

// The u umlaut is the single byte 0xFC.
inline constexpr std::string_view closingPrompt = "Eingabetaste f\xFC"
                                                  "r Weiter...\n";

// Written for an operator outside the table, with no line end: the result
// line follows it directly.
inline constexpr std::string_view notUnderstoodText = " wurde nicht verstanden";
inline constexpr std::string_view divisionByZeroLine = "Division durch Null\n";

// On standard error.
inline constexpr std::string_view readErrorLine =
    "calculator: Eingabe konnte nicht gelesen werden\n";
inline constexpr std::string_view writeErrorLine =
    "calculator: Ausgabe konnte nicht geschrieben werden\n";

// How many bytes of the expression's line, its line end included, the
// pause discards at most before it waits for one more.
inline constexpr int pauseDiscardLimit = 10;

// The trace numbers of the evaluation's trace points.
inline constexpr int entryTrace = 54;
inline constexpr int sumTrace = 59;
inline constexpr int differenceTrace = 62;
inline constexpr int productTrace = 68;
inline constexpr int quotientTrace = 72;
inline constexpr int remainderTrace = 76;

inline std::string traceLine(int traceNumber, char op, std::int32_t operand1, std::int32_t operand2)
{
    return "In Zeile " + std::to_string(traceNumber) + ": '" + op +
        "' operand 1 = " + std::to_string(operand1) +
        " and operand 2 = " + std::to_string(operand2) + "\n";
}

// The entry trace line and the trace line of an operator of the table.
inline std::string traces(int traceNumber, char op, std::int32_t wert1, std::int32_t wert2)
{
    return traceLine(entryTrace, op, wert1, wert2) + traceLine(traceNumber, op, wert1, wert2);
}

// The entry trace line and the message for a byte outside the table.
inline std::string notUnderstood(char op, std::int32_t wert1, std::int32_t wert2)
{
    return traceLine(entryTrace, op, wert1, wert2) + std::string(notUnderstoodText);
}

// What stands between the prompt and the closing prompt when no item was
// read: the evaluation of 0 ? 0.
inline std::string nothingRead()
{
    return notUnderstood('?', 0, 0) + "0 ? 0 = 0\n";
}

inline std::string resultLine(std::int32_t wert1, char op, std::int32_t wert2, std::int32_t result)
{
    return std::to_string(wert1) + ' ' + op + ' ' + std::to_string(wert2) + " = " +
        std::to_string(result) + "\n";
}

// The text with every line end written as CR LF, as on Windows and on a
// terminal's screen.
inline std::string withCrLf(std::string_view text)
{
    std::string converted;
    for (const char c : text) {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
}

// ISO 8859-1 text in UTF-8, as the docs show the program's bytes: the
// closing prompt's 0xFC as "ü".
inline std::string inUtf8(std::string_view latin1)
{
    std::string utf8;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

#include "calculator.h"

#include "console_output.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

constexpr std::int32_t entryTraceNumber = 54;
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();

// Sum, difference and product wrap around modulo 2^32. Unsigned arithmetic
// is defined to do so, and converting the unsigned result back yields the
// two's-complement value, so no signed overflow ever happens.
std::uint32_t bitsOf(std::int32_t value)
{
    return static_cast<std::uint32_t>(value);
}

std::int32_t fromBits(std::uint32_t bits)
{
    return static_cast<std::int32_t>(bits);
}

std::int32_t sum(std::int32_t a, std::int32_t b)
{
    return fromBits(bitsOf(a) + bitsOf(b));
}

std::int32_t difference(std::int32_t a, std::int32_t b)
{
    return fromBits(bitsOf(a) - bitsOf(b));
}

std::int32_t product(std::int32_t a, std::int32_t b)
{
    return fromBits(bitsOf(a) * bitsOf(b));
}

// Division by zero has no result; the user is told so and gets 0, rather
// than the process being killed by the processor's trap.
std::int32_t reportDivisionByZero()
{
    writeText("Division durch Null\n");
    flushOutput();
    return 0;
}

// Truncates toward zero. The one quotient outside the 32-bit range,
// lowest / -1 = 2^31, wraps around to lowest like the other operations.
std::int32_t quotient(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        return reportDivisionByZero();
    if (a == lowest && b == -1)
        return lowest;
    return a / b;
}

// Takes the sign of a, so that a == quotient(a, b) * b + remainder(a, b).
// Every remainder by -1 is 0; computing lowest % -1 directly would trap.
std::int32_t remainder(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        return reportDivisionByZero();
    if (b == -1)
        return 0;
    return a % b;
}

struct OperatorRow {
    std::string_view bytes; // every operator byte this row matches
    std::int32_t traceNumber;
    std::int32_t (*operation)(std::int32_t, std::int32_t);
};

// One row a line, as a table reads.
// clang-format off
constexpr std::array operatorTable{
    OperatorRow{.bytes = "+", .traceNumber = 59, .operation = sum},
    OperatorRow{.bytes = "-", .traceNumber = 62, .operation = difference},
    OperatorRow{.bytes = "*Xx", .traceNumber = 68, .operation = product},
    OperatorRow{.bytes = "/", .traceNumber = 72, .operation = quotient},
    OperatorRow{.bytes = "%", .traceNumber = 76, .operation = remainder},
};
// clang-format on

} // namespace

void printErr(std::int32_t traceNumber, char op, std::int32_t operand1, std::int32_t operand2)
{
    writeText("In Zeile ");
    writeNumber(traceNumber);
    writeText(": '");
    writeByte(op);
    writeText("' operand 1 = ");
    writeNumber(operand1);
    writeText(" and operand 2 = ");
    writeNumber(operand2);
    writeText("\n");
    flushOutput();
}

std::int32_t calculator(char op, std::int32_t wert1, std::int32_t wert2)
{
    printErr(entryTraceNumber, op, wert1, wert2);
    for (const OperatorRow& row : operatorTable) {
        if (std::find(row.bytes.begin(), row.bytes.end(), op) != row.bytes.end()) {
            printErr(row.traceNumber, op, wert1, wert2);
            return row.operation(wert1, wert2);
        }
    }
    // No line end and no flush: the message leaves with the result line.
    writeText(" wurde nicht verstanden");
    return 0;
}

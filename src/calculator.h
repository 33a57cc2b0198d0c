#pragma once

#include <cstdint>

// Writes one trace line to standard output and flushes it:
//   In Zeile <traceNumber>: '<op>' operand 1 = <operand1> and operand 2 = <operand2>
// The operator byte is written unchanged, whatever its value.
void printErr(std::int32_t traceNumber, char op, std::int32_t operand1, std::int32_t operand2);

// Evaluates "wert1 op wert2" in 32-bit two's-complement arithmetic and
// returns the result. Writes the entry trace line, then the trace line of the
// matching operator; for a byte outside the operator table it writes
// " wurde nicht verstanden" (no line end) and returns 0. Division and
// remainder by zero write "Division durch Null" and return 0.
std::int32_t calculator(char op, std::int32_t wert1, std::int32_t wert2);

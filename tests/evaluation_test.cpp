// calculator() and printErr() called directly, with standard output
// captured: each case compares the whole output, byte for byte, and the
// returned result.

#include "calculator.h"
#include "captured_streams.h"
#include "case_name.h"
#include "expected_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The two ends of the 32-bit range, used for results that cross or just touch a limit. The range
// has one more negative value than positive ones, so `lowest` cannot be negated: -2147483648 has
// no counterpart 2147483648.
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

TEST(PrintErr, WritesTheLineExactly)
{
    struct Case {
        std::int32_t traceNumber;
        char op;
        std::int32_t operand1;
        std::int32_t operand2;
        std::string line;
    };
    // The '\xFC' row needs the byte to come out unchanged, not converted to another encoding. The
    // last row has a NUL inside its text and so needs the `s` suffix: built from a plain literal,
    // the std::string would end at the NUL and the expected line would be cut short after the
    // opening quote.
    const Case cases[] = {
        {68, 'x', 12, 3, "In Zeile 68: 'x' operand 1 = 12 and operand 2 = 3\n"},
        {54, '-', -5, -8, "In Zeile 54: '-' operand 1 = -5 and operand 2 = -8\n"},
        {76, '%', lowest, highest,
         "In Zeile 76: '%' operand 1 = -2147483648 and operand 2 = 2147483647\n"},
        {0, '\xFC', 0, -1, "In Zeile 0: '\xFC' operand 1 = 0 and operand 2 = -1\n"},
        {-7, '\0', 100, 1000000, "In Zeile -7: '\0' operand 1 = 100 and operand 2 = 1000000\n"s},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that no row sees the output of the one before.
        CapturedOutput out;
        printErr(c.traceNumber, c.op, c.operand1, c.operand2);
        out.finish();
        EXPECT_EQ(out.text(), c.line);
    }
}

TEST(PrintErr, FlushesTheWholeLineBeforeReturning)
{
    CapturedOutput out;
    printErr(entryTrace, '+', 1, 2);
    // Ended before the check, whose failure message goes to standard output.
    out.finish();
    // The number is a literal here, so this test also fixes `entryTrace` at 54. A single entry
    // with the whole line means exactly one flush: one made halfway through the line would add an
    // entry, and a missing one would leave the list empty.
    const std::vector<std::string> expected{"In Zeile 54: '+' operand 1 = 1 and operand 2 = 2\n"};
    EXPECT_EQ(out.flushes(), expected);
}

// One call of calculator() and all it should do. The expected output and the expected flushes are
// both worked out from these fields, so a new row needs no code of its own.
struct Evaluation {
    std::string name;
    char op;
    std::int32_t wert1;
    std::int32_t wert2;
    std::optional<int> traceNumber; // none: the operator is not in the table
    std::int32_t result;
    // Its last byte matters too: text ending in a line end is expected to be flushed, other text
    // is not.
    std::string afterTraces = ""; // what follows the trace lines
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Evaluation`. Without it, a failing case would be shown as a dump of the object's bytes.
void PrintTo(const Evaluation& e, std::ostream* os)
{
    *os << e.name;
}

// Each table below runs through the one TEST_P of this fixture, but only by way of its
// INSTANTIATE_TEST_SUITE_P: an array without one is never run.
class CalculatorTable : public testing::TestWithParam<Evaluation> {};

// The trace lines' exact bytes are pinned down by the PrintErr tests above.
// Every line calculator() writes is flushed as soon as it is complete: each
// trace line, so that it is out before the arithmetic that follows it, and
// the division-by-zero line. The not-understood message has no line end and
// is left to the caller's next flush.
TEST_P(CalculatorTable, WritesTracesAndReturnsResult)
{
    const Evaluation& e = GetParam();
    std::string expected = traceLine(entryTrace, e.op, e.wert1, e.wert2);
    // Each entry is all the output up to that flush, not just what the flush added. For 3 + 4 the
    // list is the entry line, then the entry line and the sum line together. The entries are
    // copies, so extending `expected` later leaves them as they are.
    std::vector<std::string> expectedFlushes{expected};
    // Asks whether there is a number, not whether it is nonzero. Without one, the entry trace is
    // the only trace line expected.
    if (e.traceNumber) {
        expected += traceLine(*e.traceNumber, e.op, e.wert1, e.wert2);
        expectedFlushes.push_back(expected);
    }
    expected += e.afterTraces;
    if (e.afterTraces.ends_with('\n'))
        expectedFlushes.push_back(expected);

    CapturedOutput out;
    const std::int32_t result = calculator(e.op, e.wert1, e.wert2);
    out.finish();
    EXPECT_EQ(result, e.result);
    EXPECT_EQ(out.text(), expected);
    EXPECT_EQ(out.flushes(), expectedFlushes);
}

const Evaluation operatorCases[] = {
    {"SumOfThreeAndFour", '+', 3, 4, sumTrace, 7},
    {"DifferenceOfSevenAndNine", '-', 7, 9, differenceTrace, -2},
    {"ProductWithStar", '*', 12, 3, productTrace, 36},
    {"ProductWithLowerX", 'x', 6, 7, productTrace, 42},
    {"ProductWithUpperX", 'X', 6, 7, productTrace, 42},
    {"Quotient", '/', 12, 3, quotientTrace, 4},
    {"Remainder", '%', 12, 5, remainderTrace, 2},
    {"ProductOfNegativeAndPositive", '*', -6, 7, productTrace, -42},
    {"DifferenceOfTwoNegatives", '-', -5, -8, differenceTrace, 3},
};
INSTANTIATE_TEST_SUITE_P(Operators, CalculatorTable, testing::ValuesIn(operatorCases),
                         caseName<Evaluation>);

// Results are taken modulo 2^32 into the signed range: 65537 * 65535 is 2^32 - 1, which gives -1,
// and `highest` + `highest` is 2^32 - 2, which gives -2. Signed overflow is undefined in C++, so
// plain 32-bit signed arithmetic cannot be relied on for these. UpperXToLowest is the exception:
// -65536 * 32768 is exactly `lowest` and still fits.
const Evaluation wrapAroundCases[] = {
    {"HighestPlusOne", '+', highest, 1, sumTrace, lowest},
    {"LowestPlusMinusOne", '+', lowest, -1, sumTrace, highest},
    {"HighestPlusHighest", '+', highest, highest, sumTrace, -2},
    {"LowestMinusOne", '-', lowest, 1, differenceTrace, highest},
    {"HighestMinusMinusOne", '-', highest, -1, differenceTrace, lowest},
    {"ZeroMinusLowest", '-', 0, lowest, differenceTrace, lowest},
    {"SixtyFiveThousandSquared", '*', 65536, 65536, productTrace, 0},
    {"HighestTimesTwo", '*', highest, 2, productTrace, -2},
    {"LowestTimesMinusOne", '*', lowest, -1, productTrace, lowest},
    {"LowerXJustBelowTwoToThe32", 'x', 65537, 65535, productTrace, -1},
    {"UpperXToLowest", 'X', -65536, 32768, productTrace, lowest},
    {"LowestSquared", '*', lowest, lowest, productTrace, 0},
};
INSTANTIATE_TEST_SUITE_P(WrapAround, CalculatorTable, testing::ValuesIn(wrapAroundCases),
                         caseName<Evaluation>);

// The quotient drops its fraction and the remainder takes the sign of the left operand: -7 / 2 is
// -3 with remainder -1, as -3 * 2 - 1 is -7. `lowest` by -1 is the special pair: the true quotient
// 2147483648 does not fit, and C++ leaves both `/` and `%` undefined for it, yet `lowest` and 0
// are expected.
const Evaluation divisionCases[] = {
    {"NegativeByPositive", '/', -7, 2, quotientTrace, -3},
    {"PositiveByNegative", '/', 7, -2, quotientTrace, -3},
    {"NegativeByNegative", '/', -7, -2, quotientTrace, 3},
    {"ZeroByFive", '/', 0, 5, quotientTrace, 0},
    {"OneByTwo", '/', 1, 2, quotientTrace, 0},
    {"LowestByOne", '/', lowest, 1, quotientTrace, lowest},
    {"LowestByHighest", '/', lowest, highest, quotientTrace, -1},
    {"LowestByMinusOneWraps", '/', lowest, -1, quotientTrace, lowest},
    {"RemainderNegativeByPositive", '%', -7, 2, remainderTrace, -1},
    {"RemainderPositiveByNegative", '%', 7, -2, remainderTrace, 1},
    {"RemainderNegativeByNegative", '%', -7, -2, remainderTrace, -1},
    {"RemainderLowestByThree", '%', lowest, 3, remainderTrace, -2},
    {"RemainderLowestByMinusOne", '%', lowest, -1, remainderTrace, 0},
    {"RemainderByMinusOne", '%', 5, -1, remainderTrace, 0},
    {"QuotientByMinusOne", '/', 5, -1, quotientTrace, -5},
    {"QuotientOfHighestByMinusOne", '/', highest, -1, quotientTrace, -highest},
    {"RemainderOfHighestByMinusOne", '%', highest, -1, remainderTrace, 0},
    {"RemainderHighestByLowest", '%', highest, lowest, remainderTrace, highest},
};
INSTANTIATE_TEST_SUITE_P(DivisionTruncatesTowardZero, CalculatorTable,
                         testing::ValuesIn(divisionCases), caseName<Evaluation>);

// Both trace lines still come before the message, and the result is 0 for quotient and remainder
// alike, even for 0 % 0.
const Evaluation divisionByZeroCases[] = {
    {"QuotientOfSeven", '/', 7, 0, quotientTrace, 0, std::string(divisionByZeroLine)},
    {"QuotientOfLowest", '/', lowest, 0, quotientTrace, 0, std::string(divisionByZeroLine)},
    {"RemainderOfSeven", '%', 7, 0, remainderTrace, 0, std::string(divisionByZeroLine)},
    {"RemainderOfZero", '%', 0, 0, remainderTrace, 0, std::string(divisionByZeroLine)},
};
INSTANTIATE_TEST_SUITE_P(DivisionByZero, CalculatorTable, testing::ValuesIn(divisionByZeroCases),
                         caseName<Evaluation>);

// The entry trace shows the operator byte as it is, even NUL or a line end. In the LineEnd row the
// '\n' stands in the middle of the trace text, and still only one flush is expected, after the
// complete line.
const Evaluation notUnderstoodCases[] = {
    {"QuestionMark", '?', 3, 4, std::nullopt, 0, std::string(notUnderstoodText)},
    {"ByteFC", '\xFC', 3, 4, std::nullopt, 0, std::string(notUnderstoodText)},
    {"Blank", ' ', 3, 4, std::nullopt, 0, std::string(notUnderstoodText)},
    {"LineEnd", '\n', 3, 4, std::nullopt, 0, std::string(notUnderstoodText)},
    {"FullStop", '.', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    {"Digit", '4', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    {"LetterY", 'y', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    {"NulByte", '\0', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    // Operator bytes with the high bit set: no match after masking it off.
    {"ByteABIsPlusWithHighBit", '\xAB', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    {"ByteADIsMinusWithHighBit", '\xAD', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    {"ByteAAIsStarWithHighBit", '\xAA', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    {"ByteD8IsUpperXWithHighBit", '\xD8', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    {"ByteF8IsLowerXWithHighBit", '\xF8', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    {"ByteAFIsSlashWithHighBit", '\xAF', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
    {"ByteA5IsPercentWithHighBit", '\xA5', 3, 5, std::nullopt, 0, std::string(notUnderstoodText)},
};
INSTANTIATE_TEST_SUITE_P(NotUnderstood, CalculatorTable, testing::ValuesIn(notUnderstoodCases),
                         caseName<Evaluation>);

// Every byte as the operator of 7 and 3: the rows of the table, and for
// every other byte the not-understood message and 0. Written out here, not
// taken from the program's table, so that a byte added to or missing from
// a row fails.
TEST(OperatorBytes, EachByteGivesItsRowOrIsNotUnderstood)
{
    struct Row {
        int traceNumber;
        std::int32_t result;
    };
    // An empty result stands for a byte that is not understood. The labels are all ASCII, so bytes
    // from 128 up reach the default whether char is signed or not.
    const auto rowOf = [](char op) -> std::optional<Row> {
        switch (op) {
        case '+':
            // With 7 and 3 the five operations give 10, 4, 21, 2 and 1: all different and none 0,
            // so a mixed-up row cannot pass by chance. Swapped operands would show in the
            // difference, quotient and remainder.
            return Row{sumTrace, 10};
        case '-':
            return Row{differenceTrace, 4};
        case '*':
        case 'x':
        case 'X':
            return Row{productTrace, 21};
        case '/':
            return Row{quotientTrace, 2};
        case '%':
            return Row{remainderTrace, 1};
        default:
            return std::nullopt;
        }
    };
    // Counts in an int, since an 8-bit char can never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        // Names the byte by its number in a failure message, as many of the bytes cannot be
        // printed.
        SCOPED_TRACE("byte " + std::to_string(byte));
        const char op = static_cast<char>(byte);
        const std::optional<Row> row = rowOf(op);
        const std::string expected =
            row ? traces(row->traceNumber, op, 7, 3) : notUnderstood(op, 7, 3);
        // Only text and result are compared here; the flushes are checked by CalculatorTable.
        CapturedOutput out;
        const std::int32_t result = calculator(op, 7, 3);
        out.finish();
        EXPECT_EQ(out.text(), expected);
        EXPECT_EQ(result, row ? row->result : 0);
    }
}

} // namespace

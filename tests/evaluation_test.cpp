// calculator() and printErr() called directly, with standard output
// captured: each case compares the whole output, byte for byte, and the
// returned result.

#include "calculator.h"
#include "captured_streams.h"
#include "expected_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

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
    const Case cases[] = {
        {68, 'x', 12, 3, "In Zeile 68: 'x' operand 1 = 12 and operand 2 = 3\n"},
        {54, '-', -5, -8, "In Zeile 54: '-' operand 1 = -5 and operand 2 = -8\n"},
        {76, '%', lowest, highest,
         "In Zeile 76: '%' operand 1 = -2147483648 and operand 2 = 2147483647\n"},
        {0, '\xFC', 0, -1, "In Zeile 0: '\xFC' operand 1 = 0 and operand 2 = -1\n"},
        {-7, '\0', 100, 1000000, "In Zeile -7: '\0' operand 1 = 100 and operand 2 = 1000000\n"s},
    };
    for (const Case& c : cases) {
        CapturedOutput out;
        printErr(c.traceNumber, c.op, c.operand1, c.operand2);
        out.finish();
        EXPECT_EQ(out.text(), c.line);
    }
}

TEST(PrintErr, FlushesTheWholeLineBeforeReturning)
{
    CapturedOutput out;
    printErr(54, '+', 1, 2);
    const std::vector<std::string> expected{"In Zeile 54: '+' operand 1 = 1 and operand 2 = 2\n"};
    EXPECT_EQ(out.flushes(), expected);
}

struct Evaluation {
    std::string name;
    char op;
    std::int32_t wert1;
    std::int32_t wert2;
    int traceNumber; // 0: the operator is not in the table
    std::int32_t result;
    std::string afterTraces = ""; // what follows the trace lines
};

void PrintTo(const Evaluation& e, std::ostream* os)
{
    *os << e.name;
}

// Names each case after its name field.
std::string caseName(const testing::TestParamInfo<Evaluation>& info)
{
    return info.param.name;
}

class CalculatorTable : public testing::TestWithParam<Evaluation> {};

// The trace lines' exact bytes are pinned down by the PrintErr tests above.
// Every line calculator() writes is flushed as soon as it is complete: each
// trace line, so that it is out before the arithmetic that follows it, and
// the division-by-zero line. The not-understood message has no line end and
// is left to the caller's next flush.
TEST_P(CalculatorTable, WritesTracesAndReturnsResult)
{
    const Evaluation& e = GetParam();
    std::string expected = traceLine(54, e.op, e.wert1, e.wert2);
    std::vector<std::string> expectedFlushes{expected};
    if (e.traceNumber != 0) {
        expected += traceLine(e.traceNumber, e.op, e.wert1, e.wert2);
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
    {"SumOfThreeAndFour", '+', 3, 4, 59, 7},
    {"DifferenceOfSevenAndNine", '-', 7, 9, 62, -2},
    {"ProductWithStar", '*', 12, 3, 68, 36},
    {"ProductWithLowerX", 'x', 6, 7, 68, 42},
    {"ProductWithUpperX", 'X', 6, 7, 68, 42},
    {"Quotient", '/', 12, 3, 72, 4},
    {"Remainder", '%', 12, 5, 76, 2},
    {"ProductOfNegativeAndPositive", '*', -6, 7, 68, -42},
    {"DifferenceOfTwoNegatives", '-', -5, -8, 62, 3},
};
INSTANTIATE_TEST_SUITE_P(Operators, CalculatorTable, testing::ValuesIn(operatorCases), caseName);

const Evaluation wrapAroundCases[] = {
    {"HighestPlusOne", '+', highest, 1, 59, lowest},
    {"LowestPlusMinusOne", '+', lowest, -1, 59, highest},
    {"HighestPlusHighest", '+', highest, highest, 59, -2},
    {"LowestMinusOne", '-', lowest, 1, 62, highest},
    {"HighestMinusMinusOne", '-', highest, -1, 62, lowest},
    {"ZeroMinusLowest", '-', 0, lowest, 62, lowest},
    {"SixtyFiveThousandSquared", '*', 65536, 65536, 68, 0},
    {"HighestTimesTwo", '*', highest, 2, 68, -2},
    {"LowestTimesMinusOne", '*', lowest, -1, 68, lowest},
    {"LowerXJustBelowTwoToThe32", 'x', 65537, 65535, 68, -1},
    {"UpperXToLowest", 'X', -65536, 32768, 68, lowest},
    {"LowestSquared", '*', lowest, lowest, 68, 0},
};
INSTANTIATE_TEST_SUITE_P(WrapAround, CalculatorTable, testing::ValuesIn(wrapAroundCases), caseName);

const Evaluation divisionCases[] = {
    {"NegativeByPositive", '/', -7, 2, 72, -3},
    {"PositiveByNegative", '/', 7, -2, 72, -3},
    {"NegativeByNegative", '/', -7, -2, 72, 3},
    {"ZeroByFive", '/', 0, 5, 72, 0},
    {"OneByTwo", '/', 1, 2, 72, 0},
    {"LowestByOne", '/', lowest, 1, 72, lowest},
    {"LowestByHighest", '/', lowest, highest, 72, -1},
    {"LowestByMinusOneWraps", '/', lowest, -1, 72, lowest},
    {"RemainderNegativeByPositive", '%', -7, 2, 76, -1},
    {"RemainderPositiveByNegative", '%', 7, -2, 76, 1},
    {"RemainderNegativeByNegative", '%', -7, -2, 76, -1},
    {"RemainderLowestByThree", '%', lowest, 3, 76, -2},
    {"RemainderLowestByMinusOne", '%', lowest, -1, 76, 0},
    {"RemainderByMinusOne", '%', 5, -1, 76, 0},
    {"RemainderHighestByLowest", '%', highest, lowest, 76, highest},
};
INSTANTIATE_TEST_SUITE_P(DivisionTruncatesTowardZero, CalculatorTable,
                         testing::ValuesIn(divisionCases), caseName);

const Evaluation divisionByZeroCases[] = {
    {"QuotientOfSeven", '/', 7, 0, 72, 0, "Division durch Null\n"},
    {"QuotientOfLowest", '/', lowest, 0, 72, 0, "Division durch Null\n"},
    {"RemainderOfSeven", '%', 7, 0, 76, 0, "Division durch Null\n"},
    {"RemainderOfZero", '%', 0, 0, 76, 0, "Division durch Null\n"},
};
INSTANTIATE_TEST_SUITE_P(DivisionByZero, CalculatorTable, testing::ValuesIn(divisionByZeroCases),
                         caseName);

const Evaluation notUnderstoodCases[] = {
    {"QuestionMark", '?', 3, 4, 0, 0, " wurde nicht verstanden"},
    {"ByteFC", '\xFC', 3, 4, 0, 0, " wurde nicht verstanden"},
    {"Blank", ' ', 3, 4, 0, 0, " wurde nicht verstanden"},
    {"LineEnd", '\n', 3, 4, 0, 0, " wurde nicht verstanden"},
    {"FullStop", '.', 3, 5, 0, 0, " wurde nicht verstanden"},
    {"Digit", '4', 3, 5, 0, 0, " wurde nicht verstanden"},
    {"LetterY", 'y', 3, 5, 0, 0, " wurde nicht verstanden"},
    {"NulByte", '\0', 3, 5, 0, 0, " wurde nicht verstanden"},
    // Operator bytes with the high bit set: no match after masking it off.
    {"ByteABIsPlusWithHighBit", '\xAB', 3, 5, 0, 0, " wurde nicht verstanden"},
    {"ByteADIsMinusWithHighBit", '\xAD', 3, 5, 0, 0, " wurde nicht verstanden"},
    {"ByteAAIsStarWithHighBit", '\xAA', 3, 5, 0, 0, " wurde nicht verstanden"},
    {"ByteD8IsUpperXWithHighBit", '\xD8', 3, 5, 0, 0, " wurde nicht verstanden"},
    {"ByteF8IsLowerXWithHighBit", '\xF8', 3, 5, 0, 0, " wurde nicht verstanden"},
    {"ByteAFIsSlashWithHighBit", '\xAF', 3, 5, 0, 0, " wurde nicht verstanden"},
    {"ByteA5IsPercentWithHighBit", '\xA5', 3, 5, 0, 0, " wurde nicht verstanden"},
};
INSTANTIATE_TEST_SUITE_P(NotUnderstood, CalculatorTable, testing::ValuesIn(notUnderstoodCases),
                         caseName);

} // namespace

// The reading rules, run on the built program as a user runs it: raw bytes
// on standard input, the whole output compared byte for byte, whether the
// program waits for Enter, and the exit status.
//
// Usage: run_test [gtest options] [--require-all] [--valgrind=PATH] [--windows] COMMAND...

#include "case_name.h"
#include "child_process.h"
#include "expected_output.h"
#include "program_under_test.h"
#include "whole_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <span>
#include <string>

namespace {

// The whole output, byte for byte, the pause, and the exit status. The
// input stays open unless its end is part of the case, so each case also
// shows whether the program waits for Enter.
class ReadingRules : public testing::TestWithParam<RunCase> {};

TEST_P(ReadingRules, WholeOutputPauseAndExitStatus)
{
    const RunCase& c = GetParam();
    const std::string expected = expectedOutput(c.evaluation);
    ChildProcess program(programCommand());
    program.write(programLineEnds(c.input));
    if (c.pause == Pause::inputEnded)
        program.closeInput();
    program.readExpectedOutput(expected, exitTimeout);
    EXPECT_EQ(program.output(), expected);
    const bool outputRight = program.output() == expected;

    std::chrono::milliseconds endDeadline = exitTimeout;
    if (c.pause == Pause::waits) {
        ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended without waiting for Enter";
        program.write(programLineEnds("\n"));
    } else if (c.pause == Pause::endsAtOnce) {
        endDeadline = endAtOnceDeadline;
    }
    const std::optional<int> status = program.waitForExit(endDeadline);
    ASSERT_TRUE(status.has_value())
        << "still waiting " << endDeadline.count() << " ms after the closing prompt";
    EXPECT_EQ(status, 0);
    program.readToEnd(exitTimeout);
    if (outputRight) {
        EXPECT_EQ(program.output(), expected) << "more output after the closing prompt";
    }
    EXPECT_EQ(program.error(), "");
}

const std::string onePlusTwo = traces(sumTrace, '+', 1, 2) + "1 + 2 = 3\n";

const RunCase readingTable[] = {
    // White space between and around the items.
    {"NoBlanks", "12*3\n", traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n", Pause::waits},
    {"Blanks", "12 * 3\n", traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n", Pause::waits},
    {"ThreeLines", "12\n*\n3\n", traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n", Pause::waits},
    {"AllSixWhiteSpaceBytes", " \t\v\f\r\n12 \t\v\f\r\n* \t\v\f\r\n3\n",
     traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n", Pause::waits},
    {"NoBreakSpaceIsNoWhiteSpace", "\xA0 12 * 3\n", nothingRead(), Pause::endsAtOnce},
    {"NextLineByteIsNoWhiteSpace", "12 \x85 3\n", notUnderstood('\x85', 12, 3) + "12 \x85 3 = 0\n",
     Pause::waits},

    // Signs, leading zeros, what ends a number.
    {"PlusSignAndLeadingZeros", "+007 - 2\n", traces(differenceTrace, '-', 7, 2) + "7 - 2 = 5\n",
     Pause::waits},
    {"SignedSecondNumber", "5--3\n", traces(differenceTrace, '-', 5, -3) + "5 - -3 = 8\n",
     Pause::waits},
    {"PlusThenPlusSign", "5 ++3\n", traces(sumTrace, '+', 5, 3) + "5 + 3 = 8\n", Pause::waits},
    {"ManyLeadingZeros", std::string(100, '0') + "42 + " + std::string(30, '0') + "\n",
     traces(sumTrace, '+', 42, 0) + "42 + 0 = 42\n", Pause::waits},
    {"FullStopEndsNumber", "3.5 + 2\n", notUnderstood('.', 3, 5) + "3 . 5 = 0\n", Pause::waits},
    {"NoDigitGrouping", "1.234 + 1\n", notUnderstood('.', 1, 234) + "1 . 234 = 0\n", Pause::waits},
    {"NoBasePrefix", "0x1A\n", traces(productTrace, 'x', 0, 1) + "0 x 1 = 0\n", Pause::waits},
    {"DigitAsOperator", "3 4 5\n", notUnderstood('4', 3, 5) + "3 4 5 = 0\n", Pause::waits},
    {"LetterAsOperator", "3 X 5\n", traces(productTrace, 'X', 3, 5) + "3 X 5 = 15\n", Pause::waits},
    {"ByteFCAsOperator", "3 \xFC 4\n", notUnderstood('\xFC', 3, 4) + "3 \xFC 4 = 0\n",
     Pause::waits},
    {"ByteFFAsOperator", "3 \xFF 4\n", notUnderstood('\xFF', 3, 4) + "3 \xFF 4 = 0\n",
     Pause::waits},
    {"QuestionMark", "3 ? 4\n", notUnderstood('?', 3, 4) + "3 ? 4 = 0\n", Pause::waits},
    {"LargeNumbersUngrouped", "1000000 * 1000\n",
     traces(productTrace, '*', 1000000, 1000) + "1000000 * 1000 = 1000000000\n", Pause::waits},

    // The range, its ends and beyond.
    {"LowestIsInRange", "-2147483648 - 1\n",
     traces(differenceTrace, '-', -2147483648, 1) + "-2147483648 - 1 = 2147483647\n", Pause::waits},
    {"HighestPlusOne", "2147483647+1\n",
     traces(sumTrace, '+', 2147483647, 1) + "2147483647 + 1 = -2147483648\n", Pause::waits},
    {"FirstAboveRange", "2147483648 + 1\n",
     notUnderstood('?', 2147483647, 0) + "2147483647 ? 0 = 0\n", Pause::endsAtOnce},
    {"FirstBelowRange", "-2147483649 + 1\n",
     notUnderstood('?', -2147483648, 0) + "-2147483648 ? 0 = 0\n", Pause::endsAtOnce},
    {"HighestThenADigit", "21474836470 + 1\n",
     notUnderstood('?', 2147483647, 0) + "2147483647 ? 0 = 0\n", Pause::endsAtOnce},
    {"LowestThenADigit", "-21474836480 + 1\n",
     notUnderstood('?', -2147483648, 0) + "-2147483648 ? 0 = 0\n", Pause::endsAtOnce},
    {"FirstFarAboveRange", "99999999999999999999999999 + 1\n",
     notUnderstood('?', 2147483647, 0) + "2147483647 ? 0 = 0\n", Pause::endsAtOnce},
    {"FirstWouldWrapSixtyFourBits", "18446744073709551617 + 1\n",
     notUnderstood('?', 2147483647, 0) + "2147483647 ? 0 = 0\n", Pause::endsAtOnce},
    {"SecondWouldWrapSixtyFourBits", "1 - -18446744073709551616\n",
     traces(differenceTrace, '-', 1, -2147483648) + "1 - -2147483648 = -2147483647\n",
     Pause::endsAtOnce},
    {"SecondAboveRange", "1 + 4294967296\n",
     traces(sumTrace, '+', 1, 2147483647) + "1 + 2147483647 = -2147483648\n", Pause::endsAtOnce},
    {"SecondBelowRange", "1 - -99999999999\n",
     traces(differenceTrace, '-', 1, -2147483648) + "1 - -2147483648 = -2147483647\n",
     Pause::endsAtOnce},

    // Failed numbers: 0, and nothing more is read.
    {"SignThenBlank", "- 5 + 1\n", nothingRead(), Pause::endsAtOnce},
    {"FirstIsLetter", "abc\n", nothingRead(), Pause::endsAtOnce},
    {"TwoSigns", "+-3 + 1\n", nothingRead(), Pause::endsAtOnce},
    {"SecondIsLetter", "3 + x\n", traces(sumTrace, '+', 3, 0) + "3 + 0 = 3\n", Pause::endsAtOnce},
    {"SecondIsSignThenLetter", "3 * -y\n", traces(productTrace, '*', 3, 0) + "3 * 0 = 0\n",
     Pause::endsAtOnce},

    // The input ends before an item, or right after the last digit.
    {"EndsAtOnce", "", nothingRead(), Pause::inputEnded},
    {"EndsAfterWhiteSpace", " \n\n", nothingRead(), Pause::inputEnded},
    {"EndsAfterSign", "-", nothingRead(), Pause::inputEnded},
    {"EndsBeforeOperator", "3\n", notUnderstood('?', 3, 0) + "3 ? 0 = 0\n", Pause::inputEnded},
    {"EndsBeforeSecond", "3 +\n", traces(sumTrace, '+', 3, 0) + "3 + 0 = 3\n", Pause::inputEnded},
    {"EndsAfterSecondSign", "3 + -", traces(sumTrace, '+', 3, 0) + "3 + 0 = 3\n",
     Pause::inputEnded},
    {"EndsAfterLastDigit", "3 + 4", traces(sumTrace, '+', 3, 4) + "3 + 4 = 7\n", Pause::inputEnded},

    // The pause discards at most 10 characters of the line, its end included.
    {"NineBlanksBeforeEnter", "1 + 2" + std::string(9, ' ') + "\n", onePlusTwo, Pause::waits},
    {"TenBlanksBeforeEnter", "1 + 2" + std::string(10, ' ') + "\n", onePlusTwo, Pause::endsAtOnce},
    {"CarriageReturnBeforeLineEnd", "1 + 2\r\n", onePlusTwo, Pause::waits},
    {"ElevenCharactersAfterSecond", "1 + 2" + std::string(10, ' ') + "a\n", onePlusTwo,
     Pause::endsAtOnce},
    {"ThirteenCharactersAfterSecond", "1 + 2" + std::string(12, ' ') + "a\n", onePlusTwo,
     Pause::endsAtOnce},

    // Division by zero is reported and gives 0.
    {"DivisionByZero", "7 / 0\n",
     traces(quotientTrace, '/', 7, 0) + std::string(divisionByZeroLine) + "7 / 0 = 0\n",
     Pause::waits},
    {"RemainderByZero", "7 % 0\n",
     traces(remainderTrace, '%', 7, 0) + std::string(divisionByZeroLine) + "7 % 0 = 0\n",
     Pause::waits},
    {"LowestByMinusOne", "-2147483648 / -1\n",
     traces(quotientTrace, '/', -2147483648, -1) + "-2147483648 / -1 = -2147483648\n",
     Pause::waits},
    {"QuotientByMinusOne", "5 / -1\n", traces(quotientTrace, '/', 5, -1) + "5 / -1 = -5\n",
     Pause::waits},
    {"RemainderByMinusOne", "5 % -1\n", traces(remainderTrace, '%', 5, -1) + "5 % -1 = 0\n",
     Pause::waits},
    {"NegativeQuotient", "-7 / 2\n", traces(quotientTrace, '/', -7, 2) + "-7 / 2 = -3\n",
     Pause::waits},
    {"NegativeRemainder", "-7 % 2\n", traces(remainderTrace, '%', -7, 2) + "-7 % 2 = -1\n",
     Pause::waits},
};

INSTANTIATE_TEST_SUITE_P(Input, ReadingRules, testing::ValuesIn(readingTable), caseName<RunCase>);

// Input that another process left non-blocking has no byte yet rather
// than an error: the program waits for the expression and for Enter as on
// any other input, however late they come.
TEST(NonBlockingInput, WaitsForTheExpressionAndForEnter)
{
    if (windowsProgram())
        GTEST_SKIP()
            << "a non-blocking pipe is a POSIX facility; wine hands a Windows program none";
    ChildProcess program(programCommand(), {.nonBlockingInput = true});
    const std::string prompt = programLineEnds(promptText);
    program.readOutput(prompt.size(), exitTimeout);
    ASSERT_EQ(program.output(), prompt);
    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended before the expression came";

    program.write("12 * 3\n");
    const std::string expected = expectedOutput(traces(productTrace, '*', 12, 3) + "12 * 3 = 36\n");
    program.readOutput(expected.size(), exitTimeout);
    EXPECT_EQ(program.output(), expected);
    ASSERT_TRUE(program.runningAfter(gracePeriod)) << "ended without waiting for Enter";

    program.write("\n");
    EXPECT_EQ(program.waitForExit(exitTimeout), 0);
    program.readToEnd(exitTimeout);
    EXPECT_EQ(program.output(), expected);
    EXPECT_EQ(program.error(), "");
}

} // namespace

const std::span<const RunCase> readingCases = readingTable;

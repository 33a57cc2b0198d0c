// Every case of the reading rules: the input typed, the whole evaluation
// the program writes for it, and what it does at the pause. The reading
// rules' whole runs (reading_rules_test.cpp) and the locale test run them.

#include "expected_output.h"
#include "whole_run.h"

#include <span>
#include <string>

namespace {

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

    // The pause discards at most pauseDiscardLimit bytes of the line, its
    // end included, then waits for one more byte.
    {"LongestRestThePauseDiscards", "1 + 2" + std::string(pauseDiscardLimit - 1, ' ') + "\n",
     onePlusTwo, Pause::waits},
    {"RestOneByteLongerThanThePauseDiscards", "1 + 2" + std::string(pauseDiscardLimit, ' ') + "\n",
     onePlusTwo, Pause::endsAtOnce},
    {"CarriageReturnBeforeLineEnd", "1 + 2\r\n", onePlusTwo, Pause::waits},
    {"LetterAfterTheRestThePauseDiscards", "1 + 2" + std::string(pauseDiscardLimit, ' ') + "a\n",
     onePlusTwo, Pause::endsAtOnce},
    {"LetterLateInALongRest", "1 + 2" + std::string(pauseDiscardLimit + 2, ' ') + "a\n", onePlusTwo,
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

} // namespace

const std::span<const RunCase> readingCases = readingTable;

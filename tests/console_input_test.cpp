// The reader of the console run called directly: which bytes it takes for
// white space, signs and digits, and where a number ends. Every byte value
// is tried, so that no byte can slip into the wrong class.

#include "captured_streams.h"
#include "case_name.h"
#include "console_input.h"
#include "reference_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using reference::isDigit;
using reference::isWhiteSpace;

struct ReadResult {
    std::int32_t value;
    bool stopped;
    int nextByte; // the byte the next read gets, or EOF
};

ReadResult readNumberFrom(const std::string& bytes)
{
    const TypedInput typed(bytes);
    ConsoleInput input(typed.stream());
    std::int32_t value = -1;
    readNumber(input, value);
    return {value, input.stopped(), std::fgetc(typed.stream())};
}

TEST(NumberReader, EachByteBeforeANumber)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        SCOPED_TRACE("byte " + std::to_string(byte));
        const std::string input{c, '5', ' '};
        const ReadResult read = readNumberFrom(input);
        if (isWhiteSpace(c)) {
            EXPECT_EQ(read.value, 5);
        } else if (c == '+' || c == '-') {
            EXPECT_EQ(read.value, c == '-' ? -5 : 5);
        } else if (isDigit(c)) {
            EXPECT_EQ(read.value, (byte - '0') * 10 + 5);
        } else {
            // Not a number: 0, the input stops, and the byte stays unread.
            EXPECT_EQ(read.value, 0);
            EXPECT_TRUE(read.stopped);
            EXPECT_EQ(read.nextByte, byte);
            continue;
        }
        EXPECT_FALSE(read.stopped);
        EXPECT_EQ(read.nextByte, ' ');
    }
}

TEST(NumberReader, EachByteAfterADigit)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        SCOPED_TRACE("byte " + std::to_string(byte));
        const std::string input{'4', c, 'x'};
        const ReadResult read = readNumberFrom(input);
        EXPECT_FALSE(read.stopped);
        if (isDigit(c)) {
            EXPECT_EQ(read.value, 40 + (byte - '0'));
            EXPECT_EQ(read.nextByte, 'x');
        } else {
            // The number ends before the byte, which begins the next item.
            EXPECT_EQ(read.value, 4);
            EXPECT_EQ(read.nextByte, byte);
        }
    }
}

struct NumberCase {
    std::string name;
    std::string input;
    std::int32_t value;
    bool stopped;
};

class NumberReaderRange : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberReaderRange, ValueAndWhetherTheInputStops)
{
    const NumberCase& c = GetParam();
    const ReadResult read = readNumberFrom(c.input);
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.stopped, c.stopped);
    EXPECT_EQ(read.nextByte, c.input.ends_with(' ') ? ' ' : EOF);
}

// A number that stops the input does so after all its digits: the byte
// after them stays unread.
const NumberCase rangeCases[] = {
    {"Highest", "2147483647 ", 2147483647, false},
    {"Lowest", "-2147483648 ", -2147483647 - 1, false},
    {"OneAboveHighest", "2147483648 ", 2147483647, true},
    {"OneBelowLowest", "-2147483649 ", -2147483647 - 1, true},
    {"HighestThenADigit", "21474836470 ", 2147483647, true},
    {"LowestThenADigit", "-21474836480 ", -2147483647 - 1, true},
    {"TenTimesTheLimitPlusSeven", "21474836477 ", 2147483647, true},
    {"LeadingZerosBeforeHighest", "0000000000002147483647 ", 2147483647, false},
    // Magnitudes that 64 bits would wrap to a small number, 0 and 1.
    {"TwoToTheSixtyFour", "18446744073709551616 ", 2147483647, true},
    {"TwoToTheSixtyFourPlusOne", "18446744073709551617 ", 2147483647, true},
    {"MinusTwoToTheSixtyFourMinusOne", "-18446744073709551617 ", -2147483647 - 1, true},
    {"FortyDigits", std::string(40, '9') + " ", 2147483647, true},
    {"EndsRightAfterTheDigits", "42", 42, true},
    {"EndsAfterTheSign", "-", 0, true},
    {"EndsBeforeTheNumber", " \n", -1, true},
};

INSTANTIATE_TEST_SUITE_P(Input, NumberReaderRange, testing::ValuesIn(rangeCases),
                         caseName<NumberCase>);

} // namespace

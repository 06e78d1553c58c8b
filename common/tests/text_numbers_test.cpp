/*
 * Pins down both directions of the text number format: the written forms, and the tolerant reading
 * of the first number on a line. A line without a number and a number out of range are different
 * outcomes, so they have separate cases.
 */
#include "common/text_numbers.h"

#include <gtest/gtest.h>

using namespace ondrakite;

TEST(TextNumbers, WrittenFormsCarryTheSignPlace) {
    EXPECT_EQ(printed_number(16384), " 16384 ");
    EXPECT_EQ(printed_number(0), " 0 ");
    EXPECT_EQ(printed_number(-5), "-5 ");
    // The smallest value has no positive counterpart in 32 bits, so a plain negation would
    // overflow here.
    EXPECT_EQ(printed_number(INT32_MIN), "-2147483648 ");
    EXPECT_EQ(value_line(255), " 255");
    EXPECT_EQ(value_line(0), " 0");
    EXPECT_EQ(value_line(-7), "-7");
}

TEST(TextNumbers, LeadingNumberOfALine) {
    // In "2.50001" a later digit lifts the fraction above one half and gives 3, while "2.5000" is
    // exactly half and stays at 2.
    const struct { const char* line; int32_t value; } cases[] = {
        {" 16384 ", 16384}, {"16384", 16384}, {"   42", 42}, {"\t7", 7}, {"-12", -12}, {"+12", 12},
        {" 255 trailing words", 255}, {"12abc", 12}, {"007", 7},
        // no number at all
        {"", 0}, {"   ", 0}, {"abc", 0}, {"-", 0}, {".", 0}, {"- 5", 0}, {"$FF", 0},
        // fractions round to the nearest, halves to the even neighbour
        {"2.4", 2}, {"2.6", 3}, {"2.5", 2}, {"3.5", 4}, {"0.5", 0}, {"1.5", 2}, {"2.50001", 3},
        {"2.5000", 2}, {".5", 0}, {".51", 1}, {"-2.5", -2}, {"-3.5", -4}, {"-0.6", -1}, {"4.", 4},
        // no exponents: the number ends at the "e"
        {"1e5", 1},
        // the edges of the 32-bit range
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"2147483646.5", 2147483646},
        {"0000000000002147483647", 2147483647},
    };
    for (const auto& c : cases) {
        const auto value = leading_number(c.line);
        ASSERT_TRUE(value.has_value()) << '"' << c.line << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.line << '"';
    }
}

TEST(TextNumbers, NumbersBeyondThirtyTwoBitsAreDamage) {
    // Rounding comes before the range check: 2147483647.5 goes up to the even 2147483648, one too
    // many.
    for (const char* line : {"2147483648", "-2147483649", "2147483647.5", "-2147483648.6",
                             "99999999999999999999999999", "-99999999999999999999999999"})
        EXPECT_FALSE(leading_number(line).has_value()) << line;
}

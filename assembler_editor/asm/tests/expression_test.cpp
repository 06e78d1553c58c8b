/*
 * Checks the values, syntax errors and overflows of operand expressions, each parsed from text and
 * evaluated with a small lookup.
 */
#include "assembler_editor/asm/expression.h"

#include <gtest/gtest.h>

namespace ondrakite::assembler {
namespace {

// Returns a syntax error in the same Value as an evaluation error, so a row need not say which
// step fails; evaluate runs only on a well-formed expression.
Expression::Value value_of(const char* text) {
    const Expression expression = Expression::parse(text);
    if (expression.syntax_error() != 0) return {expression.syntax_error(), false, 0};
    return expression.evaluate([](std::string_view name) -> std::optional<int64_t> {
        // All three spellings are known, so the result does not hang on the case in which a name
        // arrives.
        if (name == "Ten" || name == "ten" || name == "TEN") return 10;
        return std::nullopt;
    });
}

TEST(Expression, NumbersOperatorsAndErrors) {
    struct Case {
        const char* text;
        int error;
        int64_t value;
        bool overflow = false;
    };
    // Division drops the fraction, so -7 / 2 is -3, and 10 - 2 - 3 groups from the left as 8 - 3 =
    // 5. In the last row the lowest 64-bit value divided by -1 would be one more than the largest.
    const Case cases[] = {
        {"42", 0, 42},
        {"$2A", 0, 42},
        {"$2a", 0, 42},
        {"%101010", 0, 42},
        {"1 + 2 * 3", 0, 7},
        {"(1 + 2) * 3", 0, 9},
        {"7 / 2", 0, 3},
        {"-7 / 2", 0, -3},
        {"10 - 2 - 3", 0, 5},
        {"- -5", 0, 5},
        {"ten * $10", 0, 160},
        {"missing", 22, 0},
        {"5 / (ten - 10)", 8, 0},
        {"", 3, 0},
        {"5 +", 3, 0},
        {"* 5", 3, 0},
        {"()", 3, 0},
        {"(5", 5, 0},
        {"((5)", 5, 0},
        {"5)", 7, 0},
        {"5 5", 7, 0},
        {"%102", 7, 0},
        {"$", 7, 0},
        {"12AB", 7, 0},
        {"5 & 3", 7, 0},
        {"9223372036854775807", 0, INT64_MAX},
        {"9223372036854775808", 0, 0, true},
        {"$FFFFFFFFFFFFFFFFF", 0, 0, true},
        {"$4000000000000000 * 2", 0, 0, true},
        {"-9223372036854775807 - 1", 0, INT64_MIN},
        {"(-9223372036854775807 - 1) / -1", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Expression::Value v = value_of(c.text);
        EXPECT_EQ(v.error, c.error);
        EXPECT_EQ(v.overflow, c.overflow);
        // With an error or overflow the row's value is only a filler.
        if (c.error == 0 && !c.overflow) {
            EXPECT_EQ(v.number, c.value);
        }
    }
}

}  // namespace
}  // namespace ondrakite::assembler

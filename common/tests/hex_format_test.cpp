/*
 * Checks the two and four digit hexadecimal forms, made from numbers and from text.
 */
#include "common/hex_format.h"

#include <gtest/gtest.h>

using namespace ondrakite;

TEST(HexFormat, TwoDigitForms) {
    // The dollar sign and the padding hold while the value fits the width: 255 is $FF, but 256
    // needs three digits and comes out bare.
    const struct { int32_t value; const char* shown; } cases[] = {
        {0, "$00"}, {15, "$0F"}, {16, "$10"}, {255, "$FF"}, {256, "100"}, {257, "101"},
    };
    for (const auto& c : cases) EXPECT_EQ(hex2(c.value), c.shown) << c.value;
}

TEST(HexFormat, FourDigitForms) {
    const struct { int32_t value; const char* shown; } cases[] = {
        {0, "$0000"}, {0xA, "$000A"}, {0xAB, "$00AB"}, {0x4000, "$4000"}, {65535, "$FFFF"},
        {65536, "10000"}, {-1, "FFFFFFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(hex4(c.value), c.shown) << c.value;
}

TEST(HexFormat, DollarTextKeepsOnlyItsLastDigitAndCutsTheCallersText) {
    // The argument is changed as well as read: "$1F" is cut to "F", which is then padded to "$0F".
    std::string text = "$1F";
    EXPECT_EQ(format_hex2(text), "$0F");
    EXPECT_EQ(text, "F");
    std::string wide = "$4000";
    EXPECT_EQ(format_hex4(wide), "$0000");
}

TEST(HexFormat, EmptyTextStaysEmpty) {
    std::string text;
    EXPECT_EQ(format_hex2(text), "");
}

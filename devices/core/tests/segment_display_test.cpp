/*
 * Checks how a port value becomes lit lamps or segment picture numbers. The value tables include
 * numbers above 255 and below zero, because cells can hold more than a byte and each display
 * treats the excess differently.
 */
#include "devices/core/segment_display.h"

#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(LedLamps, BitsOfTheValue) {
    const std::array<bool, 8> a5 = led_lamps_lit(0xA5);
    // Element 0 is bit 0: 0xA5 is 10100101 in binary, which lights lamps 0, 2, 5 and 7.
    EXPECT_EQ(a5, (std::array<bool, 8>{true, false, true, false, false, true, false, true}));
    EXPECT_EQ(led_lamps_lit(256), (std::array<bool, 8>{}));
    EXPECT_EQ(led_lamps_lit(257), (std::array<bool, 8>{true}));
    EXPECT_EQ(led_lamps_lit(0xFF), (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
}

TEST(SegmentImages, PerValue) {
    struct Case { int32_t value; int32_t unencoded; int32_t decoded; int32_t high; int32_t low; };
    // For 0xA5 the unencoded picture is 8000 + 0x25 = 8037, from the low seven bits. The single
    // digit uses the low four bits, 5, for 106, and the dual display shows A and 5 as 111 and 106.
    // Outside 0 to 255 both dual digits become 117.
    const Case cases[] = {
        {0x00, 8000, 100, 100, 100},
        {0x01, 8001, 102, 100, 102},
        {0x0F, 8015, 116, 100, 116},
        {0x10, 8016, 100, 102, 100},
        {0x1F, 8031, 116, 102, 116},
        {0x3C, 8060, 113, 104, 113},
        {0x7F, 8127, 116, 108, 116},
        {0x80, 8000, 100, 109, 100},
        {0xA5, 8037, 106, 111, 106},
        {0xFF, 8127, 116, 116, 116},
        {256, 8000, 100, 117, 117},
        {257, 8001, 102, 117, 117},
        {-1, 8127, 116, 117, 117},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(unencoded_segment_image(c.value), c.unencoded);
        EXPECT_EQ(decoded_digit_image(c.value), c.decoded);
        EXPECT_EQ(dual_digit_images(c.value), (std::array<int32_t, 2>{c.high, c.low}));
    }
}

TEST(SegmentImages, EveryDigitHasItsImageAndNoneIs101) {
    for (int32_t digit = 0; digit < 16; ++digit) {
        const int32_t image = hex_digit_image(digit);
        EXPECT_NE(image, 101);
        EXPECT_EQ(image, digit == 0 ? 100 : 101 + digit);
    }
}

}  // namespace
}  // namespace ondrakite

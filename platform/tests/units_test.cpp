/*
 * Checks the conversions of lengths and colours in both directions against exact values.
 */
#include "platform/units.h"

#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(Units, TwipsArePixelsTimesFifteen) {
    // At 15 twips a pixel, 7 twips are 0.47 pixels and give 0, while 8 are 0.53 and give 1. The
    // step from 22 to 23 does the same around one and a half.
    const struct {
        int twips;
        int pixels;
    } cases[] = {{0, 0}, {15, 1}, {12000, 800}, {7, 0}, {8, 1}, {22, 1}, {23, 2}, {-15, -1}, {-120, -8}};
    for (const auto& c : cases)
        EXPECT_EQ(twips_to_pixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(pixels_to_twips(800), 12000);
    EXPECT_EQ(pixels_to_twips(-8), -120);
}

TEST(Units, ColourNumbersHoldRedInTheLowByte) {
    const struct {
        std::uint32_t number;
        QColor colour;
    } cases[] = {
        {0xFF0000, QColor(0, 0, 255)},
        {0x0000FF, QColor(255, 0, 0)},
        {0x00FF00, QColor(0, 255, 0)},
        {0xE0E0E0, QColor(0xE0, 0xE0, 0xE0)},
        {0x563412, QColor(0x12, 0x34, 0x56)},
        {0, QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(color_from_number(c.number), c.colour) << std::hex << c.number;
        EXPECT_EQ(color_to_number(c.colour), c.number) << std::hex << c.number;
    }
    // Stands outside the table because it has no way back: this colour converts to 0x123456,
    // without the top byte.
    EXPECT_EQ(color_from_number(0xFF123456), QColor(0x56, 0x34, 0x12));  // bits above blue ignored
}

}  // namespace
}  // namespace ondrakite

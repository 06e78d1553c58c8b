#include "platform/units.h"

#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(Units, ColourNumbersHoldRedInTheLowByte) {
    EXPECT_EQ(color_from_number(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(color_from_number(255), QColor(255, 0, 0));
    EXPECT_EQ(color_from_number(0xE0E0E0), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(color_to_number(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

}  // namespace
}  // namespace ondrakite

/*
 * Burns small modules into a system EPROM image and checks the result by address through at() and
 * as a file through eprom_file(). Value i of the file belongs to address $1000 + i, and an
 * unburned place reads as 257.
 */
#include "common/system_eprom_image.h"

#include <gtest/gtest.h>

using namespace ondrakite;

namespace {

MemoryImageFile rom_module(int32_t start, std::vector<int32_t> values) {
    // The end address is inclusive: four values from $1000 end at $1003.
    const auto end = static_cast<int32_t>(start + static_cast<int32_t>(values.size()) - 1);
    return {"ROM", start, end, "tag", "comment", std::move(values)};
}

}  // namespace

TEST(SystemEpromImage, AnUnburnedImageGivesTwelveKilobytesOfEmptyRom) {
    const EpromFile file = SystemEpromImage().eprom_file();
    EXPECT_EQ(file.header, eprom_file_header);
    EXPECT_EQ(file.start_address, 0x1000);
    EXPECT_EQ(file.end_address, 0x3FFF);
    // $3FFF - $1000 + 1 = 12288 values.
    EXPECT_EQ(file.values, std::vector<int32_t>(12288, 257));
}

TEST(SystemEpromImage, BurnsEveryValueOfAModuleEndIncluded) {
    SystemEpromImage image;
    ASSERT_TRUE(image.burn(rom_module(0x1000, {1, 2, 3, 4})));
    EXPECT_EQ(image.eprom_file().values[3], 4);
    EXPECT_EQ(image.eprom_file().values[4], 257);
}

TEST(SystemEpromImage, LaterModulesWinAndWideValuesSurvive) {
    SystemEpromImage image;
    ASSERT_TRUE(image.burn(rom_module(0x2000, {1, 1, 1})));
    ASSERT_TRUE(image.burn(rom_module(0x2001, {512, -1})));
    EXPECT_EQ(image.at(0x2000), 1);
    EXPECT_EQ(image.at(0x2001), 512);
    EXPECT_EQ(image.at(0x2002), -1);
}

TEST(SystemEpromImage, BytesBelowTheFileStayInTheImageOnly) {
    SystemEpromImage image;
    ASSERT_TRUE(image.burn(rom_module(0x0001, {9, 9})));
    // This module straddles the start of the file: 5 goes to $0FFF, just below it, and 6 to $1000,
    // which is values[0].
    ASSERT_TRUE(image.burn(rom_module(0x0FFF, {5, 6})));
    EXPECT_EQ(image.at(0x0001), 9);
    EXPECT_EQ(image.eprom_file().values[0], 6);
}

TEST(SystemEpromImage, AModuleReachingOutsideTheImageBurnsNothing) {
    // From $3FFF the second value would land on $4000. The first would still fit, yet it must not
    // be burned either.
    for (int32_t start : {0x0000, 0x3FFF, 0x4000, -5}) {
        SystemEpromImage image;
        EXPECT_FALSE(image.burn(rom_module(start, {8, 8}))) << start;
        EXPECT_EQ(image.eprom_file().values, std::vector<int32_t>(12288, 257)) << start;
    }
    SystemEpromImage image;
    EXPECT_TRUE(image.burn(rom_module(0x3FFF, {8})));
    EXPECT_TRUE(image.burn({"ROM", 0x5000, 0x4FFF, "", "", {}}));  // holds no value
    EXPECT_EQ(image.at(0x3FFF), 8);
}

#include "platform/resource_pictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// A point in the middle of each segment, a to g.
const QPoint segment_centres[7] = {{24, 8}, {40, 27}, {40, 64}, {24, 83},
                                   {8, 64}, {8, 27},  {24, 45}};

int lit_segments(const QPixmap& picture) {
    const QImage image = picture.toImage();
    int bits = 0;
    for (int bit = 0; bit < 7; ++bit) {
        const QColor colour = image.pixelColor(segment_centres[bit]);
        if (colour == QColor(0, 255, 0)) {
            bits |= 1 << bit;
        } else {
            EXPECT_EQ(colour, QColor(128, 0, 0)) << "segment " << bit;
        }
    }
    return bits;
}

TEST(ResourcePictures, SegmentImagesLightTheBitsOfTheirNumber) {
    for (int v = 0; v < 128; ++v) {
        const QPixmap& picture = resource_picture(8000 + v);
        ASSERT_EQ(picture.size(), QSize(48, 91));
        EXPECT_EQ(lit_segments(picture), v) << "image " << 8000 + v;
        EXPECT_EQ(picture.toImage().pixelColor(1, 1), QColor(Qt::black));
    }
}

TEST(ResourcePictures, HexDigitsShowTheirSegments) {
    struct Case { int id; int segments; };
    const Case cases[] = {
        {100, 0x3F}, {102, 0x30}, {103, 0x5B}, {104, 0x4F}, {105, 0x66}, {106, 0x6D},
        {107, 0x7D}, {108, 0x07}, {109, 0x7F}, {110, 0x67}, {111, 0x77}, {112, 0x7C},
        {113, 0x39}, {114, 0x5E}, {115, 0x79}, {116, 0x71}, {117, 0x00},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(resource_picture(c.id).size(), QSize(48, 91)) << c.id;
        EXPECT_EQ(lit_segments(resource_picture(c.id)), c.segments) << "image " << c.id;
    }
}

TEST(ResourcePictures, IconsAre32PixelsAndDistinct) {
    const int ids[] = {2000, 2010, 2020, 2030, 2040, 2050, 2060};
    for (int id : ids) {
        EXPECT_EQ(resource_picture(id).size(), QSize(32, 32)) << id;
        for (int other : ids) {
            if (other != id) {
                EXPECT_NE(resource_picture(id).toImage(), resource_picture(other).toImage())
                    << id << " and " << other;
            }
        }
    }
    const QImage green = resource_picture(2000).toImage();
    const QColor centre = green.pixelColor(16, 16);
    EXPECT_GT(centre.green(), centre.red());
    const QColor red_centre = resource_picture(2010).toImage().pixelColor(16, 16);
    EXPECT_GT(red_centre.red(), red_centre.green());
}

TEST(ResourcePictures, TapeFramesAre144By100AndDistinct) {
    for (int id : paper_tape_frames) {
        EXPECT_EQ(resource_picture(id).size(), QSize(144, 100)) << id;
        for (int other : paper_tape_frames) {
            if (other < id) {
                EXPECT_NE(resource_picture(id).toImage(), resource_picture(other).toImage()) << id << " " << other;
            }
        }
    }
    EXPECT_TRUE(resource_picture(305).isNull());
}

TEST(ResourcePictures, UnknownIdsGiveEmptyPicturesAndRepeatsTheSameOne) {
    EXPECT_TRUE(resource_picture(101).isNull());
    EXPECT_TRUE(resource_picture(7999).isNull());
    EXPECT_TRUE(resource_picture(8128).isNull());
    EXPECT_EQ(&resource_picture(2000), &resource_picture(2000));
}

}  // namespace
}  // namespace ondrakite

/*
 * Checks pictures fetched by number through their pixels instead of against stored copies. For the
 * large segment images, lit_segments turns a picture back into a bit mask that can be compared
 * with a number; the glyph strip is checked against the rectangles of its segments. Icons and tape
 * frames are held to their size and to being different from one another.
 */
#include "platform/resource_pictures.h"

#include "platform/keypad_glyph_strip.h"

#include <QImage>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// A point in the middle of each segment, a to g.
const QPoint segment_centres[7] = {{24, 8}, {40, 27}, {40, 64}, {24, 83},
                                   {8, 64}, {8, 27},  {24, 45}};

// Samples one pixel for each segment, with a as bit 0 and g as bit 6: green sets the bit, dark red
// leaves it clear. Another colour fails the test but counts as unlit, so the caller still gets a
// mask to report.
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
        // The offset from 8000 is itself the mask. Image 8005 has offset 5, bits 0 and 2, so
        // segments a and c are lit.
        const QPixmap& picture = resource_picture(8000 + v);
        ASSERT_EQ(picture.size(), QSize(48, 91));
        EXPECT_EQ(lit_segments(picture), v) << "image " << 8000 + v;
        EXPECT_EQ(picture.toImage().pixelColor(1, 1), QColor(Qt::black));
    }
}

TEST(ResourcePictures, HexDigitsShowTheirSegments) {
    struct Case { int id; int segments; };
    // The masks use the bit order of lit_segments: 0x30 is bits 4 and 5, the two left segments e
    // and f, and 0x3F is all but the middle bar g. The list skips 101, which has no picture.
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
    // Compares the channels instead of an exact colour, so the shade may change as long as green
    // outweighs red in the middle.
    EXPECT_GT(centre.green(), centre.red());
    const QColor red_centre = resource_picture(2010).toImage().pixelColor(16, 16);
    EXPECT_GT(red_centre.red(), red_centre.green());
}

TEST(ResourcePictures, TapeFramesAre144By100AndDistinct) {
    for (int id : paper_tape_frames) {
        EXPECT_EQ(resource_picture(id).size(), QSize(144, 100)) << id;
        for (int other : paper_tape_frames) {
            // Taking the smaller numbers alone compares each pair once and keeps a frame from
            // being compared with itself.
            if (other < id) {
                EXPECT_NE(resource_picture(id).toImage(), resource_picture(other).toImage()) << id << " " << other;
            }
        }
    }
    EXPECT_TRUE(resource_picture(305).isNull());
}

// The keypad's strip: each column lights the segments that the digit's letters name, the
// rest of each segment unlit, everything else black.
TEST(ResourcePictures, KeypadGlyphStripLightsTheSegmentsOfEachColumn) {
    const char* const lit_letters[18] = {
        "abcdef", "bc",     "abdeg", "abcdg", "bcfg",  "acdfg", "acdefg", "abc", "abcdefg",
        "abcdfg", "abcefg", "cdefg", "adef",  "bcdeg", "adefg", "aefg",   "",    "g",
    };
    const QImage strip = resource_picture(picture_keypad_glyph_strip).toImage();
    ASSERT_EQ(strip.size(), QSize(288, 23));
    // A map of one column, 13 by 23 pixels, in which the pixels of all seven segments are 1. What
    // stays 0 is background, and the same map serves for all the columns.
    QImage segment_pixels(13, 23, QImage::Format_Mono);
    segment_pixels.fill(0);
    for (int bit = 0; bit < 7; ++bit) {
        // The bottom and right of a QRect are the last pixels inside it, hence the <= in both
        // loops.
        const QRect rect = keypad_segment_rect(bit);
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) segment_pixels.setPixel(x, y, 1);
    }
    for (int column = 1; column <= 18; ++column) {
        const std::string letters = lit_letters[column - 1];
        for (int bit = 0; bit < 7; ++bit) {
            const bool lit = letters.find(static_cast<char>('a' + bit)) != std::string::npos;
            // Columns count from 1 and are 13 pixels wide, so column 3 starts at x = 26. Two
            // opposite corners and the centre are sampled, which also shows a segment that is
            // shifted or too short.
            const QRect rect = keypad_segment_rect(bit).translated((column - 1) * 13, 0);
            for (const QPoint& point : {rect.topLeft(), rect.center(), rect.bottomRight()})
                EXPECT_EQ(strip.pixelColor(point), lit ? QColor(0, 255, 0) : QColor(128, 0, 0))
                    << "column " << column << " segment " << char('a' + bit);
        }
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 13; ++x) {
                // Segment pixels were sampled above; here the background must be black. The
                // assertion stops at the first wrong pixel instead of reporting hundreds.
                if (segment_pixels.pixelIndex(x, y) == 0) {
                    ASSERT_EQ(strip.pixelColor((column - 1) * 13 + x, y), QColor(Qt::black))
                        << "column " << column << " at " << x << "," << y;
                }
            }
        }
    }
    // The 18 columns of 13 pixels end at x = 234, and the other 54 pixels of the strip's width
    // hold no glyph.
    for (int x = 234; x < 288; ++x) EXPECT_EQ(strip.pixelColor(x, 12), QColor(Qt::black)) << x;
    EXPECT_EQ(keypad_glyph_segments(0), 0);
    EXPECT_EQ(keypad_glyph_segments(19), 0);
}

TEST(ResourcePictures, UnknownIdsGiveEmptyPicturesAndRepeatsTheSameOne) {
    // 7999 and 8128 lie just outside the 128 segment images, so they catch a range check that is
    // off by one.
    EXPECT_TRUE(resource_picture(101).isNull());
    EXPECT_TRUE(resource_picture(7999).isNull());
    EXPECT_TRUE(resource_picture(8128).isNull());
    // Compares addresses, not contents: a repeated request must return the same stored picture.
    EXPECT_EQ(&resource_picture(2000), &resource_picture(2000));
}

}  // namespace
}  // namespace ondrakite

/*
 * Checks the burner by drawing small glyph tables into sheets and comparing the exact set of dark
 * pixels with positions worked out by hand. The positions follow one rule: a sheet row holds 64
 * cells of 10 by 15 pixels, so glyph g starts at x = g % 64 * 10 and y = g / 64 * 15. Some tests
 * look at the image in memory, others save it first and check the file.
 */
#include "workbench/char_rom/char_rom_burner.h"

#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

#include <vector>

using namespace ondrakite;

namespace {

GlyphTable empty_table() {
    GlyphTable table{};
    return table;
}

// Points come out row by row and left to right, so an expected list has to be written in that
// order to compare equal.
std::vector<QPoint> black_pixels(const QImage& image) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) found.emplace_back(x, y);
    return found;
}

// The image as the display will see it: saved and read back from the file.
QImage burnt_and_read_back(const GlyphTable& table) {
    const QString path = QString::fromStdString(testing::TempDir()) + "/sheet.cro";
    EXPECT_TRUE(save_char_rom(burn_char_rom(table), path));
    QImageReader reader(path);
    // The .cro suffix names no image format, so the reader has to recognise the bitmap by its
    // content.
    EXPECT_EQ(reader.format(), "bmp");
    return reader.read();
}

}  // namespace

TEST(CharRomBurner, SingleInkPixelLandsAtItsCellAndColumn) {
    GlyphTable table = empty_table();
    table[0x41][0] = 1;  // row 1, column 1 of 'A'
    const QImage image = burnt_and_read_back(table);
    ASSERT_EQ(image.size(), QSize(640, 125));
    EXPECT_EQ(black_pixels(image), std::vector<QPoint>{QPoint(10, 15)});
}

TEST(CharRomBurner, CellCornersAndFullRows) {
    // Bit 0 is the leftmost column and bit 9 the rightmost. Glyph 256 + 0x20 = 288 = 4 * 64 + 32
    // starts at (320, 60), so its row 15 and bit 9 meet at (329, 74).
    const struct { int glyph, row, value; std::vector<QPoint> pixels; } cases[] = {
        {0, 1, 1 << 9, {{9, 0}}},             // column 10 at x + 9
        {0x41, 15, 1, {{10, 29}}},            // row 15 at y + 14
        {511, 1, 1, {{630, 105}}},            // inverse image of $FF: the last cell
        {256 + 0x20, 15, 1 << 9, {{329, 74}}},
        {63, 2, 1023, {{630, 1}, {631, 1}, {632, 1}, {633, 1}, {634, 1},
                       {635, 1}, {636, 1}, {637, 1}, {638, 1}, {639, 1}}},
    };
    for (const auto& c : cases) {
        GlyphTable table = empty_table();
        table[c.glyph][c.row - 1] = c.value;
        EXPECT_EQ(black_pixels(burn_char_rom(table)), c.pixels) << "glyph " << c.glyph;
    }
}

TEST(CharRomBurner, InverseImagesFillTheLowerHalfAndTheFooterStaysWhite) {
    GlyphTable table = empty_table();
    fill_inverse_images(table);
    const QImage sheet = burn_char_rom(table);
    // The 256 blank codes invert to solid cells of 10 * 15 = 150 pixels.
    EXPECT_EQ(black_pixels(sheet).size(), 256u * 150u);
    EXPECT_EQ(qGray(sheet.pixel(0, 59)), 255);   // last row of the codes
    EXPECT_EQ(qGray(sheet.pixel(0, 60)), 0);     // first row of the inverse images
    EXPECT_EQ(qGray(sheet.pixel(639, 119)), 0);
    for (int y = 120; y < 125; ++y) EXPECT_EQ(qGray(sheet.pixel(320, y)), 255) << y;
}

TEST(CharRomBurner, HighBitsBeyondTheTenColumnsAreIgnored) {
    GlyphTable table = empty_table();
    // 1024 is bit 10, one past the last column; only bit 1 is drawn, at x = 10 + 1.
    table[1][0] = 1024 | 2;
    EXPECT_EQ(black_pixels(burn_char_rom(table)), std::vector<QPoint>{QPoint(11, 0)});
}

TEST(CharRomBurner, ProgressClimbsOneStepPerSheetRow) {
    std::vector<int> steps;
    burn_char_rom(empty_table(), [&](int percent) { steps.push_back(percent); });
    // Eight sheet rows at 12 percent each end at 96; no closing 100 is reported.
    EXPECT_EQ(steps, (std::vector<int>{12, 24, 36, 48, 60, 72, 84, 96}));
}

TEST(CharRomBurner, TheImageIsAnEightBitPaletteBitmap) {
    const QString path = QString::fromStdString(testing::TempDir()) + "/depth.cro";
    ASSERT_TRUE(save_char_rom(burn_char_rom(empty_table()), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54);
    const auto little_endian = [&](int at, int size) {
        uint32_t value = 0;
        // Bytes are taken from the highest address down. The cast to unsigned keeps a byte of 0x80
        // or more from being sign-extended into the sum.
        for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return value;
    };
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(little_endian(28, 2), 8u);   // bits per pixel
    EXPECT_EQ(little_endian(30, 4), 0u);   // no compression
    // One byte a pixel, rows padded to 4 bytes, after the header and a 256-colour palette.
    EXPECT_EQ(little_endian(10, 4), 54u + 256 * 4);
    // 640 is already a multiple of 4, so no row is padded: 54 + 1024 + 80000 bytes.
    EXPECT_EQ(static_cast<uint32_t>(bytes.size()), 54u + 256 * 4 + 640 * 125);
}

TEST(CharRomBurner, UnwritablePathFails) {
    EXPECT_FALSE(save_char_rom(burn_char_rom(empty_table()), "/nonexistent/folder/x.cro"));
}

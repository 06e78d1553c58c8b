/*
 * Draws a glyph table as one sheet and saves it as a bitmap. burn_char_rom goes through the sheet
 * row by row, unpacks each glyph to a grid, draws that as a small cell picture and copies the cell
 * to its place. Cells and sheet share one palette, so pixels are copied as palette indices with no
 * colour conversion.
 */
#include "workbench/char_rom/char_rom_burner.h"

namespace ondrakite {

namespace {

// The palette of an 8-bit bitmap: index 0 white paper, index 1 black ink, the rest unused
// (black). A table of 16 colours or fewer would be written as a 4-bit bitmap.
QList<QRgb> sheet_colours() {
    QList<QRgb> colours(256, qRgb(0, 0, 0));
    colours[0] = qRgb(255, 255, 255);
    return colours;
}

QImage white_picture(int width, int height) {
    QImage picture(width, height, QImage::Format_Indexed8);
    // Static, so the 256 entries are built once and not again for each of the 512 cells.
    static const QList<QRgb> colours = sheet_colours();
    picture.setColorTable(colours);
    // A new QImage has undefined pixels; index 0 makes them white.
    picture.fill(0);
    return picture;
}

}  // namespace

QImage draw_glyph_cell(const GlyphGrid& grid) {
    QImage cell = white_picture(glyph_cell_width, glyph_cell_height);
    for (int r = 0; r < glyph_row_count; ++r)
        for (int c = 0; c < glyph_column_count; ++c)
            if (grid[r][c] == 1) cell.setPixel(c, r, 1);
    return cell;
}

void copy_glyph_to_sheet(CharRomImage& sheet, const QImage& cell, int x, int y) {
    for (int r = 0; r < cell.height(); ++r)
        for (int c = 0; c < cell.width(); ++c) sheet.setPixel(x + c, y + r, cell.pixelIndex(c, r));
}

CharRomImage burn_char_rom(const GlyphTable& table, const std::function<void(int)>& after_row) {
    CharRomImage sheet = white_picture(char_rom_width, char_rom_height);
    for (int j = 1; j <= char_rom_rows; ++j) {
        for (int i = 1; i <= char_rom_columns; ++i) {
            // j and i count from 1 but glyphs from 0: j = 2, i = 2 gives 64 * 1 + 1 = 65.
            const int glyph = char_rom_columns * (j - 1) + (i - 1);
            copy_glyph_to_sheet(sheet, draw_glyph_cell(unpack_glyph_rows(table, glyph)),
                                glyph_cell_x(glyph), glyph_cell_y(glyph));
        }
        // The last of the 8 rows reports 96, so the progress never reaches 100.
        if (after_row) after_row(12 * j);
    }
    return sheet;
}

bool save_char_rom(const CharRomImage& sheet, const QString& path) { return sheet.save(path, "BMP"); }

}  // namespace ondrakite

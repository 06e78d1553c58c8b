#pragma once
#include "common/char_rom_layout.h"
#include "common/glyph_grid.h"
#include "common/jedec_file.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>

namespace ondrakite {

// A character ROM image (.cro): a black and white 640 x 125 bitmap of 64 x 8 glyph cells.
using CharRomImage = QImage;

// The 10 x 15 cell picture of a grid: ink black, the rest white.
QImage draw_glyph_cell(const GlyphGrid& grid);

void copy_glyph_to_sheet(CharRomImage& sheet, const QImage& cell, int x, int y);

// Draws all 512 glyphs into a new sheet, white where no cell lies. After each sheet row
// j (1..8) it calls after_row(12 j), the burner window's progress.
CharRomImage burn_char_rom(const GlyphTable& table, const std::function<void(int)>& after_row = {});

// Saves the sheet as an 8-bit palette Windows bitmap (one byte a pixel, 256 palette
// entries: 0 white, 1 black), as the character ROM images in use are, replacing any file of
// that name.
bool save_char_rom(const CharRomImage& sheet, const QString& path);

}  // namespace ondrakite

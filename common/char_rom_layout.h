#pragma once

namespace ondrakite {

// The character ROM image: a sheet of 64 x 8 glyph cells of 10 x 15 pixels from the
// top-left corner, five white rows below them. Glyph k (0..511) sits at
// (glyph_cell_x(k), glyph_cell_y(k)); the burner writes it and the display copies from it.
constexpr int char_rom_width = 640;
constexpr int char_rom_height = 125;
constexpr int char_rom_columns = 64;
constexpr int char_rom_rows = 8;
constexpr int glyph_cell_width = 10;
constexpr int glyph_cell_height = 15;

constexpr int glyph_cell_x(int glyph) { return glyph_cell_width * (glyph % char_rom_columns); }
constexpr int glyph_cell_y(int glyph) { return glyph_cell_height * (glyph / char_rom_columns); }

}  // namespace ondrakite

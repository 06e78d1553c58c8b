#pragma once
#include "common/jedec_file.h"

#include <array>

namespace ondrakite {

// One glyph as 15 rows of 10 pixels, 1 = ink; grid[r][c] is row r + 1, column c + 1.
using GlyphGrid = std::array<std::array<int, glyph_column_count>, glyph_row_count>;

GlyphGrid unpack_glyph_rows(const GlyphTable& table, int glyph);

// The row values of a grid: bit c - 1 of a row holds column c.
GlyphRows pack_glyph_rows(const GlyphGrid& grid);

}  // namespace ondrakite

/*
 * Converts glyph rows between bit masks and single pixels, with the lowest bit at column index 0.
 */
#include "common/glyph_grid.h"

namespace ondrakite {

GlyphGrid unpack_glyph_rows(const GlyphTable& table, int glyph) {
    GlyphGrid grid{};
    // A row value of 5 gives 1, 0, 1 and then seven zeros.
    for (int r = 0; r < glyph_row_count; ++r)
        for (int c = 0; c < glyph_column_count; ++c) grid[r][c] = (table[glyph][r] >> c) & 1;
    return grid;
}

GlyphRows pack_glyph_rows(const GlyphGrid& grid) {
    GlyphRows rows{};
    for (int r = 0; r < glyph_row_count; ++r)
        for (int c = 0; c < glyph_column_count; ++c)
            if (grid[r][c] != 0) rows[r] |= 1 << c;
    return rows;
}

}  // namespace ondrakite

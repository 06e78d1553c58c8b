/*
 * Holds the glyph table and the grid in which one character at a time is edited. Choosing a
 * character stores the old grid before it loads the new one, so drawn pixels are not lost on the
 * way.
 */
#include "accessories/glyfora/glyph_editor.h"

#include <algorithm>

namespace ondrakite {

void GlyphEditor::choose_character(int code) {
    if (code < 0 || code >= glyph_count / 2) return;
    store_grid_in_character();
    current_code_ = code;
    load_character_into_grid();
}

void GlyphEditor::store_grid_in_character() {
    const GlyphRows rows = pack_glyph_rows(edit_grid_);
    for (int r = 0; r < glyph_row_count; ++r) {
        table_[current_code_][r] = rows[r];
        // Subtracting from a full row flips all its pixels: with a full row of 1023, a stored 1
        // gives 1022 and an empty row gives 1023.
        table_[current_code_ + glyph_count / 2][r] = full_glyph_row - rows[r];
    }
}

void GlyphEditor::load_character_into_grid() { edit_grid_ = unpack_glyph_rows(table_, current_code_); }

bool GlyphEditor::paint_cell(int column, int row, PaintButtons buttons) {
    set_modified_ = true;
    if (buttons != PaintButtons::left && buttons != PaintButtons::right) return false;
    // A drag can leave the area, so column 12 becomes 9 and column -1 becomes 0.
    column = std::clamp(column, 0, glyph_column_count - 1);
    row = std::clamp(row, 0, glyph_row_count - 1);
    edit_grid_[row][column] = buttons == PaintButtons::left ? 1 : 0;
    return true;
}

void GlyphEditor::copy() {
    copy_buffer_ = edit_grid_;
    paste_enabled_ = true;
}

void GlyphEditor::paste() {
    if (!paste_enabled_) return;
    edit_grid_ = copy_buffer_;
    // One copy allows one paste; another needs a new copy().
    paste_enabled_ = false;
}

void GlyphEditor::clear_grid() {
    edit_grid_ = {};
    paste_enabled_ = false;
}

void GlyphEditor::invert() {
    for (auto& row : edit_grid_)
        for (auto& cell : row) cell = cell != 0 ? 0 : 1;
}

void GlyphEditor::clear_set() {
    table_ = {};
    edit_grid_ = {};
    set_modified_ = false;
}

void GlyphEditor::replace_table(const GlyphTable& table) {
    table_ = table;
    load_character_into_grid();
}

}  // namespace ondrakite

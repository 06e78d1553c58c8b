#pragma once
// The character ROM editor's set and its edit grid, without any window. A character's pixels
// live in the edit grid while it is the current one and reach the table only when the grid
// is stored (on choosing another character and on saving); storing also rewrites its
// inverse image.
#include "common/glyph_grid.h"
#include "common/jedec_file.h"

namespace ondrakite {

enum class PaintButtons { none, left, right, both };

class GlyphEditor {
public:
    GlyphEditor() { clear_set(); }

    const GlyphTable& table() const { return table_; }
    const GlyphGrid& grid() const { return edit_grid_; }
    int current_code() const { return current_code_; }
    bool modified() const { return set_modified_; }
    bool paste_enabled() const { return paste_enabled_; }
    void set_modified(bool modified) { set_modified_ = modified; }

    // Stores the grid into the current character, then makes `code` (0..255) current.
    void choose_character(int code);
    void store_grid_in_character();
    // The pointer over cell (column, row) with these buttons; out-of-range cells are taken
    // to the nearest edge. Any pointer activity marks the set modified. True when the cell
    // was painted.
    bool paint_cell(int column, int row, PaintButtons buttons);

    void copy();
    void paste();
    void clear_grid();
    void invert();
    // Every glyph and the grid cleared; the set counts as saved.
    void clear_set();
    // A whole set read from a file: the grid shows the current character from it.
    void replace_table(const GlyphTable& table);

private:
    void load_character_into_grid();

    GlyphTable table_{};
    GlyphGrid edit_grid_{};
    GlyphGrid copy_buffer_{};
    int current_code_ = 0;
    bool set_modified_ = false;
    bool paste_enabled_ = false;
};

}  // namespace ondrakite

// The set and its edit grid: storing, inverse images, painting and the grid commands.
#include "accessories/glyfora/glyph_editor.h"

#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// Cells hold 0 or 1, so the sum is the number of set cells, out of 150 in a grid of 15 rows by 10
// columns.
int set_cells(const GlyphGrid& grid) {
    int count = 0;
    for (const auto& row : grid)
        for (const int cell : row) count += cell;
    return count;
}

// Painting changes only the grid; it is choosing another character that stores the grid under the
// code being left, and its inverse image 0x100 codes higher.
TEST(GlyphEditor, AStoredCharacterRewritesItsInverseImage) {
    GlyphEditor editor;
    editor.choose_character(0x41);
    EXPECT_TRUE(editor.paint_cell(0, 0, PaintButtons::left));
    editor.choose_character(0x42);
    // Column 0 is bit 0 of a row's word, so one painted cell gives 1, and its inverse over ten
    // columns is 1023 - 1 = 1022.
    EXPECT_EQ(editor.table()[0x41][0], 1);
    EXPECT_EQ(editor.table()[0x141][0], 1022);
    for (int r = 1; r < glyph_row_count; ++r) {
        EXPECT_EQ(editor.table()[0x41][r], 0);
        EXPECT_EQ(editor.table()[0x141][r], 1023);
    }
    EXPECT_EQ(set_cells(editor.grid()), 0) << "$42 is empty";
    editor.choose_character(0x41);
    EXPECT_EQ(editor.grid()[0][0], 1);
}

// Code 0x10 and its inverse are read in as a pair that doesn't match, so any rewriting of
// characters that were not chosen would show here.
TEST(GlyphEditor, CharactersNeverChosenKeepWhatTheyWereReadWith) {
    GlyphTable read{};
    read[0x10][3] = 77;
    read[0x110][3] = 5;  // an inverse image made elsewhere
    read[0x20][0] = 1023;
    GlyphEditor editor;
    editor.replace_table(read);
    editor.choose_character(0x20);
    EXPECT_EQ(editor.grid()[0][9], 1);
    // Leaving 0x20 stores it again and makes its inverse: the full row 0 becomes 0, and the empty
    // row 1 becomes 1023.
    editor.choose_character(0x21);
    EXPECT_EQ(editor.table()[0x10][3], 77);
    EXPECT_EQ(editor.table()[0x110][3], 5);
    EXPECT_EQ(editor.table()[0x120][0], 0);
    EXPECT_EQ(editor.table()[0x120][1], 1023);
}

// Positions outside the grid are pulled to the nearest edge, so column 12, row 20 lands on column
// 9, row 14. Note that the table gives the pointer as column then row, but the expected cell as
// row then column.
TEST(GlyphEditor, PaintingTakesThePointerToTheGridEdgesAndMarksTheSet) {
    struct Case {
        int column, row;
        PaintButtons buttons;
        bool painted;
        int cell_row, cell_column, value;
    };
    const Case cases[] = {
        {3, 4, PaintButtons::left, true, 4, 3, 1},
        {-2, -1, PaintButtons::left, true, 0, 0, 1},
        {12, 20, PaintButtons::left, true, 14, 9, 1},
        {9, 14, PaintButtons::left, true, 14, 9, 1},
        {3, 4, PaintButtons::both, false, 4, 3, 0},
        {3, 4, PaintButtons::none, false, 4, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        GlyphEditor editor;
        EXPECT_EQ(editor.paint_cell(c.column, c.row, c.buttons), c.painted);
        // This holds for the both and none cases too, where paint_cell returns false and no cell
        // changes.
        EXPECT_TRUE(editor.modified());
        EXPECT_EQ(editor.grid()[c.cell_row][c.cell_column], c.value);
        EXPECT_EQ(set_cells(editor.grid()), c.value);
    }
    GlyphEditor editor;
    editor.paint_cell(5, 5, PaintButtons::left);
    editor.paint_cell(5, 5, PaintButtons::right);
    EXPECT_EQ(set_cells(editor.grid()), 0);
}

TEST(GlyphEditor, CopyPasteClearAndInvertWorkOnTheGridOnly) {
    GlyphEditor editor;
    EXPECT_FALSE(editor.paste_enabled());
    editor.paint_cell(0, 0, PaintButtons::left);
    editor.paint_cell(9, 14, PaintButtons::left);
    // Painting has marked the set as modified; resetting the mark here lets the last check show
    // that none of the later commands sets it.
    editor.set_modified(false);
    editor.copy();
    EXPECT_TRUE(editor.paste_enabled());
    editor.choose_character(7);
    editor.paste();
    EXPECT_EQ(set_cells(editor.grid()), 2);
    EXPECT_EQ(editor.grid()[14][9], 1);
    EXPECT_FALSE(editor.paste_enabled()) << "a second paste needs another copy";
    EXPECT_EQ(editor.table()[7][0], 0) << "paste does not store";

    editor.invert();
    // Inverting swaps set and clear cells: 150 - 2 = 148, and a second inversion brings back the
    // 2.
    EXPECT_EQ(set_cells(editor.grid()), 148);
    editor.invert();
    EXPECT_EQ(set_cells(editor.grid()), 2);
    editor.copy();
    editor.clear_grid();
    EXPECT_EQ(set_cells(editor.grid()), 0);
    // Clearing the grid also withdraws the copy made just before it.
    EXPECT_FALSE(editor.paste_enabled());
    EXPECT_FALSE(editor.modified()) << "the grid commands leave the set's state alone";
}

TEST(GlyphEditor, ClearingTheSetForgetsEveryGlyph) {
    GlyphEditor editor;
    editor.paint_cell(1, 1, PaintButtons::left);
    // Leaving the painted character stores it, so the table has something to lose when the set is
    // cleared.
    editor.choose_character(1);
    editor.clear_set();
    EXPECT_FALSE(editor.modified());
    // Inverse images go to zero as well, not to the 1023 that storing an empty character would
    // give them.
    EXPECT_EQ(editor.table(), GlyphTable{});
    EXPECT_EQ(editor.current_code(), 1);
}

}  // namespace
}  // namespace ondrakite

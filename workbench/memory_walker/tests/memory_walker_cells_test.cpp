/*
 * Checks both directions between a memory cell and its grid text: walker_cell_text turns the cell
 * table into the strings of the four columns, and edit_memory_location turns typed text into a
 * value or refuses it. The display tests build a fresh Machine and write its cell fields directly,
 * so no widget takes part.
 */
#include "workbench/memory_walker/memory_walker_cells.h"

#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// Stands in for an absent text with a string of its own, because the flag columns can also yield
// an empty text and the two must not compare equal.
std::string text(const MemoryCellTable& cells, int32_t row, int column) {
    return walker_cell_text(cells, row, column).value_or("<none>");
}

TEST(WalkerCells, FreshMemoryRows) {
    Machine machine;
    const MemoryCellTable& cells = machine.memory_cells;
    struct Case { int32_t row; const char* bp; const char* step; const char* address; const char* data; };
    for (Case c : {Case{0x4000, " ", "  ", "$4000", "$XX"}, {0x0100, " ", "  ", "$0100", "$##"},
                   {0x0000, " ", "  ", "$0000", "$00"}, {0xFFFF, " ", "  ", "$FFFF", "$XX"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(text(cells, c.row, walker_breakpoint_column), c.bp);
        EXPECT_EQ(text(cells, c.row, walker_step_column), c.step);
        EXPECT_EQ(text(cells, c.row, walker_address_column), c.address);
        EXPECT_EQ(text(cells, c.row, walker_data_column), c.data);
    }
}

TEST(WalkerCells, DataTexts) {
    Machine machine;
    MemoryCellTable& cells = machine.memory_cells;
    struct Case { int32_t value; const char* shown; };
    // 256 and 257 are shown as marks rather than numbers; 258 is plain hex again, 0x102 giving
    // "$102". Small values are padded to two digits, so 5 gives "$05".
    for (Case c : {Case{0, "$00"}, {5, "$05"}, {0x3F, "$3F"}, {255, "$FF"}, {256, "$XX"},
                   {257, "$##"}, {258, "$102"}, {0x1234, "$1234"}}) {
        cells[0x4000].cell_value = c.value;
        EXPECT_EQ(text(cells, 0x4000, walker_data_column), c.shown) << c.value;
    }
}

TEST(WalkerCells, FlagColumnsShowOnlyTheirOwnValues) {
    Machine machine;
    MemoryCellTable& cells = machine.memory_cells;
    struct Case { int32_t flag; const char* bp; const char* step; };
    // Flag 0 gives blanks, one for BP and two for Step, while a flag belonging to the other
    // column, or to neither like -1, gives an empty text.
    for (Case c : {Case{0, " ", "  "}, {1, "BP", ""}, {2, "", ">>"}, {-1, "", ""}}) {
        cells[0x4010].breakpoint_flag = c.flag;
        cells[0x4010].pc_marker = c.flag;
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(text(cells, 0x4010, walker_breakpoint_column), c.bp);
        EXPECT_EQ(text(cells, 0x4010, walker_step_column), c.step);
    }
}

TEST(WalkerCells, NoValueOutsideTheGrid) {
    Machine machine;
    // The table has an entry at 0x10000, one past the last grid row 0xFFFF, so even a flag set
    // there must yield no text.
    machine.memory_cells[0x10000].breakpoint_flag = breakpoint_set;
    for (auto [row, column] : {std::pair{-1, 0}, {0x10000, 0}, {0x10000, 3}, {0, -1}, {0, 4}}) {
        EXPECT_FALSE(walker_cell_text(machine.memory_cells, row, column)) << row << "," << column;
    }
}

TEST(WalkerCells, EditedTexts) {
    struct Case { const char* typed; std::optional<int32_t> stored; };
    // Digits may be in either case, "$3f" being 3 * 16 + 15 = 63, but the mark "$Xx" with mixed
    // case is refused.
    for (Case c : {Case{"$3f", 63}, {"$3F", 63}, {"$00", 0}, {"$ff", 255}, {"$XX", ram_unset_value},
                   {"$xx", ram_unset_value}, {"$##", rom_empty_value},
                   // refused: the cell keeps its byte
                   {"$1234", {}}, {"$3", {}}, {"3f", {}}, {"", {}}, {"$3G", {}}, {"#3F", {}},
                   {"$Xx", {}}, {"$#X", {}}, {" $3F", {}}, {"$ 3", {}}}) {
        EXPECT_EQ(edit_memory_location(c.typed), c.stored) << '"' << c.typed << '"';
    }
}

}  // namespace
}  // namespace ondrakite

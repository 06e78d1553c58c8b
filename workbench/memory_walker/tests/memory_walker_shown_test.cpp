/*
 * Checks how WalkerShownCells remembers the text painted for a cell and reports the cells whose
 * present text differs from it. Tests paint some cells, alter the memory table behind them, and
 * compare the reported (row, column) pairs. Reporting does not mark a cell as shown; a call to
 * painted does.
 */
#include "workbench/memory_walker/memory_walker_shown.h"

#include <gtest/gtest.h>

namespace ondrakite {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Keeps the callback order, so the expected lists must run by row and then by column.
Cells changed(const WalkerShownCells& shown, const MemoryCellTable& cells, int first, int last) {
    Cells found;
    shown.for_each_changed(cells, first, last,
                           [&](int row, int column) { found.emplace_back(row, column); });
    return found;
}

void paint_rows(WalkerShownCells& shown, const MemoryCellTable& cells, int first, int last) {
    for (int row = first; row <= last; ++row)
        for (int column = 0; column < walker_column_count; ++column) shown.painted(cells, row, column);
}

TEST(WalkerShownCells, CellsNeverPaintedAreChanged) {
    Machine machine;
    WalkerShownCells shown;
    // The range runs five rows past the grid's end, and nothing is reported for those. Column 2,
    // the address, is missing although it was never painted either.
    EXPECT_EQ(changed(shown, machine.memory_cells, 0xFFFF, 0xFFFF + 5),
              (Cells{{0xFFFF, 0}, {0xFFFF, 1}, {0xFFFF, 3}}));
    shown.painted(machine.memory_cells, 0xFFFF, walker_step_column);
    shown.painted(machine.memory_cells, 0x10000, walker_step_column);  // no such row
    EXPECT_EQ(changed(shown, machine.memory_cells, 0xFFFF, 0xFFFF),
              (Cells{{0xFFFF, 0}, {0xFFFF, 3}}));
}

TEST(WalkerShownCells, OnlyTheColumnOfAChangedFieldIsChanged) {
    Machine machine;
    MemoryCellTable& cells = machine.memory_cells;
    struct Case { const char* what; void (*change)(MemoryCell&); Cells expected; };
    // The address case expects no change: the field cell_address has no effect on what is
    // reported.
    for (Case c : {Case{"nothing", [](MemoryCell&) {}, {}},
                   {"breakpoint", [](MemoryCell& cell) { cell.breakpoint_flag = breakpoint_set; },
                    {{0x4001, 0}}},
                   {"marker", [](MemoryCell& cell) { cell.pc_marker = pc_marker_set; }, {{0x4001, 1}}},
                   {"value", [](MemoryCell& cell) { cell.cell_value = 0x20; }, {{0x4001, 3}}},
                   {"address", [](MemoryCell& cell) { cell.cell_address = 7; }, {}}}) {
        SCOPED_TRACE(c.what);
        WalkerShownCells shown;
        paint_rows(shown, cells, 0x4000, 0x4002);
        // The cases share one Machine, so putting this copy back also gives the next case an
        // unaltered table.
        MemoryCell kept = cells[0x4001];
        c.change(cells[0x4001]);
        EXPECT_EQ(changed(shown, cells, 0x4000, 0x4002), c.expected);
        // Painted again, it is what the grid shows; put back, it is changed again.
        paint_rows(shown, cells, 0x4001, 0x4001);
        EXPECT_EQ(changed(shown, cells, 0x4000, 0x4002), Cells{});
        cells[0x4001] = kept;
        EXPECT_EQ(changed(shown, cells, 0x4000, 0x4002), c.expected);
    }
}

}  // namespace
}  // namespace ondrakite

#pragma once
// What the memory walker's grid last painted in each cell, so that a refresh repaints only the
// cells whose text would now differ. Standard C++ only.
#include <cstdint>
#include <vector>

#include "engine/core/machine.h"
#include "workbench/memory_walker/memory_walker_cells.h"

namespace ondrakite {

class WalkerShownCells {
public:
    WalkerShownCells();

    // The cell was just painted from `cells`. Any painting counts, on screen or not.
    void painted(const MemoryCellTable& cells, int32_t row, int column);

    // Calls changed(row, column) for each cell of rows first..last (clamped to the grid)
    // that was never painted or was painted from other values than the cells hold now.
    // The Address column never changes.
    template <typename Changed>
    void for_each_changed(const MemoryCellTable& cells, int32_t first, int32_t last,
                          Changed&& changed) const;

private:
    // The cell fields a column's text is made of, as last painted.
    struct Row {
        int32_t breakpoint_flag = 0;
        int32_t pc_marker = 0;
        int32_t cell_value = 0;
        uint8_t painted_columns = 0;  // bit per column
    };

    static bool same(const Row& row, const MemoryCell& cell, int column);

    std::vector<Row> rows_;
};

inline bool WalkerShownCells::same(const Row& row, const MemoryCell& cell, int column) {
    if ((row.painted_columns & (1u << column)) == 0) return false;
    switch (column) {
    case walker_breakpoint_column: return row.breakpoint_flag == cell.breakpoint_flag;
    case walker_step_column: return row.pc_marker == cell.pc_marker;
    case walker_data_column: return row.cell_value == cell.cell_value;
    default: return true;
    }
}

template <typename Changed>
void WalkerShownCells::for_each_changed(const MemoryCellTable& cells, int32_t first,
                                        int32_t last, Changed&& changed) const {
    if (first < 0) first = 0;
    if (last >= walker_row_count) last = walker_row_count - 1;
    for (int32_t row = first; row <= last; ++row) {
        const Row& shown = rows_[static_cast<std::size_t>(row)];
        const MemoryCell& cell = cells[row];
        for (int column : {walker_breakpoint_column, walker_step_column, walker_data_column}) {
            if (!same(shown, cell, column)) changed(row, column);
        }
    }
}

}  // namespace ondrakite

/*
 * Copies the fields behind a cell's text at the moment of painting, for for_each_changed() to
 * compare with memory later.
 */
#include "workbench/memory_walker/memory_walker_shown.h"

namespace ondrakite {

WalkerShownCells::WalkerShownCells() : rows_(walker_row_count) {}

void WalkerShownCells::painted(const MemoryCellTable& cells, int32_t row, int column) {
    if (row < 0 || row >= walker_row_count || column < 0 || column >= walker_column_count)
        return;
    Row& shown = rows_[static_cast<std::size_t>(row)];
    const MemoryCell& cell = cells[row];
    switch (column) {
    case walker_breakpoint_column: shown.breakpoint_flag = cell.breakpoint_flag; break;
    case walker_step_column: shown.pc_marker = cell.pc_marker; break;
    case walker_data_column: shown.cell_value = cell.cell_value; break;
    default: break;
    }
    // The bit tells a painted zero from a cell never painted; column 3 sets 1 << 3 = 8. The
    // Address column stores nothing but its bit.
    shown.painted_columns |= static_cast<uint8_t>(1u << column);
}

}  // namespace ondrakite

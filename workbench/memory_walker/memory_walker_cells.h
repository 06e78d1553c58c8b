#pragma once
// What the memory walker shows in each cell and how it reads an edited Data cell.
// Standard C++ only: the grid model asks these for every cell it paints.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/machine.h"

namespace ondrakite {

// One row per address $0000-$FFFF; the table's extra cell $10000 has no row.
inline constexpr int32_t walker_row_count = 65536;

enum WalkerColumn : int {
    walker_breakpoint_column = 0,
    walker_step_column = 1,
    walker_address_column = 2,
    walker_data_column = 3,
    walker_column_count = 4,
};

// The column's caption ("BP", "Step", "Address", "Data"); empty outside the columns.
std::string_view walker_column_caption(int column);

// The text of one cell, read from the cells; no value for a row or column outside the grid.
std::optional<std::string> walker_cell_text(const MemoryCellTable& cells, int32_t row, int column);

// The value an edited Data cell stores: "$" and two hexadecimal digits (either case) give
// 0-255, "$XX" or "$xx" ram_unset_value, "$##" rom_empty_value. Any other text gives no
// value and the cell keeps its byte.
std::optional<int32_t> edit_memory_location(std::string_view value);

}  // namespace ondrakite

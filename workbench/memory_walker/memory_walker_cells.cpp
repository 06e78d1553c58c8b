/*
 * Turns a memory cell into the text of its grid column, and the text of an edited Data cell back
 * into a value. The two special values have texts of their own in both directions, so $XX and $##
 * survive a round trip.
 */
#include "workbench/memory_walker/memory_walker_cells.h"

#include "common/hex_field.h"
#include "common/hex_format.h"

namespace ondrakite {

namespace {

std::string data_text(int32_t value) {
    if (value == ram_unset_value) return "$XX";
    if (value == rom_empty_value) return "$##";
    // Values the bus stores unmasked show all their digits, still behind a "$".
    std::string digits = hex_text(value);
    // 5 becomes "$05", while 291, too big for a byte, becomes "$123", which edit_memory_location()
    // would refuse for its length.
    if (digits.size() < 2) digits.insert(0, "0");
    return "$" + digits;
}

}  // namespace

std::string_view walker_column_caption(int column) {
    switch (column) {
    case walker_breakpoint_column: return "BP";
    case walker_step_column: return "Step";
    case walker_address_column: return "Address";
    case walker_data_column: return "Data";
    default: return {};
    }
}

std::optional<std::string> walker_cell_text(const MemoryCellTable& cells, int32_t row, int column) {
    if (row < 0 || row >= walker_row_count) return std::nullopt;
    const MemoryCell& cell = cells[row];
    switch (column) {
    case walker_breakpoint_column:
        if (cell.breakpoint_flag == breakpoint_set) return "BP";
        // Zero shows as a blank, and a value other than zero or the set marker as an empty string.
        return cell.breakpoint_flag == 0 ? " " : "";
    case walker_step_column:
        if (cell.pc_marker == pc_marker_set) return ">>";
        return cell.pc_marker == 0 ? "  " : "";
    case walker_address_column: return hex4(row);
    case walker_data_column: return data_text(cell.cell_value);
    default: return std::nullopt;
    }
}

std::optional<int32_t> edit_memory_location(std::string_view value) {
    if (value.size() != 3 || value[0] != '$') return std::nullopt;
    std::string_view digits = value.substr(1);
    // Tested before the digits, as X and # are not hexadecimal; a mixed "$Xx" falls through and is
    // refused.
    if (digits == "XX" || digits == "xx") return ram_unset_value;
    if (digits == "##") return rom_empty_value;
    int high = hex_digit_value(digits[0]);
    int low = hex_digit_value(digits[1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "$3F" gives 3 * 16 + 15 = 63.
    return high * 16 + low;
}

}  // namespace ondrakite

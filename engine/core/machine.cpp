/*
 * Gives each memory cell its start-up state, run from Machine's constructor, and maps machine
 * modes to fixed words.
 */
#include "engine/core/machine.h"

namespace ondrakite {

void init_memory_cells(MemoryCellTable& memory_cells) {
    for (int32_t address = 0; address < memory_cell_count; ++address) {
        MemoryCell& cell = memory_cells[address];
        cell.cell_address = address;
        cell.breakpoint_flag = 0;
        cell.pc_marker = 0;
        // $3FFF gets 257 and $4000 gets 256, both outside the byte range.
        cell.cell_value = address < ram_start ? rom_empty_value : ram_unset_value;
    }
    // Must follow the loop, which stored 257 here.
    memory_cells[0].cell_value = 0;
}

std::string_view mode_word(MachineMode mode) {
    switch (mode) {
        case MachineMode::run: return "RUN";
        case MachineMode::step: return "STEP";
        case MachineMode::idle: return "IDLE";
        case MachineMode::reset: return "RESET";
        case MachineMode::power_off: return "POWER_OFF";
    }
    // Reached when the stored value matches no enumerator, such as 0.
    return "ERROR";
}

}  // namespace ondrakite

#include "engine/core/machine.h"

namespace ondrakite {

void init_memory_cells(MemoryCellTable& memory_cells) {
    for (int32_t address = 0; address < memory_cell_count; ++address) {
        MemoryCell& cell = memory_cells[address];
        cell.cell_address = address;
        cell.breakpoint_flag = 0;
        cell.pc_marker = 0;
        cell.cell_value = address < ram_start ? rom_empty_value : ram_unset_value;
    }
    memory_cells[0].cell_value = 0;
}

int32_t compose_status_byte(const CpuState& cpu) {
    int32_t status = 0;
    if (cpu.carry_flag == 1) status += status_carry_bit;
    if (cpu.zero_flag == 1) status += status_zero_bit;
    if (cpu.negative_flag == 1) status += status_negative_bit;
    if (cpu.overflow_flag == 1) status += status_overflow_bit;
    if (cpu.interrupt_mask == 1) status += status_interrupt_bit;
    return status;
}

void apply_status_byte(CpuState& cpu, int32_t status) {
    auto bit = [status](int32_t mask) -> int16_t { return (status & mask) != 0 ? 1 : 0; };
    cpu.carry_flag = bit(status_carry_bit);
    cpu.zero_flag = bit(status_zero_bit);
    cpu.negative_flag = bit(status_negative_bit);
    cpu.overflow_flag = bit(status_overflow_bit);
    cpu.interrupt_mask = bit(status_interrupt_bit);
}

std::string_view mode_word(MachineMode mode) {
    switch (mode) {
        case MachineMode::run: return "RUN";
        case MachineMode::step: return "STEP";
        case MachineMode::idle: return "IDLE";
        case MachineMode::reset: return "RESET";
        case MachineMode::power_off: return "POWER_OFF";
    }
    return "ERROR";
}

}  // namespace ondrakite

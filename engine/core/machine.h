#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/port_tables.h"
#include "common/terminal_state.h"

namespace ondrakite {

inline constexpr int32_t ram_unset_value = 256;  // RAM nothing has written, shown "$XX"
inline constexpr int32_t rom_empty_value = 257;  // ROM never programmed, shown "$##"

// Memory map.
inline constexpr int32_t rom_end = 0x3FFF;
inline constexpr int32_t ram_start = 0x4000;
inline constexpr int32_t ram_end = 0xEFFF;
inline constexpr int32_t input_ports_end = 0xF01F;
inline constexpr int32_t output_ports_end = 0xF03F;
inline constexpr int32_t last_cell_address = 0x10000;  // one cell more than the 16-bit space
inline constexpr int32_t memory_cell_count = last_cell_address + 1;

struct MemoryCell {
    int32_t cell_address = 0;
    int32_t breakpoint_flag = 0;  // 1 = breakpoint
    int32_t pc_marker = 0;        // 2 = next instruction while stepping
    int32_t cell_value = 0;       // 0-255, ram_unset_value or rom_empty_value
};

inline constexpr int32_t breakpoint_set = 1;
inline constexpr int32_t pc_marker_set = 2;

// The 65,537 cells for addresses 0 to $10000. Programs compute addresses that can fall
// outside the table (a stack pointer below 0, a register past $10000); the *_at accessors
// answer for any address: there is no cell there, so no breakpoint, no marker and the
// value ram_unset_value, and marker writes there are dropped. operator[] is for callers
// that hold a valid address (panels, memory tools, fills).
class MemoryCellTable {
public:
    MemoryCellTable() : cells_(memory_cell_count) {}

    static constexpr bool has_cell(int32_t address) {
        return address >= 0 && address <= last_cell_address;
    }
    static constexpr int32_t size() { return memory_cell_count; }

    MemoryCell& operator[](int32_t address) { return cells_[static_cast<std::size_t>(address)]; }
    const MemoryCell& operator[](int32_t address) const {
        return cells_[static_cast<std::size_t>(address)];
    }

    int32_t value_at(int32_t address) const {
        return has_cell(address) ? (*this)[address].cell_value : ram_unset_value;
    }
    int32_t breakpoint_at(int32_t address) const {
        return has_cell(address) ? (*this)[address].breakpoint_flag : 0;
    }
    int32_t marker_at(int32_t address) const {
        return has_cell(address) ? (*this)[address].pc_marker : 0;
    }
    void set_marker(int32_t address, int32_t marker) {
        if (has_cell(address)) (*this)[address].pc_marker = marker;
    }

    MemoryCell* begin() { return cells_.data(); }
    MemoryCell* end() { return cells_.data() + cells_.size(); }
    const MemoryCell* begin() const { return cells_.data(); }
    const MemoryCell* end() const { return cells_.data() + cells_.size(); }

private:
    std::vector<MemoryCell> cells_;
};

// Start-up fill: every cell's address, no breakpoints or markers, cell 0 holds 0, the rest
// of ROM rom_empty_value, everything from $4000 up (ports included) ram_unset_value.
void init_memory_cells(MemoryCellTable& memory_cells);

// The processor's registers and flags, in their design order. The six flags hold 0 or 1,
// the three loaded flags -1 (true) or 0.
struct CpuState {
    int32_t program_counter = 0;
    int32_t address_register = 0;
    int32_t indirect_register = 0;
    int32_t stack_pointer = 0;
    int32_t interrupt_vector = 0;
    int32_t accumulator = 0;
    int32_t instruction_register = 0;
    int32_t memory_address_register = 0;
    int32_t memory_data_register = 0;
    int32_t index_register = 0;
    int16_t subroutine_depth = 0;
    int16_t zero_flag = 0;
    int16_t overflow_flag = 0;
    int16_t negative_flag = 0;
    int16_t carry_flag = 0;
    int16_t interrupt_mask = 0;     // 1 = interrupts enabled
    int16_t interrupt_request = 0;  // IRQ latch
    int16_t stack_pointer_loaded = 0;
    int16_t interrupt_vector_loaded = 0;
    int16_t index_register_loaded = 0;
    int32_t current_instruction_address = 0;
};

inline constexpr int16_t loaded = -1;

// Status byte bits, as PUSHSR and interrupt entry push them.
inline constexpr int32_t status_carry_bit = 1;
inline constexpr int32_t status_zero_bit = 2;
inline constexpr int32_t status_negative_bit = 4;
inline constexpr int32_t status_overflow_bit = 8;
inline constexpr int32_t status_interrupt_bit = 16;

inline int16_t bit7(int32_t value) { return (value & 0x80) != 0 ? 1 : 0; }

// Inline, so that a run block keeps the flags in host registers.
inline int32_t compose_status_byte(const CpuState& cpu) {
    int32_t status = 0;
    if (cpu.carry_flag == 1) status += status_carry_bit;
    if (cpu.zero_flag == 1) status += status_zero_bit;
    if (cpu.negative_flag == 1) status += status_negative_bit;
    if (cpu.overflow_flag == 1) status += status_overflow_bit;
    if (cpu.interrupt_mask == 1) status += status_interrupt_bit;
    return status;
}

inline void apply_status_byte(CpuState& cpu, int32_t status) {
    const auto bit = [status](int32_t mask) -> int16_t { return (status & mask) != 0 ? 1 : 0; };
    cpu.carry_flag = bit(status_carry_bit);
    cpu.zero_flag = bit(status_zero_bit);
    cpu.negative_flag = bit(status_negative_bit);
    cpu.overflow_flag = bit(status_overflow_bit);
    cpu.interrupt_mask = bit(status_interrupt_bit);
}

// Which register supplies the address of a bus access.
enum class BusMode : int16_t {
    via_program_counter = 0,
    via_address_register = 1,
    via_indirect_register = 2,
    via_stack_pointer = 4,
};

// Any other value may be stored (it shows as "ERROR").
enum class MachineMode : int16_t {
    run = 1,
    step = 2,
    idle = 3,
    reset = 4,
    power_off = 5,
};

// "RUN", "STEP", "IDLE", "RESET", "POWER_OFF", or "ERROR" for any other value.
std::string_view mode_word(MachineMode mode);

// One flag per optional window. The true value differs by window, as each window's own
// code sets it; test with the helpers below rather than the raw numbers.
struct WindowOpenFlags {
    int16_t input_port_map_open = 0;    // 1 while open
    int16_t output_port_map_open = 0;   // 1 while open
    int16_t display_panel_open = 0;     // 1 while open
    int16_t memory_walker_open = 0;     // -1 while open
    int16_t message_window_open = 0;    // -1 while open
    int16_t register_display_open = 0;  // 1 while open
    int16_t port_monitor_open = 0;      // -1 while open
};

// The whole simulated computer: one in the program, tests make their own. Nothing keeps a
// shadow copy of any of it.
struct Machine {
    Machine() { init_memory_cells(memory_cells); }

    MemoryCellTable memory_cells;
    CpuState cpu;
    MachineMode machine_mode = MachineMode::power_off;
    MachineMode previous_mode = MachineMode::reset;  // no run loop active
    int16_t power_on = 0;
    double clock_setting = 0;    // delay-loop passes after every opcode fetch
    int16_t big_red_latched = 0;  // -1 while pressed and not yet read
    // Instructions begun by execute_instruction since start-up (a breakpoint stop begins
    // none); the benchmark's count. The machine itself never reads it.
    uint64_t instructions_executed = 0;

    PortTable input_ports;
    PortTable output_ports;
    PrimaryInputDevices primary_input_devices;
    TerminalState terminal;
    WindowOpenFlags windows;

    bool switch_panel_open() const { return primary_input_devices[switch_panel_entry].plugged == 1; }
    bool keypad_open() const { return primary_input_devices[keypad_entry].plugged == 1; }
    bool input_plugged(int port) const { return input_ports[port].plugged == 1; }
    bool output_plugged(int port) const { return output_ports[port].plugged == 1; }

    bool display_panel_open() const { return windows.display_panel_open == 1; }
    bool memory_walker_open() const { return windows.memory_walker_open == -1; }
    bool message_window_open() const { return windows.message_window_open == -1; }
    bool register_display_open() const { return windows.register_display_open == 1; }
    bool port_monitor_open() const { return windows.port_monitor_open == -1; }
};

}  // namespace ondrakite

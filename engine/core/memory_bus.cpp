#include "engine/core/memory_bus.h"

namespace ondrakite {

namespace bus_detail {

// Three input devices change their port when the processor reads it; the value is taken
// first, whether or not the device is plugged in.
void read_input_port(Machine& machine, EngineHooks& hooks) {
    CpuState& cpu = machine.cpu;
    MemoryCell& cell = machine.memory_cells[cpu.memory_address_register];
    cpu.memory_data_register = cell.cell_value;
    switch (cpu.memory_address_register - input_port_base) {
        case big_red_button_port:
            if (cpu.memory_data_register == 1) {
                cell.cell_value = 0;
                hooks.play_click_sound();
                release_big_red_button(machine, hooks);
                hooks.let_events_run();
            }
            break;
        case calculator_keypad_port:
            cell.cell_value = 255;  // no key waiting
            hooks.let_events_run();
            break;
        case qwerty_keyboard_port:
            cell.cell_value = 0;
            hooks.let_events_run();
            break;
        default:
            break;
    }
    refresh_port_monitor_if_open(machine, hooks);
}

}  // namespace bus_detail

void write_memory(Machine& machine, EngineHooks& hooks, BusMode mode, int32_t value) {
    CpuState& cpu = machine.cpu;
    switch (mode) {
        case BusMode::via_address_register:
            cpu.memory_address_register = cpu.address_register;
            cpu.address_register = wrap_add(cpu.address_register, 1);
            narrate(machine, hooks, 0, 108, 147);
            narrate(machine, hooks, 0, 233, 142);
            break;
        case BusMode::via_indirect_register:
            cpu.memory_address_register = cpu.indirect_register;
            narrate(machine, hooks, 0, 234, 147);
            break;
        case BusMode::via_stack_pointer:
            cpu.memory_address_register = cpu.stack_pointer;
            cpu.stack_pointer = wrap_sub(cpu.stack_pointer, 1);
            narrate(machine, hooks, 0, 104, 147);
            narrate(machine, hooks, 0, 83, 142);
            break;
        case BusMode::via_program_counter:
            return;  // the processor never writes through the program counter
    }
    const int32_t address = cpu.memory_address_register;
    if (address <= rom_end) {
        narrate(machine, hooks, 0, 126, 0);
    } else if (address <= ram_end) {
        machine.memory_cells[address].cell_value = value;
        const TerminalState& terminal = machine.terminal;
        if (address >= terminal.video_window_start && address <= terminal.video_window_end &&
            machine.output_plugged(memory_mapped_display_port))
            hooks.terminal_memory_written(address, value);
    } else if (address <= input_ports_end) {
        narrate(machine, hooks, 0, 126, 0);
    } else if (address <= output_ports_end) {
        hooks.write_output_port(address, value);
        narrate(machine, hooks, 0, 126, 0);
    } else {
        narrate(machine, hooks, 0, 126, 0);
    }
}

namespace {

// Narration ids of one form of read_word.
struct WordNarration {
    int16_t title_detail, title_comment;  // first post: (3, title_detail, title_comment)
    int16_t high_read, high_combine;      // (0, high_read, 162), (0, 66, 150), (0, high_combine, 141)
    int16_t low_read, low_combine;        // (0, low_read, 162), (0, 69, 148), (0, low_combine, 140)
};

}  // namespace

void read_word(Machine& machine, EngineHooks& hooks, BusMode mode) {
    CpuState& cpu = machine.cpu;
    int32_t* target = nullptr;
    const int32_t* pointer = nullptr;  // the register whose value the address posts show
    WordNarration ids{};
    switch (mode) {
        case BusMode::via_program_counter:
            target = &cpu.address_register;
            pointer = &cpu.program_counter;
            ids = {93, 0, 94, 68, 95, 71};
            break;
        case BusMode::via_address_register:
            target = &cpu.indirect_register;
            pointer = &cpu.address_register;
            ids = {229, 0, 94, 230, 95, 231};
            break;
        case BusMode::via_stack_pointer:
            target = &cpu.program_counter;
            pointer = &cpu.stack_pointer;
            ids = {105, 163, 96, 67, 97, 70};
            break;
        case BusMode::via_indirect_register:
            return;  // no word is read through the indirect register
    }
    narrate(machine, hooks, 3, ids.title_detail, ids.title_comment, *pointer);
    read_memory(machine, hooks, mode);
    narrate(machine, hooks, 0, ids.high_read, 162);
    narrate(machine, hooks, 0, 66, 150);
    narrate(machine, hooks, 0, ids.high_combine, 141);
    *target = wrap_mul(cpu.memory_data_register, 256);
    narrate(machine, hooks, 0, ids.title_detail, ids.title_comment, *pointer);
    read_memory(machine, hooks, mode);
    narrate(machine, hooks, 0, ids.low_read, 162);
    narrate(machine, hooks, 0, 69, 148);
    narrate(machine, hooks, 0, ids.low_combine, 140);
    *target |= cpu.memory_data_register;
}

void read_operand(Machine& machine, EngineHooks& hooks, BusMode mode) {
    const CpuState& cpu = machine.cpu;
    switch (mode) {
        case BusMode::via_program_counter:
            narrate(machine, hooks, 4, 93, 0, cpu.program_counter);
            break;
        case BusMode::via_address_register:
            narrate(machine, hooks, 4, 109, 0, cpu.address_register);
            break;
        case BusMode::via_indirect_register:
            narrate(machine, hooks, 4, 232, 0, cpu.indirect_register);
            break;
        case BusMode::via_stack_pointer:
            narrate(machine, hooks, 4, 105, 163, cpu.stack_pointer);
            break;
    }
    read_memory(machine, hooks, mode);
    narrate(machine, hooks, 0, 99, 162);
    narrate(machine, hooks, 0, 82, 0);
}

}  // namespace ondrakite

#pragma once
// The processor's only way to memory: one byte at a time through the memory address and
// data registers, with the memory map's rules, the devices' read and write paths and the
// step narration of every access. RAM accesses are inline, so that a running program's
// bus costs a few loads and stores; ports and refused writes go out of line.
#include <cstdint>

#include "engine/core/engine_hooks.h"
#include "engine/core/hook_gates.h"
#include "engine/core/machine.h"
#include "engine/core/wrapping_math.h"

namespace ondrakite {

// A write to output port n narrates message output_port_narration_base + n, which names
// the port and its device, with the port's address.
inline constexpr int16_t output_port_narration_base = 300;

namespace bus_detail {
void read_input_port(Machine& machine, EngineHooks& hooks);
void write_outside_ram(Machine& machine, EngineHooks& hooks, int32_t value);

// Reads and writes take their address from these registers alike.
inline void address_from_address_register(Machine& machine, EngineHooks& hooks) {
    CpuState& cpu = machine.cpu;
    cpu.memory_address_register = cpu.address_register;
    cpu.address_register = wrap_add(cpu.address_register, 1);
    narrate(machine, hooks, 0, 108, 147);
    narrate(machine, hooks, 0, 233, 142);
}
inline void address_from_indirect_register(Machine& machine, EngineHooks& hooks) {
    machine.cpu.memory_address_register = machine.cpu.indirect_register;
    narrate(machine, hooks, 0, 234, 147);
}
}  // namespace bus_detail

// The byte read is left in memory_data_register. A refused read (output ports, no device,
// no cell) leaves memory_data_register as it was.
inline void read_memory(Machine& machine, EngineHooks& hooks, BusMode mode) {
    CpuState& cpu = machine.cpu;
    switch (mode) {
        case BusMode::via_program_counter:
            cpu.memory_address_register = cpu.program_counter;
            cpu.program_counter = wrap_add(cpu.program_counter, 1);
            narrate(machine, hooks, 0, 92, 147);
            narrate(machine, hooks, 0, 84, 142);
            break;
        case BusMode::via_address_register:
            bus_detail::address_from_address_register(machine, hooks);
            break;
        case BusMode::via_indirect_register:
            bus_detail::address_from_indirect_register(machine, hooks);
            break;
        case BusMode::via_stack_pointer:
            cpu.stack_pointer = wrap_add(cpu.stack_pointer, 1);
            cpu.memory_address_register = cpu.stack_pointer;
            narrate(machine, hooks, 0, 86, 164);
            narrate(machine, hooks, 0, 104, 147);
            break;
    }
    const int32_t address = cpu.memory_address_register;
    if (address >= 0 && address <= ram_end) {
        cpu.memory_data_register = machine.memory_cells[address].cell_value;
        if (cpu.memory_data_register > 255) narrate(machine, hooks, 0, 125, 0);
    } else if (address >= input_port_base && address <= input_ports_end) {
        bus_detail::read_input_port(machine, hooks);
    } else {
        narrate(machine, hooks, 0, 125, 0);
    }
}

// Modes via_address_register, via_indirect_register and via_stack_pointer. The value goes
// on unmasked. Only RAM stores; ROM, input ports and the space above the output ports
// refuse; output ports go to the dispatcher.
inline void write_memory(Machine& machine, EngineHooks& hooks, BusMode mode, int32_t value) {
    CpuState& cpu = machine.cpu;
    switch (mode) {
        case BusMode::via_address_register:
            bus_detail::address_from_address_register(machine, hooks);
            break;
        case BusMode::via_indirect_register:
            bus_detail::address_from_indirect_register(machine, hooks);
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
    if (address < ram_start || address > ram_end) {
        bus_detail::write_outside_ram(machine, hooks, value);
        return;
    }
    machine.memory_cells[address].cell_value = value;
    const TerminalState& terminal = machine.terminal;
    if (address >= terminal.video_window_start && address <= terminal.video_window_end &&
        machine.output_plugged(memory_mapped_display_port))
        hooks.terminal_memory_written(address, value);
}

// A 16-bit value, high byte first: via_program_counter into address_register,
// via_address_register into indirect_register, via_stack_pointer into program_counter.
inline void read_word(Machine& machine, EngineHooks& hooks, BusMode mode) {
    // Narration ids of each form: the first post is (3, title_detail, title_comment), the
    // high byte's (0, high_read, 162), (0, 66, 150), (0, high_combine, 141), the low byte's
    // (0, low_read, 162), (0, 69, 148), (0, low_combine, 140).
    struct WordNarration {
        int16_t title_detail, title_comment, high_read, high_combine, low_read, low_combine;
    };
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

// read_memory framed by the narration that names where the operand comes from.
inline void read_operand(Machine& machine, EngineHooks& hooks, BusMode mode) {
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

#pragma once
// The processor's only way to memory: one byte at a time through the memory address and
// data registers, with the memory map's rules, the devices' read and write paths and the
// step narration of every access. The accesses are written once over the processor's access
// type (processor_access.h) and inline, so that a running program's bus costs a few loads
// and stores; the Machine forms below are the ordinary access.
#include <cstdint>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"
#include "engine/core/processor_access.h"
#include "engine/core/wrapping_math.h"

namespace ondrakite {

// A write to output port n narrates message output_port_narration_base + n, which names
// the port and its device, with the port's address.
inline constexpr int16_t output_port_narration_base = 300;

namespace bus_detail {
void read_input_port(Machine& machine, EngineHooks& hooks);

// Reads and writes take their address from these registers alike.
template <class Access>
void address_from_address_register(Access& access) {
    CpuState& cpu = access.cpu();
    cpu.memory_address_register = cpu.address_register;
    cpu.address_register = wrap_add(cpu.address_register, 1);
    access.post(0, 108, 147);
    access.post(0, 233, 142);
}
template <class Access>
void address_from_indirect_register(Access& access) {
    access.cpu().memory_address_register = access.cpu().indirect_register;
    access.post(0, 234, 147);
}

// The registers of read_word, named by switches rather than pointers so that a run block
// can keep them in host registers: where the word goes, and whose value the posts show.
inline int32_t word_target(const CpuState& cpu, BusMode mode) {
    if (mode == BusMode::via_program_counter) return cpu.address_register;
    if (mode == BusMode::via_address_register) return cpu.indirect_register;
    return cpu.program_counter;
}
inline void set_word_target(CpuState& cpu, BusMode mode, int32_t value) {
    if (mode == BusMode::via_program_counter)
        cpu.address_register = value;
    else if (mode == BusMode::via_address_register)
        cpu.indirect_register = value;
    else
        cpu.program_counter = value;
}
inline int32_t word_pointer(const CpuState& cpu, BusMode mode) {
    if (mode == BusMode::via_program_counter) return cpu.program_counter;
    if (mode == BusMode::via_address_register) return cpu.address_register;
    return cpu.stack_pointer;
}
}  // namespace bus_detail

// The byte read is left in memory_data_register. A refused read (output ports, no device,
// no cell) leaves memory_data_register as it was.
template <class Access>
void read_memory(Access& access, BusMode mode) {
    CpuState& cpu = access.cpu();
    switch (mode) {
        case BusMode::via_program_counter:
            cpu.memory_address_register = cpu.program_counter;
            cpu.program_counter = wrap_add(cpu.program_counter, 1);
            access.post(0, 92, 147);
            access.post(0, 84, 142);
            break;
        case BusMode::via_address_register:
            bus_detail::address_from_address_register(access);
            break;
        case BusMode::via_indirect_register:
            bus_detail::address_from_indirect_register(access);
            break;
        case BusMode::via_stack_pointer:
            cpu.stack_pointer = wrap_add(cpu.stack_pointer, 1);
            cpu.memory_address_register = cpu.stack_pointer;
            access.post(0, 86, 164);
            access.post(0, 104, 147);
            break;
    }
    const int32_t address = cpu.memory_address_register;
    if (address >= 0 && address <= ram_end) {
        cpu.memory_data_register = access.cells()[address].cell_value;
        if (cpu.memory_data_register > 255) access.post(0, 125, 0);
    } else if (address >= input_port_base && address <= input_ports_end) {
        if constexpr (Access::reaches_out)
            bus_detail::read_input_port(access.machine, access.hooks);
        else
            access.give_up();
    } else {
        access.post(0, 125, 0);
    }
}

// Modes via_address_register, via_indirect_register and via_stack_pointer. The value goes
// on unmasked. Only RAM stores; ROM, input ports and the space above the output ports
// refuse; output ports go to the dispatcher.
template <class Access>
void write_memory(Access& access, BusMode mode, int32_t value) {
    CpuState& cpu = access.cpu();
    switch (mode) {
        case BusMode::via_address_register:
            bus_detail::address_from_address_register(access);
            break;
        case BusMode::via_indirect_register:
            bus_detail::address_from_indirect_register(access);
            break;
        case BusMode::via_stack_pointer:
            cpu.memory_address_register = cpu.stack_pointer;
            cpu.stack_pointer = wrap_sub(cpu.stack_pointer, 1);
            access.post(0, 104, 147);
            access.post(0, 83, 142);
            break;
        case BusMode::via_program_counter:
            return;  // the processor never writes through the program counter
    }
    const int32_t address = cpu.memory_address_register;
    if (address < ram_start || address > ram_end) {
        // An output port's narration names the port and its device.
        if (address > input_ports_end && address <= output_ports_end) {
            if constexpr (!Access::reaches_out) return access.give_up();
            access.hooks.write_output_port(address, value);
            return access.post(0, static_cast<int16_t>(output_port_narration_base + address - output_port_base),
                               0, address);
        }
        access.post(0, 126, 0);
        return;
    }
    if (access.gave_up()) return;  // a given-up instruction changes no memory
    if (access.drives_terminal(address)) {
        if constexpr (!Access::reaches_out) return access.give_up();
        access.cells()[address].cell_value = value;
        access.hooks.terminal_memory_written(address, value);
        return;
    }
    access.cells()[address].cell_value = value;
}

// A 16-bit value, high byte first: via_program_counter into address_register,
// via_address_register into indirect_register, via_stack_pointer into program_counter.
template <class Access>
void read_word(Access& access, BusMode mode) {
    // Narration ids of each form: the first post is (3, title_detail, title_comment), the
    // high byte's (0, high_read, 162), (0, 66, 150), (0, high_combine, 141), the low byte's
    // (0, low_read, 162), (0, 69, 148), (0, low_combine, 140).
    struct WordNarration {
        int16_t title_detail, title_comment, high_read, high_combine, low_read, low_combine;
    };
    CpuState& cpu = access.cpu();
    if constexpr (!Access::narrates) {
        // Unnarrated, a word that lies wholly in RAM or ROM is read in one step, to the same
        // registers as the two reads.
        int32_t first = -1;
        if (mode == BusMode::via_program_counter)
            first = cpu.program_counter;
        else if (mode == BusMode::via_address_register)
            first = cpu.address_register;
        else if (mode == BusMode::via_stack_pointer)
            first = wrap_add(cpu.stack_pointer, 1);
        if (first >= 0 && first < ram_end) {
            const int32_t high = access.cells()[first].cell_value;
            const int32_t low = access.cells()[first + 1].cell_value;
            if (mode == BusMode::via_program_counter)
                cpu.program_counter = first + 2;
            else if (mode == BusMode::via_address_register)
                cpu.address_register = first + 2;
            else
                cpu.stack_pointer = first + 1;
            cpu.memory_address_register = first + 1;
            cpu.memory_data_register = low;
            bus_detail::set_word_target(cpu, mode, wrap_mul(high, 256) | low);
            return;
        }
    }
    WordNarration ids{};
    switch (mode) {
        case BusMode::via_program_counter: ids = {93, 0, 94, 68, 95, 71}; break;
        case BusMode::via_address_register: ids = {229, 0, 94, 230, 95, 231}; break;
        case BusMode::via_stack_pointer: ids = {105, 163, 96, 67, 97, 70}; break;
        case BusMode::via_indirect_register: return;  // no word is read through it
    }
    access.post(3, ids.title_detail, ids.title_comment, bus_detail::word_pointer(cpu, mode));
    read_memory(access, mode);
    access.post(0, ids.high_read, 162);
    access.post(0, 66, 150);
    access.post(0, ids.high_combine, 141);
    bus_detail::set_word_target(cpu, mode, wrap_mul(cpu.memory_data_register, 256));
    access.post(0, ids.title_detail, ids.title_comment, bus_detail::word_pointer(cpu, mode));
    read_memory(access, mode);
    access.post(0, ids.low_read, 162);
    access.post(0, 69, 148);
    access.post(0, ids.low_combine, 140);
    bus_detail::set_word_target(cpu, mode, bus_detail::word_target(cpu, mode) | cpu.memory_data_register);
}

// read_memory framed by the narration that names where the operand comes from.
template <class Access>
void read_operand(Access& access, BusMode mode) {
    const CpuState& cpu = access.cpu();
    switch (mode) {
        case BusMode::via_program_counter:
            access.post(4, 93, 0, cpu.program_counter);
            break;
        case BusMode::via_address_register:
            access.post(4, 109, 0, cpu.address_register);
            break;
        case BusMode::via_indirect_register:
            access.post(4, 232, 0, cpu.indirect_register);
            break;
        case BusMode::via_stack_pointer:
            access.post(4, 105, 163, cpu.stack_pointer);
            break;
    }
    read_memory(access, mode);
    access.post(0, 99, 162);
    access.post(0, 82, 0);
}

inline void read_memory(Machine& machine, EngineHooks& hooks, BusMode mode) {
    MachineAccess access(machine, hooks);
    read_memory(access, mode);
}
inline void write_memory(Machine& machine, EngineHooks& hooks, BusMode mode, int32_t value) {
    MachineAccess access(machine, hooks);
    write_memory(access, mode, value);
}
inline void read_word(Machine& machine, EngineHooks& hooks, BusMode mode) {
    MachineAccess access(machine, hooks);
    read_word(access, mode);
}
inline void read_operand(Machine& machine, EngineHooks& hooks, BusMode mode) {
    MachineAccess access(machine, hooks);
    read_operand(access, mode);
}

}  // namespace ondrakite

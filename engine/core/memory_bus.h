#pragma once
// The processor's only way to memory: one byte at a time through the memory address and
// data registers, with the memory map's rules, the devices' read and write paths and the
// step narration of every access. RAM accesses are inline; ports go out of line.
#include <cstdint>

#include "engine/core/engine_hooks.h"
#include "engine/core/hook_gates.h"
#include "engine/core/machine.h"
#include "engine/core/wrapping_math.h"

namespace ondrakite {

namespace bus_detail {
void read_input_port(Machine& machine, EngineHooks& hooks);
}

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
void write_memory(Machine& machine, EngineHooks& hooks, BusMode mode, int32_t value);

// A 16-bit value, high byte first: via_program_counter into address_register,
// via_address_register into indirect_register, via_stack_pointer into program_counter.
void read_word(Machine& machine, EngineHooks& hooks, BusMode mode);

// read_memory framed by the narration that names where the operand comes from.
void read_operand(Machine& machine, EngineHooks& hooks, BusMode mode);

}  // namespace ondrakite

#pragma once
// How the processor reaches the machine while it executes an instruction. The bus and the
// interpreter are written once over an access type; MachineAccess is the ordinary one, and a
// run block has its own (run_block_access.h).
#include <cstdint>

#include "engine/core/engine_hooks.h"
#include "engine/core/hook_gates.h"
#include "engine/core/machine.h"

namespace ondrakite {

// A processor write that the memory-mapped display must see.
inline bool drives_terminal(const Machine& machine, int32_t address) {
    const TerminalState& terminal = machine.terminal;
    return address >= terminal.video_window_start && address <= terminal.video_window_end &&
           machine.output_plugged(memory_mapped_display_port);
}

// The registers live in Machine, every narration post goes through its gate, and devices,
// windows and waits are reached at once.
class MachineAccess {
public:
    MachineAccess(Machine& machine_, EngineHooks& hooks_) : machine(machine_), hooks(hooks_) {}

    CpuState& cpu() { return machine.cpu; }
    const CpuState& cpu() const { return machine.cpu; }
    MemoryCell* cells() { return machine.memory_cells.begin(); }
    void count_instruction() { ++machine.instructions_executed; }
    double clock_setting() const { return machine.clock_setting; }
    bool drives_terminal(int32_t address) const { return ondrakite::drives_terminal(machine, address); }

    void post(int16_t title, int16_t detail, int16_t comment, int32_t address = 0) {
        narrate(machine, hooks, title, detail, comment, address);
    }

    // The zero and negative flags go through the access, since a run block keeps the values
    // they are computed from instead (run_block_access.h). Zero says whether value is 0.
    void set_zero_from(int32_t value) { cpu().zero_flag = value == 0 ? 1 : 0; }
    void set_negative_and_zero_from(int32_t value) {
        cpu().negative_flag = bit7(value);
        set_zero_from(value);
    }
    int16_t zero_flag() const { return cpu().zero_flag; }
    int16_t negative_flag() const { return cpu().negative_flag; }
    int32_t status_byte() const { return compose_status_byte(cpu()); }
    void apply_status_byte(int32_t status) { ondrakite::apply_status_byte(cpu(), status); }

    // Whether the processor reaches outside itself (a device, a window, a box or a wait) at
    // once; an access that does not gives the instruction up instead.
    static constexpr bool reaches_out = true;
    static constexpr bool narrates = true;
    static void give_up() {}
    static constexpr bool gave_up() { return false; }
    // An instruction that writes twice asks before its first write whether its second, at
    // `address`, can be made too.
    static constexpr bool can_write_later(int32_t) { return true; }

    Machine& machine;
    EngineHooks& hooks;
};

}  // namespace ondrakite

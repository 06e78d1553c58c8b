#pragma once
// The processor's access inside a run block: RUN passes one after another while the pump
// budget covers them, so that nothing outside the engine can run in between. The registers
// are the block's own copy, written back to Machine when the block ends, with the count of
// the instructions it ran; nothing is narrated, since the mode stays RUN.
//
// An instruction that would reach outside the processor (a port, the memory-mapped display,
// an error box, HALT's wait, the status bar) is given up before it has changed memory; the
// block then restores the registers it had changed and hands it to the ordinary path, which
// executes it from the beginning.
#include <climits>
#include <cstdint>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"
#include "engine/core/processor_access.h"

namespace ondrakite {

class RunBlockAccess {
public:
    RunBlockAccess(Machine& machine_, EngineHooks& hooks_)
        : machine(machine_),
          hooks(hooks_),
          cpu_(machine_.cpu),
          cells_(machine_.memory_cells.begin()) {
        if (machine_.output_plugged(memory_mapped_display_port)) {
            terminal_start_ = machine_.terminal.video_window_start;
            terminal_end_ = machine_.terminal.video_window_end;
        }
    }

    CpuState& cpu() { return cpu_; }
    const CpuState& cpu() const { return cpu_; }
    MemoryCell* cells() { return cells_; }
    void count_instruction() {}  // the block counts the instructions it keeps
    // Blocks run only at full speed (run_loop.cpp).
    static constexpr double clock_setting() { return 0; }
    bool drives_terminal(int32_t address) const {
        return address >= terminal_start_ && address <= terminal_end_;
    }

    void post(int16_t, int16_t, int16_t, int32_t = 0) {}

    static constexpr bool reaches_out = false;
    static constexpr bool narrates = false;
    void give_up() { gave_up_ = true; }
    bool gave_up() const { return gave_up_; }
    bool can_write_later(int32_t address) {
        const bool outside = (address > input_ports_end && address <= output_ports_end) ||
                             drives_terminal(address);
        if (outside) gave_up_ = true;
        return !outside;
    }

    // What a given-up instruction may have changed and its second run cannot recompute: it
    // stops at its next test (interpreter_inline.h), before it changes the accumulator, the
    // flags or memory; the program counter comes back from current_instruction_address, and
    // the address and data registers are loaded again by the second run. Saved before every
    // instruction and read back only for one that is given up, so it is kept in memory on
    // purpose: four stores cost the block less than the host registers it would hold.
    void save_start() {
        start_.stack_pointer = cpu_.stack_pointer;
        start_.index_register = cpu_.index_register;
        start_.interrupt_vector = cpu_.interrupt_vector;
        start_.subroutine_depth = cpu_.subroutine_depth;
    }
    void restore_start() {
        cpu_.program_counter = cpu_.current_instruction_address;
        cpu_.stack_pointer = start_.stack_pointer;
        cpu_.index_register = start_.index_register;
        cpu_.interrupt_vector = start_.interrupt_vector;
        cpu_.subroutine_depth = start_.subroutine_depth;
        gave_up_ = false;
    }

    void write_back() {
        machine.cpu = cpu_;
    }

    Machine& machine;
    EngineHooks& hooks;

private:
    struct Start {
        volatile int32_t stack_pointer, index_register, interrupt_vector;
        volatile int16_t subroutine_depth;
    };
    CpuState cpu_;
    Start start_{};
    bool gave_up_ = false;
    MemoryCell* cells_;
    int32_t terminal_start_ = INT_MAX;  // no window while the display is unplugged
    int32_t terminal_end_ = INT_MIN;
};

}  // namespace ondrakite

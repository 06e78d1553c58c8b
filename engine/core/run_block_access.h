#pragma once
// The processor's access inside a run block: RUN passes one after another while the pump
// budget covers them, so that nothing outside the engine can run in between. The registers
// are the block's own copy, written back to Machine when the block ends, with the count of
// the instructions it ran; nothing is narrated, since the mode stays RUN.
//
// An instruction that would reach outside the processor (a port, the memory-mapped display,
// an error box, HALT's wait, the status bar) is given up before it has changed memory; the
// block then takes its program counter back and hands it to the ordinary path, which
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
        take_flags();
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

    // The zero and negative flags are kept as the values they were computed from, so that an
    // instruction that sets them costs a register copy; the flags are worked out only where
    // they are read and when the block writes back.
    void set_zero_from(int32_t value) { zero_source_ = value; }
    void set_negative_and_zero_from(int32_t value) {
        zero_source_ = value;
        negative_source_ = value;
    }
    int16_t zero_flag() const { return zero_source_ == 0 ? 1 : 0; }
    int16_t negative_flag() const { return bit7(negative_source_); }
    int32_t status_byte() const { return compose_status_byte(with_flags()); }
    void apply_status_byte(int32_t status) {
        ondrakite::apply_status_byte(cpu_, status);
        take_flags();
    }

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

    // A given-up instruction starts again from its own address; the address and data
    // registers are loaded again by its second run, and the instruction itself has put back the
    // registers its second run cannot recompute (KeptOnGiveUp, interpreter_inline.h).
    void take_back() {
        cpu_.program_counter = cpu_.current_instruction_address;
        gave_up_ = false;
    }

    // What the views show of the instruction and data registers, kept before each
    // instruction while a view is open: the passes before a given-up instruction are shown
    // with them (run_loop.cpp).
    void keep_shown_registers() {
        shown_.instruction_register = cpu_.instruction_register;
        shown_.memory_data_register = cpu_.memory_data_register;
    }
    void restore_shown_registers() {
        cpu_.instruction_register = shown_.instruction_register;
        cpu_.memory_data_register = shown_.memory_data_register;
    }

    void write_back() { machine.cpu = with_flags(); }

    Machine& machine;
    EngineHooks& hooks;

private:
    // The flags hold 0 or 1.
    void take_flags() {
        zero_source_ = cpu_.zero_flag == 1 ? 0 : 1;
        negative_source_ = cpu_.negative_flag == 1 ? 0x80 : 0;
    }
    CpuState with_flags() const {
        CpuState cpu = cpu_;
        cpu.zero_flag = zero_flag();
        cpu.negative_flag = negative_flag();
        return cpu;
    }

    // Kept in memory on purpose: read only for a given-up instruction, they would cost the
    // block more as host registers than as two stores.
    struct Shown {
        volatile int32_t instruction_register, memory_data_register;
    };
    CpuState cpu_;
    Shown shown_{};
    bool gave_up_ = false;
    int32_t zero_source_ = 1, negative_source_ = 0;  // see set_negative_and_zero_from
    MemoryCell* cells_;
    int32_t terminal_start_ = INT_MAX;  // no window while the display is unplugged
    int32_t terminal_end_ = INT_MIN;
};

}  // namespace ondrakite

#pragma once
#include <cstdint>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {

// The execution loop and state machine of the modes. Precondition: power on, previous_mode
// RESET, machine_mode RUN or STEP, program_counter and current_instruction_address loaded.
// Every other handler runs nested inside it, at its event pumps, and steers it only through
// the machine's state. Returns after the hard reset when the mode becomes RESET, or at the
// end of the pass in which the power went off (without the reset).
void run_machine(Machine& machine, EngineHooks& hooks);

// What a front panel's Run or Step press does once it has drawn its buttons: set the mode
// and, when no run loop is active (previous_mode RESET), load the program counter from
// start_address and run the loop until it ends. While a loop is active it only changes the
// mode, which that loop takes up. Does nothing with the power off. A mode of RESET (a Reset
// pressed while the panel drew its keys) ends the loop it starts at once, with the reset.
void run_or_step(Machine& machine, EngineHooks& hooks, MachineMode mode, int32_t start_address);

// True while a run loop is active (running, stepping or parked).
inline bool run_loop_active(const Machine& machine) {
    return machine.previous_mode != MachineMode::reset;
}

// With the power on, a program counter of 0 resets the machine.
inline void check_reset_address(Machine& machine) {
    if (machine.power_on == 1 && machine.cpu.program_counter == 0)
        machine.machine_mode = MachineMode::reset;
}

// The word of machine_mode in the status bar panel "mode_status".
void show_mode_status(const Machine& machine, EngineHooks& hooks);

}  // namespace ondrakite

#pragma once
#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {

// Executes the instruction at program_counter; returns with program_counter at the next
// instruction or the jump target. HALT waits inside the call. A failed register check or an
// undefined opcode shows the state-machine error and ends the instruction (mode RESET).
// Counts the instruction in machine.instructions_executed.
void execute_instruction(Machine& machine, EngineHooks& hooks);

namespace interpreter_detail {
void delay_passes(double count);
}

// The delay after every opcode fetch: a counted loop of passes 0 to count that the compiler
// keeps. It lets no events run. One pass takes no measurable time, so a count below 1 (the
// full-speed setting 0) skips the loop, and that test is inline.
inline void clock_delay(double count) {
    if (count >= 1) interpreter_detail::delay_passes(count);
}

}  // namespace ondrakite

#pragma once
#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {

// Executes the instruction at program_counter; returns with program_counter at the next
// instruction or the jump target. HALT waits inside the call. A failed register check or an
// undefined opcode shows the state-machine error and ends the instruction (mode RESET).
// Counts the instruction in machine.instructions_executed.
void execute_instruction(Machine& machine, EngineHooks& hooks);

// The delay after every opcode fetch: a counted loop of passes 0 to count that the compiler
// keeps. It lets no events run.
void clock_delay(double count);

}  // namespace ondrakite

#pragma once
#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {

// The hard reset: registers, flags, loaded flags and depth cleared (SP, X, the vector and
// the address registers keep their values), the calculator display and the big red button
// reset, and previous_mode RESET so that the next Run or Step starts a new run loop.
// machine_mode is the caller's.
void reset_cpu(Machine& machine, EngineHooks& hooks);

}  // namespace ondrakite

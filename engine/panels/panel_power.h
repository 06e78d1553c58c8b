#pragma once
// The ends of the power sequences that both front panels share.
#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {

// After the memory image and the processor reset: the mode RESET, the terminal in text
// mode, the walker white, the power flag 1, the calculator display reset and the port
// monitor showing the powered ports.
void finish_power_on(Machine& machine, EngineHooks& hooks);

// After the panel has drawn itself off: the walker grey, the mode POWER_OFF, the power
// flag 0, the memory cleared and the calculator display reset.
void finish_power_off(Machine& machine, EngineHooks& hooks);

}  // namespace ondrakite

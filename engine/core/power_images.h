#pragma once
#include <string>
#include <string_view>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"
#include "engine/core/video_noise.h"

namespace ondrakite {

// Memory as freshly powered chips hold it: empty ROM with a line of filler text, unset RAM,
// random video RAM, ports 0; then the system EPROM file, when one is chosen and exists.
// Breakpoints and markers stay. Called with the power going on, before the CPU reset.
void power_up_memory(Machine& machine, EngineHooks& hooks, VideoNoise& noise,
                     const std::string& system_eprom_file);

// Forgets memory, clears every breakpoint and marker and blanks the plugged output devices
// and the big red button. Called with power_on already 0.
void power_down_memory(Machine& machine, EngineHooks& hooks);

// Puts the open front panels back into their reset state; nothing while the power is off.
void reset_panels(Machine& machine, EngineHooks& hooks);

// Where power on puts its filler text, and the texts themselves (printable ASCII).
struct FillerLine {
    int32_t first_address;
    std::string_view text;
};
inline constexpr FillerLine rom_filler_lines[] = {
    {1, "ONDRAKITE SYSTEM ROM - EMPTY"},
    {48, "NO EPROM FITTED YET"},
    {80, "LOAD A SYSTEM ROM IMAGE"},
};

}  // namespace ondrakite

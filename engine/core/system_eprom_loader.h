#pragma once
#include <string>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {

inline constexpr const char* swap_eprom_title = "Swap System EPROM";
inline constexpr const char* eprom_damaged_text =
    "An unexpected error occured when reading the EPROM file. Please check the source and try again";

// Copies a system EPROM file into memory at the stretch the file names. A path of a single
// blank loads nothing. A damaged file shows the "Swap System EPROM" box and stores nothing;
// a file that cannot be read is skipped without a word. The memory views are refreshed only
// after a complete load.
void load_system_eprom_file(Machine& machine, EngineHooks& hooks, std::string path);

}  // namespace ondrakite

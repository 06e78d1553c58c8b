/*
 * Loads an EPROM image into the machine's memory cells in two stages: the file is first read whole
 * into a local image, and only a successful read reaches memory.
 */
#include "engine/core/system_eprom_loader.h"

#include "common/eprom_file.h"
#include "engine/core/hook_gates.h"

namespace ondrakite {

namespace {

constexpr int32_t stop_icon_ok_box = 16;

}  // namespace

void load_system_eprom_file(Machine& machine, EngineHooks& hooks, std::string path) {
    if (path == " ") return;

    EpromFile eprom;
    switch (read_eprom_file(path, eprom)) {
        case ImageFileStatus::unreadable: return;
        case ImageFileStatus::damaged:
            hooks.show_message_box(eprom_damaged_text, stop_icon_ok_box, swap_eprom_title);
            return;
        case ImageFileStatus::loaded: break;
    }

    // The reader has checked the stretch against the cell table.
    int32_t address = eprom.start_address;
    // With start address 4096 and three values, cells 4096, 4097 and 4098 are written. Only
    // cell_value changes, so a breakpoint set on a cell survives the load.
    for (int32_t value : eprom.values) machine.memory_cells[address++].cell_value = value;
    refresh_memory_views_if_open(machine, hooks);
}

}  // namespace ondrakite

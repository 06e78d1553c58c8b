/*
 * A value becomes a file name through the card's backend, media_file_in joins that name to the
 * folder or rejects it, and the file plays while the busy cell holds 1. Events run during that
 * time, so a further write to the same card can arrive before the first has returned; the busy
 * test then drops it. The sound card goes busy before it looks for its file, the video card only
 * once it has one.
 */
#include "devices/core/media_cards.h"

#include "common/file_paths.h"
#include "devices/core/output_port_dispatcher.h"
#include "engine/core/engine_hooks.h"
#include "engine/core/hook_gates.h"
#include "engine/core/machine.h"

namespace ondrakite {
namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Compares whole parts between slashes of either kind, so "a/../b" is caught while "a..b" passes.
bool has_parent_step(std::string_view name) {
    std::size_t begin = 0;
    // The bound is inclusive because begin equals the size after a trailing slash; that last part
    // is empty, and the next step ends the loop.
    while (begin <= name.size()) {
        std::size_t end = name.find_first_of("/\\", begin);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(begin, end - begin) == "..") return true;
        begin = end + 1;
    }
    return false;
}

void set_busy(Machine& machine, int32_t cell, int32_t busy) { machine.memory_cells[cell].cell_value = busy; }

// After a play: idle again, unless the power went off meanwhile (memory is then unset and
// power on rebuilds the cell).
void end_busy(Machine& machine, int32_t cell) {
    if (machine.power_on == 1) set_busy(machine, cell, 0);
}

// The views show the busy cell, and the window events run.
void show_busy_cell(Machine& machine, EngineHooks& hooks) {
    refresh_port_monitor_if_open(machine, hooks);
    refresh_memory_views_if_open(machine, hooks);
    hooks.let_events_run();
}

// The existing file that the value's entry names.
std::optional<std::string> file_of(MediaCardBackend& card, const std::string& folder, int32_t value) {
    const std::optional<std::string> name = card.configured_name(value);
    if (!name) return std::nullopt;
    std::optional<std::string> path = media_file_in(folder, *name);
    if (!path || file_exists(*path) != -1) return std::nullopt;
    return path;
}

}  // namespace

std::string media_entry_key(int32_t value) { return std::to_string(value); }

std::optional<std::string> media_file_in(const std::string& folder, std::string_view name) {
    // Trimmed before the tests, so a blank in front does not hide a leading slash or a drive
    // letter.
    const std::string_view file = trimmed(name);
    if (file.empty() || file.front() == '/' || file.front() == '\\' || has_parent_step(file))
        return std::nullopt;
    if (file.size() >= 2 && file[1] == ':') return std::nullopt;  // a drive letter
    return folder + "/" + std::string(file);
}

void output_sound_card(Machine& machine, EngineHooks& hooks, MediaCardBackend& card,
                       const std::string& sound_folder, int32_t value) {
    if (machine.power_on != 1) {
        report_device_not_plugged(machine, hooks, sound_card_port);
        return;
    }
    if (machine.memory_cells[sound_card_busy_cell].cell_value == 1) return;
    set_busy(machine, sound_card_busy_cell, 1);
    // Has to follow set_busy: the events run here may bring another write to this card, which must
    // find the cell at 1.
    show_busy_cell(machine, hooks);
    // Without a usable file nothing plays, yet the cell still goes to 1 and back to 0 and is shown
    // both times.
    if (const std::optional<std::string> path = file_of(card, sound_folder, value)) card.play(*path);
    end_busy(machine, sound_card_busy_cell);
    show_busy_cell(machine, hooks);
}

void output_video_card(Machine& machine, EngineHooks& hooks, MediaCardBackend& card,
                       const std::string& video_folder, int32_t value) {
    // Unlike the sound card, a write without power is dropped silently and the machine mode stays
    // as it is.
    if (machine.power_on != 1) return;
    if (machine.memory_cells[video_card_busy_cell].cell_value == 1) return;
    const std::optional<std::string> path = file_of(card, video_folder, value);
    if (!path) return;
    set_busy(machine, video_card_busy_cell, 1);
    show_busy_cell(machine, hooks);
    card.play(*path);
    end_busy(machine, video_card_busy_cell);
    show_busy_cell(machine, hooks);
}

}  // namespace ondrakite

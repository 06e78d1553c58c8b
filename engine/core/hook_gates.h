#pragma once
// The engine's calls into windows that act only while the window is open, with the open
// test made here, before the virtual call, so that closed windows cost nothing while a
// program runs.
#include <cstdint>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {

// A narration post: only while stepping, and only the message window shows it.
inline void narrate(const Machine& machine, EngineHooks& hooks, int16_t title, int16_t detail,
                    int16_t comment, int32_t address = 0) {
    if (machine.machine_mode == MachineMode::step && machine.message_window_open())
        hooks.post_step_message(title, detail, comment, address);
}

inline void update_register_display_if_open(const Machine& machine, EngineHooks& hooks) {
    if (machine.register_display_open()) hooks.update_register_display();
}

inline void update_panel_lamps_if_open(const Machine& machine, EngineHooks& hooks, int32_t data,
                                       int32_t address) {
    if (machine.display_panel_open()) hooks.update_panel_lamps(data, address);
}

inline void refresh_memory_views_if_open(const Machine& machine, EngineHooks& hooks) {
    if (machine.memory_walker_open()) hooks.refresh_memory_views();
}

inline void set_walker_background_if_open(const Machine& machine, EngineHooks& hooks,
                                          int32_t colour) {
    if (machine.memory_walker_open()) hooks.set_memory_walker_background(colour);
}

inline void refresh_port_monitor_if_open(const Machine& machine, EngineHooks& hooks) {
    if (machine.port_monitor_open()) hooks.refresh_port_monitor();
}

inline void reset_calculator_display_if_plugged(const Machine& machine, EngineHooks& hooks) {
    if (machine.input_plugged(calculator_keypad_port)) hooks.reset_calculator_display();
}

// The big red button's caption goes back to "Push ME!" while its window is open; the latch
// is cleared in any case.
inline void release_big_red_button(Machine& machine, EngineHooks& hooks) {
    if (machine.input_plugged(big_red_button_port)) hooks.release_big_red_button();
    machine.big_red_latched = 0;
}

}  // namespace ondrakite

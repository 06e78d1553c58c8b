#include "engine/panels/panel_power.h"

#include "engine/core/hook_gates.h"
#include "engine/core/power_images.h"
#include "engine/core/run_loop.h"

namespace ondrakite {

void finish_power_on(Machine& machine, EngineHooks& hooks) {
    machine.machine_mode = MachineMode::reset;
    machine.previous_mode = MachineMode::reset;
    show_mode_status(machine, hooks);
    if (machine.output_plugged(memory_mapped_display_port)) hooks.init_text_terminal();
    set_walker_background_if_open(machine, hooks, walker_white);
    machine.power_on = 1;
    reset_calculator_display_if_plugged(machine, hooks);
    // The power-on image refreshed the monitor while the power flag was still 0, which shows
    // "$XX"; the powered ports read $00.
    refresh_port_monitor_if_open(machine, hooks);
}

void finish_power_off(Machine& machine, EngineHooks& hooks) {
    set_walker_background_if_open(machine, hooks, walker_grey);
    machine.machine_mode = MachineMode::power_off;
    show_mode_status(machine, hooks);
    machine.power_on = 0;
    power_down_memory(machine, hooks);
    reset_calculator_display_if_plugged(machine, hooks);
}

}  // namespace ondrakite

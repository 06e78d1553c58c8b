#include "engine/core/memory_bus.h"

namespace ondrakite {

namespace bus_detail {

// Three input devices change their port when the processor reads it; the value is taken
// first, whether or not the device is plugged in.
void read_input_port(Machine& machine, EngineHooks& hooks) {
    CpuState& cpu = machine.cpu;
    MemoryCell& cell = machine.memory_cells[cpu.memory_address_register];
    cpu.memory_data_register = cell.cell_value;
    switch (cpu.memory_address_register - input_port_base) {
        case big_red_button_port:
            if (cpu.memory_data_register == 1) {
                cell.cell_value = 0;
                hooks.play_click_sound();
                release_big_red_button(machine, hooks);
                hooks.let_events_run();
            }
            break;
        case calculator_keypad_port:
            cell.cell_value = 255;  // no key waiting
            hooks.let_events_run();
            break;
        case qwerty_keyboard_port:
            cell.cell_value = 0;
            hooks.let_events_run();
            break;
        default:
            break;
    }
    refresh_port_monitor_if_open(machine, hooks);
}

}  // namespace bus_detail

}  // namespace ondrakite

/*
 * Clears the processor's state, then refreshes the devices and views that show it, and lets events
 * run before it records the reset in previous_mode.
 */
#include "engine/core/cpu_reset.h"

#include "engine/core/hook_gates.h"

namespace ondrakite {

void reset_cpu(Machine& machine, EngineHooks& hooks) {
    CpuState& cpu = machine.cpu;
    cpu.program_counter = 0;
    cpu.accumulator = 0;
    cpu.instruction_register = 0;
    cpu.carry_flag = 0;
    cpu.zero_flag = 0;
    cpu.negative_flag = 0;
    cpu.overflow_flag = 0;
    cpu.interrupt_mask = 0;
    cpu.interrupt_request = 0;
    hooks.set_status_text(message_panel, " ");
    cpu.subroutine_depth = 0;
    cpu.stack_pointer_loaded = 0;
    cpu.interrupt_vector_loaded = 0;
    cpu.index_register_loaded = 0;
    reset_calculator_display_if_plugged(machine, hooks);
    update_register_display_if_open(machine, hooks);
    release_big_red_button(machine, hooks);
    // Event handlers that run here see cleared registers, while previous_mode still names the mode
    // before the reset.
    hooks.let_events_run();
    // The hard-reset narration follows the stepping that ended, whatever the mode is now.
    if (machine.previous_mode == MachineMode::step && machine.message_window_open()) {
        hooks.post_step_message(6, 13, 144, 0);
        hooks.post_step_message(0, 14, 0, 0);
        hooks.post_step_message(0, 17, 0, 0);
        hooks.post_step_message(0, 18, 0, 0);
    }
    // Set last, because the narration test above needs the old value.
    machine.previous_mode = MachineMode::reset;
}

}  // namespace ondrakite

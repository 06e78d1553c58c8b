/*
 * Builds the message for a program error in the emulated machine and turns that error into a hard
 * reset. The reporter passes an error number and the last bus address to the text builder, which
 * looks up the reason and wraps it in fixed sentences. The reset itself is not done here: the
 * reporter only sets the mode, and the run loop acts on it when it next tests the mode.
 */
#include "engine/core/state_machine_error.h"

#include <array>

#include "common/hex_format.h"

namespace ondrakite {

namespace {

// Ordered by error number, so entry 0 belongs to error 1 and entry 9 to error 10; a new error
// needs its text at the matching place.
constexpr std::array<std::string_view, 10> reasons = {
    ". You are trying to use an index mode instruction, but you have not loaded the index register",
    ". You are trying to store the index register, but you have not loaded it yet",
    ". You are trying to store the stack pointer, but you have not loaded it yet",
    ". This instruction uses the stack, but you have not loaded the stack pointer yet",
    ". You are trying to execute more return from subroutine (RTS) than jump to subroutine (JSR) instructions",
    ". You are trying to increment the index register, but you have not loaded it yet",
    ". You are trying to decrement the index register, but you have not loaded it yet",
    ". You are trying to execute an undefined opcode",
    ". You are trying to call an interrupt, but you have not loaded the interrupt vector yet",
    ". You are trying to call an interrupt, but you have not loaded the stack pointer yet",
};

}  // namespace

std::string_view state_machine_error_reason(int16_t number) {
    if (number < 1 || number > static_cast<int16_t>(reasons.size())) return {};
    return reasons[static_cast<std::size_t>(number - 1)];
}

std::string state_machine_error_text(int16_t number, int32_t address) {
    std::string text = "Eeeek! You have a problem at address ";
    text += hex4(address);
    // Each reason brings its own leading ". " and no final stop, so the sentence still reads
    // correctly when the reason is empty.
    text += state_machine_error_reason(number);
    text += ". I'm about to execute a hard reset for your own protection.";
    return text;
}

void report_state_machine_error(Machine& machine, EngineHooks& hooks, int16_t number) {
    hooks.show_message_box(state_machine_error_text(number, machine.cpu.memory_address_register),
                           stop_box_style, state_machine_error_title);
    // Set after the box returns, so RESET replaces whatever mode was in force while the box was
    // up.
    machine.machine_mode = MachineMode::reset;
}

}  // namespace ondrakite

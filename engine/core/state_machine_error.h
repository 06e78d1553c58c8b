#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {

// Error numbers of the state machine.
enum StateMachineError : int16_t {
    error_index_not_loaded = 1,
    error_store_index_not_loaded = 2,
    error_store_stack_pointer_not_loaded = 3,
    error_stack_not_loaded = 4,
    error_return_without_call = 5,
    error_increment_index_not_loaded = 6,
    error_decrement_index_not_loaded = 7,
    error_undefined_opcode = 8,
    error_interrupt_vector_not_loaded = 9,
    error_interrupt_stack_not_loaded = 10,
};

inline constexpr std::string_view state_machine_error_title = "State machine error";
inline constexpr int32_t stop_box_style = 16;  // stop icon, OK only

// The reason text of an error number (1-10), starting ". "; empty for any other number.
std::string_view state_machine_error_reason(int16_t number);

// The box text for an error at the given bus address.
std::string state_machine_error_text(int16_t number, int32_t address);

// Shows the error box for the last bus address and requests the hard reset (mode RESET).
void report_state_machine_error(Machine& machine, EngineHooks& hooks, int16_t number);

}  // namespace ondrakite

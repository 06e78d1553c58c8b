/*
 * Gives callers a plain function around the inline interpreter, and holds the delay loop.
 */
#include "engine/core/interpreter.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/interpreter_inline.h"

namespace ondrakite {

namespace interpreter_detail {

void delay_passes(double count) {
    // The cap keeps the conversion within int64_t.
    const auto last = static_cast<int64_t>(std::min(count, 1.0e18));
    // Volatile accesses must be performed, so the loop cannot be optimised away.
    volatile int64_t pass = 0;
    while (pass <= last) pass = pass + 1;
}

}  // namespace interpreter_detail

void execute_instruction(Machine& machine, EngineHooks& hooks) {
    MachineAccess access(machine, hooks);
    interpreter_detail::Interpreter<MachineAccess>(access).execute();
}

}  // namespace ondrakite

/*
 * A press goes straight into the port's memory cell and sets the latch, which refuses further
 * presses while it is nonzero.
 */
#include "devices/core/big_red_button.h"

#include "engine/core/machine.h"

namespace ondrakite {

bool press_big_red_button(Machine& machine) {
    if (machine.power_on != 1 || machine.big_red_latched != 0) return false;
    machine.memory_cells[input_port_base + big_red_button_port].cell_value = 1;
    machine.big_red_latched = -1;
    return true;
}

}  // namespace ondrakite

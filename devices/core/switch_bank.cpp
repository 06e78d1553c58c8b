/*
 * Keeps switch positions as separate states and packs them into one byte when the bank is written
 * to its port cell.
 */
#include "devices/core/switch_bank.h"

#include "devices/core/port_tables.h"
#include "engine/core/machine.h"

namespace ondrakite {

bool toggle_switch_bit(SwitchStates& states, const Machine& machine, int n) {
    if (machine.power_on != 1 || n < 0 || n >= static_cast<int>(states.size())) return false;
    int16_t& state = states[static_cast<std::size_t>(n)];
    state = state == 1 ? 0 : 1;
    return true;
}

int32_t switch_bank_byte(const SwitchStates& states) {
    int32_t byte = 0;
    // Element n supplies bit n: switches 0 and 7 on give 1 + 128 = 129.
    for (std::size_t n = 0; n < states.size(); ++n)
        if (states[n] == 1) byte |= 1 << n;
    return byte;
}

void write_switch_bank(Machine& machine, int input_port, const SwitchStates& states) {
    if (!valid_port(input_port)) return;
    const int32_t address = machine.input_ports[static_cast<std::size_t>(input_port)].port_address;
    // The address comes from the port table, so it is checked before it indexes memory.
    if (MemoryCellTable::has_cell(address)) machine.memory_cells[address].cell_value = switch_bank_byte(states);
}

}  // namespace ondrakite

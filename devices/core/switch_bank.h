#pragma once
// The two 8-bit switch banks on input ports 0 and 1: eight switches whose positions form
// the byte the program reads.
#include <array>
#include <cstdint>

namespace ondrakite {

struct Machine;

inline constexpr int first_switch_bank_port = 0;   // switch_8
inline constexpr int second_switch_bank_port = 1;  // switch_8A

// switch_states, indexed by bit: 1 = on, 0 = off. A bank starts all off.
using SwitchStates = std::array<int16_t, 8>;

// Flips switch n while the power is on; false (and nothing changed) otherwise. The caller
// sounds the click and shows the switch's new picture.
bool toggle_switch_bit(SwitchStates& states, const Machine& machine, int n);

// Switch 7 weighs 128, switch 0 weighs 1.
int32_t switch_bank_byte(const SwitchStates& states);

// Stores the bank's byte straight into the cell at its input entry's address: no memory
// bus, power on or off.
void write_switch_bank(Machine& machine, int input_port, const SwitchStates& states);

}  // namespace ondrakite

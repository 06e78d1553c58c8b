#pragma once
// The big red button on input port 2: a press puts 1 into the port and latches the button
// until the program reads the port (the memory bus then clears it and releases the button),
// so every press is seen once.
#include <cstdint>
#include <string_view>

namespace ondrakite {

struct Machine;

inline constexpr std::string_view big_red_design_caption = "PUSH ME!";
inline constexpr std::string_view big_red_released_caption = "Push ME!";
inline constexpr std::string_view big_red_latched_caption = "ON";
inline constexpr int32_t big_red_latched_colour = 255;  // red
inline constexpr int32_t big_red_released_colour = 0;   // black

// With the power on and the button released: port cell 1, latched. False when the press is
// ignored (power off, or still latched); the caller sounds and shows only a true press.
bool press_big_red_button(Machine& machine);

}  // namespace ondrakite

#pragma once
// The calculator: a 16-key keypad on input port 7, which holds 255 while no key waits, and
// a six-character display on output port 7.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondrakite {

struct Machine;

inline constexpr int32_t calculator_keypad_empty = 255;
inline constexpr std::string_view calculator_design_text = " ";
inline constexpr std::string_view calculator_ready_text = "------";

// The code a key's caption stores in $F007: "0"-"9" 0-9, "Clr" 16, "-" 32, "+" 48, "/" 64,
// "*" 80, "=" 96; nothing for any other text.
std::optional<int32_t> calculator_keypad_code(std::string_view key);

// command_button: the key's code into $F007 when the port is empty; false when the key is
// dropped (a key waits, the power is off, or the text is no key).
bool press_calculator_key(Machine& machine, std::string_view key);

// calculator_display_key on the display's text: "C" clears; another character scrolls in at
// the right, keeping the newest six. False when the text is too long to take it (beep).
bool calculator_display_key(std::string& text, std::string_view character);

// display_update: appends the key to a text shorter than seven characters; false (beep)
// otherwise.
bool calculator_display_update(std::string& text, std::string_view key);

// reset_calculator_display for a plugged keypad: power on empties the keypad port and shows
// the ready dashes, power off fills the port with 0 and blanks the display. The display's
// new text; nothing while the keypad is not plugged in.
std::optional<std::string> reset_calculator(Machine& machine);

}  // namespace ondrakite

#pragma once
// The on-screen QWERTY keyboard on input port 8: each key puts one code into the port
// (no buffer: a later key replaces a code not yet read); CAPS, SHIFT, CTRL and ALT latch
// and change the codes of the character keys.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ondrakite {

struct Machine;

enum class KeyKind {
    character,  // sends its code through send_key, the modifiers applied
    direct,     // stores its code as it is
    modifier,   // toggles a latch
};

enum class Modifier { caps, shift, ctrl, alt };

struct KeyboardKey {
    std::string_view caption;
    KeyKind kind;
    int32_t code;       // character and direct keys
    Modifier modifier;  // modifier keys
    int row;            // 1 (top) to 5
    int width;          // twips
};

// The 59 keys, row by row, left to right.
std::span<const KeyboardKey> keyboard_keys();

// The latches, -1 on and 0 off. A window opens with CAPS on.
struct KeyboardModifiers {
    int16_t caps_on = -1;
    int16_t shift_on = 0;
    int16_t ctrl_on = 0;
    int16_t alt_on = 0;

    int16_t& flag(Modifier modifier);
};

// Flips the latch; true when it is on afterwards.
bool toggle_modifier(KeyboardModifiers& modifiers, Modifier modifier);

// The code send_key stores: CTRL makes a letter 1-26, else CAPS or SHIFT upper case; ALT
// then sets bit 7 of a code below 128.
int32_t keyboard_code(const KeyboardModifiers& modifiers, int32_t code);

// send_key: the code with the modifiers applied into $F008.
void send_key(Machine& machine, const KeyboardModifiers& modifiers, int32_t code);
// A direct key's code into $F008 as it is.
void store_key_code(Machine& machine, int32_t code);

}  // namespace ondrakite

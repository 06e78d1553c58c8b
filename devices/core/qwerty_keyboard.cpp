/*
 * Describes the key layout as a constant table and turns a pressed key into a code in the
 * keyboard's port cell. Character keys go through send_key, which applies the latches, while
 * direct keys go straight to store_key_code. The latches belong to the caller and are passed in.
 */
#include "devices/core/qwerty_keyboard.h"

#include "engine/core/machine.h"

namespace ondrakite {
namespace {

constexpr int ordinary_key = 396;

// Caps only fills the modifier field here; the field has meaning for modifier keys alone.
constexpr KeyboardKey character(std::string_view caption, int32_t code, int row) {
    return {caption, KeyKind::character, code, Modifier::caps, row, ordinary_key};
}
// The caption is upper case but the stored code is lower case, since keyboard_code starts from
// lower case: "Q" gives 81 - 65 + 97 = 113.
constexpr KeyboardKey letter(std::string_view caption, int row) {
    return character(caption, caption[0] - 'A' + 'a', row);
}
constexpr KeyboardKey direct(std::string_view caption, int32_t code, int row, int width) {
    return {caption, KeyKind::direct, code, Modifier::caps, row, width};
}
constexpr KeyboardKey modifier(std::string_view caption, Modifier which, int row, int width) {
    return {caption, KeyKind::modifier, 0, which, row, width};
}

constexpr std::array<KeyboardKey, 59> keys = {{
    character("~", 126, 1), character("1", '1', 1), character("2", '2', 1), character("3", '3', 1),
    character("4", '4', 1), character("5", '5', 1), character("6", '6', 1), character("7", '7', 1),
    character("8", '8', 1), character("9", '9', 1), character("0", '0', 1), character("-", '-', 1),
    character("=", '=', 1), direct("BSpace", 0x08, 1, 876),

    direct("TABS", 0x09, 2, 552), letter("Q", 2), letter("W", 2), letter("E", 2), letter("R", 2),
    letter("T", 2), letter("Y", 2), letter("U", 2), letter("I", 2), letter("O", 2), letter("P", 2),
    character("[", '[', 2), character("]", ']', 2), character("\\", '\\', 2),

    modifier("CAPS", Modifier::caps, 3, 828), letter("A", 3), letter("S", 3), letter("D", 3),
    letter("F", 3), letter("G", 3), letter("H", 3), letter("J", 3), letter("K", 3), letter("L", 3),
    character(";", ';', 3), character("'", '\'', 3), direct("Enter", 0x0D, 3, 876),

    modifier("SHIFT", Modifier::shift, 4, 1032), letter("Z", 4), letter("X", 4), letter("C", 4),
    letter("V", 4), letter("B", 4), letter("N", 4), letter("M", 4), character(",", ',', 4),
    character(".", '.', 4), character("/", '/', 4), direct("Le", 0xD3, 4, 516), direct("Ri", 0xD2, 4, 516),

    modifier("CTRL", Modifier::ctrl, 5, 852), modifier("ALT", Modifier::alt, 5, 828),
    direct("SPACE", 0x20, 5, 3504), direct("Up", 0xD0, 5, 516), direct("Do", 0xD1, 5, 516),
}};

bool lower_case_letter(int32_t code) { return code > 96 && code < 123; }

}  // namespace

std::span<const KeyboardKey> keyboard_keys() { return keys; }

// Returns a reference so that toggle_modifier can change the latch in place. Alt leaves the switch
// and shares the final return, which gives every path a value.
int16_t& KeyboardModifiers::flag(Modifier modifier) {
    switch (modifier) {
        case Modifier::caps: return caps_on;
        case Modifier::shift: return shift_on;
        case Modifier::ctrl: return ctrl_on;
        case Modifier::alt: break;
    }
    return alt_on;
}

bool toggle_modifier(KeyboardModifiers& modifiers, Modifier modifier) {
    int16_t& flag = modifiers.flag(modifier);
    // Inverting all bits swaps 0 and -1, so this works only while a latch holds one of those two
    // values.
    flag = static_cast<int16_t>(~flag);
    return flag == -1;
}

// CTRL wins over CAPS and SHIFT, and those two together still give upper case. For "q", 113: CTRL
// gives 17, CAPS 81. Digits and punctuation skip this step, so SHIFT leaves "1" at 49.
int32_t keyboard_code(const KeyboardModifiers& modifiers, int32_t code) {
    if (lower_case_letter(code)) {
        if (modifiers.ctrl_on == -1) {
            code -= 96;
        } else if (modifiers.caps_on == -1 || modifiers.shift_on == -1) {
            code -= 32;
        }
    }
    // Runs after the letter step, so ALT combines with it: CTRL and ALT turn 113 into 17, then
    // 145. Codes from 128 up already have the bit and pass unchanged.
    if (modifiers.alt_on == -1 && code < 128) code += 128;
    return code;
}

void send_key(Machine& machine, const KeyboardModifiers& modifiers, int32_t code) {
    store_key_code(machine, keyboard_code(modifiers, code));
}

void store_key_code(Machine& machine, int32_t code) {
    machine.memory_cells[input_port_base + qwerty_keyboard_port].cell_value = code;
}

}  // namespace ondrakite

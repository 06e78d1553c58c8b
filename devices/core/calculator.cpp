/*
 * Key presses go into the keypad port's memory cell, while the display functions edit a string
 * that the caller owns. The cell is a one-key buffer: press_calculator_key takes a key only while
 * it holds 255, the value that reset_calculator puts there when the power is on.
 */
#include "devices/core/calculator.h"

#include <array>
#include <utility>

#include "engine/core/machine.h"

namespace ondrakite {
namespace {

constexpr int32_t keypad_address = input_port_base + calculator_keypad_port;
constexpr std::size_t display_width = 6;

}  // namespace

std::optional<int32_t> calculator_keypad_code(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, int32_t>, 16> codes = {{
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7},
        {"8", 8}, {"9", 9}, {"Clr", 16}, {"-", 32}, {"+", 48}, {"/", 64}, {"*", 80}, {"=", 96},
    }};
    for (const auto& [caption, code] : codes)
        if (caption == key) return code;
    return std::nullopt;
}

bool press_calculator_key(Machine& machine, std::string_view key) {
    MemoryCell& port = machine.memory_cells[keypad_address];
    // The power-off reset leaves 0 here, which is not the empty value, so this test also drops
    // presses made after it.
    if (port.cell_value != calculator_keypad_empty) return false;
    const std::optional<int32_t> code = calculator_keypad_code(key);
    if (!code) return false;
    port.cell_value = *code;
    return true;
}

bool calculator_display_key(std::string& text, std::string_view character) {
    if (character == "C") {
        text.clear();
        return true;
    }
    // calculator_display_update does not trim, so it can leave seven characters or more; from then
    // on only "C" is accepted here.
    if (text.size() > display_width) return false;
    text += character;
    // "123456" and then "7" gives seven characters; the first is erased and "234567" remains.
    if (text.size() > display_width) text.erase(0, text.size() - display_width);
    return true;
}

bool calculator_display_update(std::string& text, std::string_view key) {
    if (text.size() > display_width) return false;
    text += key;
    return true;
}

std::optional<std::string> reset_calculator(Machine& machine) {
    if (!machine.input_plugged(calculator_keypad_port)) return std::nullopt;
    MemoryCell& port = machine.memory_cells[keypad_address];
    if (machine.power_on == 1) {
        port.cell_value = calculator_keypad_empty;
        return std::string(calculator_ready_text);
    }
    if (machine.power_on == 0) {
        port.cell_value = 0;
        return std::string(calculator_design_text);
    }
    return std::nullopt;
}

}  // namespace ondrakite

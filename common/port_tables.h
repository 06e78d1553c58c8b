#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ondrakite {

// One entry of the port tables: a port's bus address, the device on it and whether the
// device's window is open. The tables hold no port values; those live in memory_cells.
struct PortRecord {
    int32_t port_address = 0;
    std::string device_name;
    std::string spare;    // reserved, never read or written
    int16_t plugged = 0;  // 1 while the device's window is open
};

inline constexpr int port_count = 32;
inline constexpr int32_t input_port_base = 0xF000;
inline constexpr int32_t output_port_base = 0xF020;

using PortTable = std::array<PortRecord, port_count>;  // indexed by port number 0-31
using PrimaryInputDevices = std::array<PortRecord, 2>;

// Which of the two port tables an entry belongs to, for whatever names a port by side.
enum class PortSide { none, input, output };

// Told of every plug and unplug of a port (the port map of that side, while open, keeps its
// ticks in step with the device windows).
using PlugListener = std::function<void(int port, bool plugged)>;

// Entries of primary_input_devices.
inline constexpr int switch_panel_entry = 0;
inline constexpr int keypad_entry = 1;

// Port numbers the engine itself tests.
inline constexpr int big_red_button_port = 2;           // input
inline constexpr int calculator_keypad_port = 7;        // input
inline constexpr int qwerty_keyboard_port = 8;          // input
inline constexpr int memory_mapped_display_port = 8;    // output
inline constexpr int paper_tape_port = 10;              // output

}  // namespace ondrakite

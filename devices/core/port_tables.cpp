/*
 * Fills the port tables with addresses, device names and a cleared plugged state. The input and
 * output tables share one routine and differ only in base address and names.
 */
#include "devices/core/port_tables.h"

#include <array>
#include <string_view>

namespace ondrakite {

namespace {

// port_map.cpp compares device names with this text and the next to withhold check boxes, so a
// change here must be made there too.
constexpr std::string_view unassigned = "Un Assigned";
constexpr std::string_view reserved = "System Assigned";

// Ports 0-15 carry these names; 16-31 are all unassigned.
constexpr std::array<std::string_view, 16> input_names = {
    "8-Bit Switch", "8-Bit Switch", "Big Red Button", unassigned,
    unassigned, "Sound Card Active", "Video Card Active", "Calculator Keyboard",
    "QWERTY Keyboard", unassigned, "Paper Tape", unassigned,
    reserved, reserved, reserved, reserved,
};

constexpr std::array<std::string_view, 16> output_names = {
    "8-Bit LED Display", "7-Segment Unencoded", "7-Segment Decoded", "Dual 7-Segment Decoded",
    unassigned, "Sound Card", "Video Card", "Calculator Display",
    "Memory Mapped Display", unassigned, "Paper Tape", unassigned,
    reserved, reserved, reserved, reserved,
};

void fill(PortTable& table, int32_t base, const std::array<std::string_view, 16>& names) {
    for (int n = 0; n < port_count; ++n) {
        PortRecord& record = table[static_cast<std::size_t>(n)];
        record.port_address = base + n;
        // The name arrays stop at 15, so the bound is tested before indexing: entry 10 takes its
        // own name, entry 20 the unassigned one.
        record.device_name = n < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(n)]
                                                                : unassigned;
        record.plugged = 0;
    }
}

}  // namespace

void init_output_port_table(PortTable& output_ports) {
    fill(output_ports, output_port_base, output_names);
}

void init_input_port_table(PortTable& input_ports) {
    fill(input_ports, input_port_base, input_names);
}

// Names just the switch panel and keypad entries and unplugs every entry; port addresses are not
// touched here.
void init_primary_input_devices(PrimaryInputDevices& primary_input_devices) {
    primary_input_devices[switch_panel_entry].device_name = "Switch_panel";
    primary_input_devices[keypad_entry].device_name = "Hex_Key_Pad";
    for (PortRecord& record : primary_input_devices) record.plugged = 0;
}

}  // namespace ondrakite

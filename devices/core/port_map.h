#pragma once
// What the input and output port maps show on their page of ports 0-15: each row's
// label, address, device and whether it offers a check box, and the tick of a plugged
// device.
#include <array>
#include <string>

#include "common/port_tables.h"

namespace ondrakite {

inline constexpr int port_map_rows = 16;

struct PortMapRow {
    std::string label;    // "Port 0" to "Port 15"
    std::string address;  // "$F000" ...
    std::string device;
    bool check_box = false;  // a device of its own can be plugged in here
    bool ticked = false;     // plugged in
};

// The unassigned and reserved ports offer no check box, nor do the named ports that have
// no window of their own (input 5, 6 and 10, output 7).
bool port_map_offers_check_box(PortSide side, int port, const std::string& device_name);

std::array<PortMapRow, port_map_rows> port_map_page(const PortTable& table, PortSide side);

}  // namespace ondrakite

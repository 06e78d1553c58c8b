#pragma once
#include "common/port_tables.h"

namespace ondrakite {

// A port number of either table.
inline constexpr bool valid_port(int port) { return port >= 0 && port < port_count; }

// Fill the tables as the machine comes up: every port's address and device name, nothing
// plugged in. The main window calls them once, output first, then input, then primary.
void init_output_port_table(PortTable& output_ports);
void init_input_port_table(PortTable& input_ports);
void init_primary_input_devices(PrimaryInputDevices& primary_input_devices);

}  // namespace ondrakite

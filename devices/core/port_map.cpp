/*
 * Builds the sixteen rows of a port map page from one port table and decides for each row whether
 * its device gets a check box.
 */
#include "devices/core/port_map.h"

#include "common/hex_format.h"

namespace ondrakite {

bool port_map_offers_check_box(PortSide side, int port, const std::string& device_name) {
    // These names must match, letter for letter, the placeholders that port_tables.cpp writes into
    // the tables; otherwise placeholder ports would gain check boxes.
    if (device_name == "Un Assigned" || device_name == "System Assigned") return false;
    if (side == PortSide::input) return port != 5 && port != 6 && port != 10;
    if (side == PortSide::output) return port != 7;
    return false;
}

std::array<PortMapRow, port_map_rows> port_map_page(const PortTable& table, PortSide side) {
    std::array<PortMapRow, port_map_rows> rows;
    for (int n = 0; n < port_map_rows; ++n) {
        const PortRecord& entry = table[static_cast<std::size_t>(n)];
        PortMapRow& row = rows[static_cast<std::size_t>(n)];
        row.label = "Port " + std::to_string(n);
        row.address = "$" + hex_text(entry.port_address);
        row.device = entry.device_name;
        row.check_box = port_map_offers_check_box(side, n, entry.device_name);
        row.ticked = entry.plugged == 1;
    }
    return rows;
}

}  // namespace ondrakite

/*
 * Checks the rows that the port map shows for the input and output tables. Both tables are
 * initialised as the machine does it, one port is plugged on each side, and the page built from
 * them is compared with the tables row by row. A second test asks directly which device names earn
 * a check box.
 */
#include "devices/core/port_map.h"

#include <gtest/gtest.h>

#include "devices/core/port_tables.h"

namespace ondrakite {
namespace {

TEST(PortMap, PagesOfBothMaps) {
    PortTable input;
    PortTable output;
    init_input_port_table(input);
    init_output_port_table(output);
    // Input 8 has a check box and output 7 has none, yet both must be ticked: the tick follows
    // `plugged` alone.
    input[8].plugged = 1;
    output[7].plugged = 1;
    struct Case { PortSide side; const PortTable& table; int32_t first_address; std::vector<int> boxes; };
    const Case cases[] = {
        {PortSide::input, input, 0xF000, {0, 1, 2, 7, 8}},
        {PortSide::output, output, 0xF020, {0, 1, 2, 3, 5, 6, 8, 10}},
    };
    for (const Case& c : cases) {
        const auto rows = port_map_page(c.table, c.side);
        std::vector<int> boxes;
        for (int n = 0; n < port_map_rows; ++n) {
            const PortMapRow& row = rows[static_cast<std::size_t>(n)];
            EXPECT_EQ(row.label, "Port " + std::to_string(n));
            char address[8];
            // The expected address is upper-case hex, for example 0xF020 + 15 gives "$F02F".
            std::snprintf(address, sizeof address, "$%X", c.first_address + n);
            EXPECT_EQ(row.address, address);
            EXPECT_EQ(row.device, c.table[static_cast<std::size_t>(n)].device_name);
            EXPECT_EQ(row.ticked, c.table[static_cast<std::size_t>(n)].plugged == 1);
            if (row.check_box) boxes.push_back(n);
        }
        EXPECT_EQ(boxes, c.boxes);
    }
    EXPECT_EQ(port_map_page(input, PortSide::input)[15].address, "$F00F");
    EXPECT_EQ(port_map_page(output, PortSide::output)[15].address, "$F02F");
}

TEST(PortMap, NamesAreComparedExactly) {
    EXPECT_FALSE(port_map_offers_check_box(PortSide::input, 3, "Un Assigned"));
    EXPECT_FALSE(port_map_offers_check_box(PortSide::output, 12, "System Assigned"));
    // Without the space this is not the name that marks a free port, so the box is offered.
    EXPECT_TRUE(port_map_offers_check_box(PortSide::input, 3, "UnAssigned"));
    EXPECT_TRUE(port_map_offers_check_box(PortSide::output, 5, "Sound Card"));
    EXPECT_FALSE(port_map_offers_check_box(PortSide::input, 5, "Sound Card Active"));
    EXPECT_FALSE(port_map_offers_check_box(PortSide::none, 0, "8-Bit Switch"));
}

}  // namespace
}  // namespace ondrakite

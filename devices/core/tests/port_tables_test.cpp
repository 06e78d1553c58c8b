/*
 * Pins down the starting contents of the input and output port tables and of the primary input
 * devices. The fixture runs the three initialisers on a fresh machine, and the tests compare the
 * names, addresses and plugged flags they leave behind. Code that matches device names by their
 * text depends on the exact spelling checked here.
 */
#include "devices/core/port_tables.h"

#include <gtest/gtest.h>

#include "engine/core/machine.h"

namespace ondrakite {
namespace {

class PortTables : public ::testing::Test {
protected:
    PortTables() {
        init_output_port_table(machine.output_ports);
        init_input_port_table(machine.input_ports);
        init_primary_input_devices(machine.primary_input_devices);
    }
    Machine machine;
};

TEST_F(PortTables, NamesAndAddresses) {
    struct Case { int port; const char* input; const char* output; };
    // Ports 5 and 6 carry "Active" on the input side only, so the two columns cannot share one
    // list of names.
    const Case cases[] = {
        {0, "8-Bit Switch", "8-Bit LED Display"},
        {1, "8-Bit Switch", "7-Segment Unencoded"},
        {2, "Big Red Button", "7-Segment Decoded"},
        {3, "Un Assigned", "Dual 7-Segment Decoded"},
        {4, "Un Assigned", "Un Assigned"},
        {5, "Sound Card Active", "Sound Card"},
        {6, "Video Card Active", "Video Card"},
        {7, "Calculator Keyboard", "Calculator Display"},
        {8, "QWERTY Keyboard", "Memory Mapped Display"},
        {9, "Un Assigned", "Un Assigned"},
        {10, "Paper Tape", "Paper Tape"},
        {11, "Un Assigned", "Un Assigned"},
        {12, "System Assigned", "System Assigned"},
        {15, "System Assigned", "System Assigned"},
        {16, "Un Assigned", "Un Assigned"},
        {31, "Un Assigned", "Un Assigned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        EXPECT_EQ(machine.input_ports[c.port].device_name, c.input);
        EXPECT_EQ(machine.output_ports[c.port].device_name, c.output);
    }
    // Every reserved and every upper port, not only the sampled rows.
    for (int n = 12; n < port_count; ++n) {
        SCOPED_TRACE(n);
        // Ports 12 to 15 are reserved on both sides; from 16 upwards the name is that of a free
        // port.
        const char* name = n < 16 ? "System Assigned" : "Un Assigned";
        EXPECT_EQ(machine.input_ports[n].device_name, name);
        EXPECT_EQ(machine.output_ports[n].device_name, name);
    }
    for (int n = 0; n < port_count; ++n) {
        // The two address blocks meet without overlapping: input port 31 is at 0xF01F and output
        // port 0 at 0xF020.
        EXPECT_EQ(machine.input_ports[n].port_address, 0xF000 + n);
        EXPECT_EQ(machine.output_ports[n].port_address, 0xF020 + n);
    }
}

TEST_F(PortTables, NothingPluggedAndSpareEmpty) {
    // Walks both tables through pointers, so the same checks cover input and output without
    // copying the records.
    for (const auto* table : {&machine.input_ports, &machine.output_ports}) {
        for (const PortRecord& record : *table) {
            EXPECT_EQ(record.plugged, 0);
            EXPECT_TRUE(record.spare.empty());
        }
    }
    EXPECT_EQ(machine.primary_input_devices[0].device_name, "Switch_panel");
    EXPECT_EQ(machine.primary_input_devices[1].device_name, "Hex_Key_Pad");
    EXPECT_EQ(machine.primary_input_devices[0].port_address, 0);
    // The initialised device records must not make either input window count as open.
    EXPECT_FALSE(machine.switch_panel_open());
    EXPECT_FALSE(machine.keypad_open());
}

}  // namespace
}  // namespace ondrakite

/*
 * Covers the port monitor in two layers: the function that turns port cells into texts, and the
 * monitor that sends those texts to an attached view. The fixture starts with power on and the
 * port cells at zero, so tests change only the cells they are about. The fake view keeps each set
 * of texts it receives, and its count shows when a refresh got through.
 */
#include "devices/core/port_monitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/machine.h"

namespace ondrakite {
namespace {

struct FakeView : PortMonitorView {
    void show_port_values(const PortMonitorTexts& texts) override { shown.push_back(texts); }
    std::vector<PortMonitorTexts> shown;
};

class PortMonitorTest : public ::testing::Test {
protected:
    PortMonitorTest() : monitor(machine) {
        machine.power_on = 1;
        for (int32_t address = 0xF000; address <= 0xF03F; ++address)
            machine.memory_cells[address].cell_value = 0;
    }
    Machine machine;
    PortMonitor monitor;
    FakeView view;
};

TEST_F(PortMonitorTest, PowerOffShowsXXWhateverTheCellsHold) {
    machine.power_on = 0;
    machine.memory_cells[0xF020].cell_value = 0xA5;
    const PortMonitorTexts texts = port_monitor_texts(machine);
    for (int k = 0; k < monitored_port_count; ++k) {
        EXPECT_EQ(texts.input[k], "$XX");
        EXPECT_EQ(texts.output[k], "$XX");
    }
}

TEST_F(PortMonitorTest, EachColumnShowsItsOwnPort) {
    for (int k = 0; k < monitored_port_count; ++k) {
        machine.memory_cells[0xF000 + k].cell_value = k;
        machine.memory_cells[0xF020 + k].cell_value = 0x10 + k;
    }
    machine.memory_cells[0xF00B].cell_value = 0x77;  // port 11 is not shown
    machine.memory_cells[0xF020].cell_value = 0xA5;
    // 256 is 0x100, whose three hex digits take the whole text, so the dollar sign is missing;
    // 0xA5 still fits as "$A5".
    machine.memory_cells[0xF003].cell_value = 256;
    machine.memory_cells[0xF024].cell_value = 257;
    const PortMonitorTexts texts = port_monitor_texts(machine);
    EXPECT_EQ(texts.input[0], "$00");
    EXPECT_EQ(texts.input[3], "100");
    EXPECT_EQ(texts.input[4], "$04");
    EXPECT_EQ(texts.input[5], "$05");
    EXPECT_EQ(texts.input[10], "$0A");
    EXPECT_EQ(texts.output[0], "$A5");
    EXPECT_EQ(texts.output[4], "101");
    EXPECT_EQ(texts.output[10], "$1A");
}

TEST_F(PortMonitorTest, RefreshOnlyWhileOpen) {
    monitor.refresh();
    EXPECT_TRUE(view.shown.empty());

    monitor.attach(view);
    // The open flag is -1 while a view is attached and 0 after it has been detached.
    EXPECT_EQ(machine.windows.port_monitor_open, -1);
    ASSERT_EQ(view.shown.size(), 1u);  // filled at once
    EXPECT_EQ(view.shown[0].output[0], "$00");

    machine.memory_cells[0xF020].cell_value = 0xA5;
    monitor.refresh();
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[1].output[0], "$A5");

    FakeView other;
    // Detaching a view that is not the attached one must leave the monitor open, so a stray close
    // cannot cut off the real window.
    monitor.detach(other);
    EXPECT_EQ(machine.windows.port_monitor_open, -1);
    monitor.detach(view);
    EXPECT_EQ(machine.windows.port_monitor_open, 0);
    // With the view detached a refresh reaches nobody, and the count stays at two.
    monitor.refresh();
    EXPECT_EQ(view.shown.size(), 2u);
}

}  // namespace
}  // namespace ondrakite

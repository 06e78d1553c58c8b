#pragma once
// The panel fixture with the device windows' context on the real seam: what the device
// window fixtures share.
#include <string_view>

#include "devices/windows/device_window.h"
#include "devices/windows/device_window_context.h"
#include "devices/windows/device_window_factory.h"
#include "engine/panels/testing/panel_fixture.h"

namespace ondrakite {

class DeviceContextTest : public PanelTest {
protected:
    ~DeviceContextTest() override {
        // The windows unload while the context they name still exists.
        area.closeAllSubWindows();
        settle();
    }

    template <class Window = DeviceWindow>
    Window* open(std::string_view tag) {
        auto* window = dynamic_cast<Window*>(open_device_window(tag, devices, area));
        EXPECT_NE(window, nullptr) << tag;
        return window;
    }
    // The port cells at 0, as power on leaves them.
    void clear_port_cells() {
        for (int32_t address = 0xF000; address <= 0xF03F; ++address) machine.memory_cells[address].cell_value = 0;
    }

    DeviceWindowContext devices{machine, hooks.output_ports(), hooks.port_monitor(), hooks.input_ports(), hooks};
};

}  // namespace ondrakite

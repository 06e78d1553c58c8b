#pragma once
// The device windows by tag (the window's name, as project files and the shell's commands
// know it): open one in the main window's MDI area, find it, close it.
#include <span>
#include <string_view>

#include "common/port_tables.h"

class QMdiArea;

namespace ondrakite {

struct DeviceWindowContext;
class DeviceWindow;

struct DeviceWindowFactory {
    std::string_view tag;
    DeviceWindow* (*create)(DeviceWindowContext& context);
    // The port whose row of the port maps opens and closes the window (none for a window
    // that plugs no device in).
    PortSide side = PortSide::none;
    int port = -1;
};

// The devices, by their ports, then the port maps and the port monitor.
std::span<const DeviceWindowFactory> device_window_factories();
const DeviceWindowFactory* find_device_window_factory(std::string_view tag);
// The window that plugs into the port, or nullptr.
const DeviceWindowFactory* find_device_window_factory(PortSide side, int port);

// Opens the window of the tag at a place in twips and returns it; a window that is already
// open is returned as it is. nullptr for an unknown tag.
DeviceWindow* open_device_window(std::string_view tag, DeviceWindowContext& context,
                                 QMdiArea& mdi_area, int left_twips = 0, int top_twips = 0);
// The open window of the tag (one whose close has taken effect does not count).
DeviceWindow* find_device_window(std::string_view tag, QMdiArea& mdi_area);
// Closes it (its Unload unplugs the device); false when none is open.
bool close_device_window(std::string_view tag, QMdiArea& mdi_area);

}  // namespace ondrakite

/*
 * Fills a registry with pairs of a window tag and an opener. The panels, the module tools and the
 * credits window are entered one by one, the device windows in a loop over their factory table. An
 * opener holds references to the contexts passed in and reads them when it runs, so the contexts
 * must live as long as the registry can call it.
 */
#include "workbench/shell/window_table.h"

#include "devices/windows/device_window.h"
#include "devices/windows/device_window_context.h"
#include "devices/windows/device_window_factory.h"
#include "engine/panels/clock_window.h"
#include "engine/panels/display_panel.h"
#include "engine/panels/hex_keypad.h"
#include "engine/panels/message_window.h"
#include "engine/panels/panel_context.h"
#include "engine/panels/register_display.h"
#include "engine/panels/switch_panel.h"
#include "workbench/main_window/window_registry.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/memory_walker/memory_walker_window.h"
#include "workbench/modules/eprom_swap_window.h"
#include "workbench/modules/load_ram_window.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/modules/rom_swap_window.h"
#include "workbench/modules/romdrive_window.h"
#include "workbench/modules/save_ram_window.h"
#include "workbench/shell/credits_window.h"

#include <QString>

namespace ondrakite {

void add_workbench_windows(WindowRegistry& registry, PanelContext& panels, DeviceWindowContext& devices,
                           ModuleToolsContext& tools) {
    // Capturing a reference parameter by reference binds to the caller's object, so the lambda
    // stays valid after this function has returned.
    registry.add("CPU_Panel", [&] { return open_switch_panel(panels); });
    registry.add("Light_panel", [&] { return open_display_panel(panels); });
    registry.add(hex_keypad_tag, [&] { return open_hex_keypad(panels); });
    registry.add("rdisplay", [&] { return open_register_display(panels); });
    registry.add("message", [&] { return open_message_window(panels); });
    registry.add(clock_window_tag, [&] { return open_clock_window(panels); });
    registry.add(memory_walker_tag, [&] { return open_memory_walker(panels); });
    registry.add(load_ram_tag, [&] { return open_load_ram(tools); });
    registry.add(save_ram_tag, [&] { return open_save_ram(tools); });
    registry.add("romdrive", [&] { return open_romdrive(tools); });
    registry.add("RomSwap", [&] { return open_rom_swap(tools); });
    registry.add(eprom_swap_tag, [&] { return open_eprom_swap(tools); });
    // The area and the multimedia drive are read at the opening, so a drive set after the
    // registration is still seen.
    registry.add(credits_form_name, [&] { return open_credits_window(registry.area(), tools.state.multimedia_drive); });

    // The device windows join through their own factory table.
    for (const DeviceWindowFactory& factory : device_window_factories()) {
        const std::string_view tag = factory.tag;
        // The lambda copies the tag, a view that owns no text, so the characters behind it must
        // outlive the registry entry. The length is passed along because a view need not end in a
        // zero.
        registry.add(QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size())),
                     [&registry, &devices, tag] { return open_device_window(tag, devices, registry.area()); });
    }
}

}  // namespace ondrakite

/*
 * Maps window tags and ports to functions that create device windows, and opens, finds and closes
 * those windows in an MDI area. Everything rests on one constant table, searched either by tag or
 * by side and port. No list of open windows is kept: the area's subwindows are searched each time,
 * so opening first looks for a live window and creates one only if there is none.
 */
#include "devices/windows/device_window_factory.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "devices/core/big_red_button.h"
#include "devices/core/switch_bank.h"
#include "devices/windows/big_red_window.h"
#include "devices/windows/calculator_window.h"
#include "devices/windows/keyboard_window.h"
#include "devices/windows/led_display_window.h"
#include "devices/windows/paper_tape_window.h"
#include "devices/windows/port_map_window.h"
#include "devices/windows/port_monitor_window.h"
#include "devices/windows/segment_display_window.h"
#include "devices/windows/sound_card_window.h"
#include "devices/windows/switch_bank_window.h"
#include "devices/windows/terminal_window.h"
#include "devices/windows/video_card_window.h"

namespace ondrakite {
namespace {

// Each instantiation is a plain function with the signature that the table's create pointer takes.
template <class Window>
DeviceWindow* create(DeviceWindowContext& context) {
    return new Window(context);
}

// The design is a template argument, bound at compile time, so the function needs no captured
// state and still fits the same pointer.
template <class Window, const auto& design>
DeviceWindow* create_designed(DeviceWindowContext& context) {
    return new Window(context, design);
}

// Rows without a side and port keep the defaults, none and -1, and can be reached by tag alone.
const DeviceWindowFactory factories[] = {
    {"switch_8", create_designed<SwitchBankWindow, switch_8_design>, PortSide::input, first_switch_bank_port},
    {"switch_8A", create_designed<SwitchBankWindow, switch_8a_design>, PortSide::input, second_switch_bank_port},
    {"big_red", create<BigRedWindow>, PortSide::input, big_red_button_port},
    {"calc", create<CalculatorWindow>, PortSide::input, calculator_keypad_port},
    {"Keyboard", create<KeyboardWindow>, PortSide::input, qwerty_keyboard_port},
    {"led1_display", create<LedDisplayWindow>, PortSide::output, led_display_port},
    {"seg7", create_designed<SegmentDisplayWindow, seg7_design>, PortSide::output, seg7_unencoded_port},
    {"seg7dec", create_designed<SegmentDisplayWindow, seg7dec_design>, PortSide::output, seg7_decoded_port},
    {"d8segdec", create_designed<SegmentDisplayWindow, d8segdec_design>, PortSide::output, dual_seg7_port},
    {"Sound_card", create<SoundCardWindow>, PortSide::output, sound_card_port},
    {"Video_Card", create<VideoCardWindow>, PortSide::output, video_card_port},
    {terminal_tag, create<TerminalWindow>, PortSide::output, memory_mapped_display_port},
    {"PaperT", create<PaperTapeWindow>, PortSide::output, paper_tape_port},
    {"In_Port_Map", create_designed<PortMapWindow, input_port_map_design>},
    {"Out_Port_Map", create_designed<PortMapWindow, output_port_map_design>},
    {"port_monitor", create<PortMonitorWindow>},
};

}  // namespace

std::span<const DeviceWindowFactory> device_window_factories() { return factories; }

const DeviceWindowFactory* find_device_window_factory(std::string_view tag) {
    for (const DeviceWindowFactory& factory : factories)
        if (factory.tag == tag) return &factory;
    return nullptr;
}

const DeviceWindowFactory* find_device_window_factory(PortSide side, int port) {
    // Without this test, none with port -1 would match the first row that has no port,
    // In_Port_Map.
    if (side == PortSide::none) return nullptr;
    for (const DeviceWindowFactory& factory : factories)
        if (factory.side == side && factory.port == port) return &factory;
    return nullptr;
}

// Compares the tag with the window's object name, case included, so a window can be found only if
// its object name equals its tag. A closed window may still be in the area's list and is passed
// over, which lets a new one be opened in its place.
DeviceWindow* find_device_window(std::string_view tag, QMdiArea& mdi_area) {
    const QString name = QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size()));
    for (QMdiSubWindow* window : mdi_area.subWindowList()) {
        auto* device = qobject_cast<DeviceWindow*>(window->widget());
        if (device && device->objectName() == name && !device->closed()) return device;
    }
    return nullptr;
}

DeviceWindow* open_device_window(std::string_view tag, DeviceWindowContext& context,
                                 QMdiArea& mdi_area, int left_twips, int top_twips) {
    // An open window stays where it is; the coordinates given are ignored.
    if (DeviceWindow* open = find_device_window(tag, mdi_area)) return open;
    const DeviceWindowFactory* factory = find_device_window_factory(tag);
    if (factory == nullptr) return nullptr;
    DeviceWindow* window = factory->create(context);
    // The window joins the area only here, after its constructor has run, so a search made during
    // construction does not find it.
    window->show_fixed_in(mdi_area, left_twips, top_twips);
    return window;
}

bool close_device_window(std::string_view tag, QMdiArea& mdi_area) {
    DeviceWindow* window = find_device_window(tag, mdi_area);
    if (window == nullptr) return false;
    window->close_form();
    return true;
}

}  // namespace ondrakite

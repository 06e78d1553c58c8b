#include "devices/windows/device_window_factory.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "devices/windows/device_window_context.h"
#include "devices/windows/led_display_window.h"
#include "devices/windows/paper_tape_window.h"
#include "devices/windows/port_monitor_window.h"
#include "devices/windows/segment_display_window.h"
#include "devices/windows/sound_card_window.h"
#include "devices/windows/terminal_window.h"
#include "devices/windows/video_card_window.h"

namespace ondrakite {
namespace {

template <const SegmentDisplayDesign& design>
DeviceWindow* create_segment_display(DeviceWindowContext& context) {
    return new SegmentDisplayWindow(context, design);
}

// Windows that register with the engine's seam or pause through it open only with it.
template <class Window>
DeviceWindow* create_with_seam(DeviceWindowContext& context) {
    return context.engine != nullptr ? new Window(context) : nullptr;
}

const DeviceWindowFactory factories[] = {
    {"led1_display", [](DeviceWindowContext& c) -> DeviceWindow* { return new LedDisplayWindow(c); }},
    {"seg7", create_segment_display<seg7_design>},
    {"seg7dec", create_segment_display<seg7dec_design>},
    {"d8segdec", create_segment_display<d8segdec_design>},
    {"port_monitor", [](DeviceWindowContext& c) -> DeviceWindow* { return new PortMonitorWindow(c); }},
    {terminal_tag, create_with_seam<TerminalWindow>},
    {"PaperT", create_with_seam<PaperTapeWindow>},
    {"Sound_card", create_with_seam<SoundCardWindow>},
    {"Video_Card", create_with_seam<VideoCardWindow>},
};

}  // namespace

std::span<const DeviceWindowFactory> device_window_factories() { return factories; }

const DeviceWindowFactory* find_device_window_factory(std::string_view tag) {
    for (const DeviceWindowFactory& factory : factories)
        if (factory.tag == tag) return &factory;
    return nullptr;
}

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
    if (DeviceWindow* open = find_device_window(tag, mdi_area)) return open;
    const DeviceWindowFactory* factory = find_device_window_factory(tag);
    if (factory == nullptr) return nullptr;
    DeviceWindow* window = factory->create(context);
    if (window == nullptr) return nullptr;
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

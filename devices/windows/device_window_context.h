#pragma once
// What the device windows work with: the machine, the output-port dispatcher their drivers
// plug into, and the port monitor. The Qt side of the engine's seam owns the last two.
#include <QString>
#include <functional>

namespace ondrakite {

struct Machine;
class OutputPortDispatcher;
class PortMonitor;
class QtEngineHooks;

// The install root's folders that devices read; empty until start-up has derived them.
struct DeviceFolders {
    QString config_folder;  // sound.cfg, video.cfg
    QString sound_folder;
    QString video_folder;
    QString data_folder;    // paper tapes
};

struct DeviceWindowContext {
    Machine& machine;
    OutputPortDispatcher& output_ports;
    PortMonitor& port_monitor;
    // The seam: the memory-mapped display and the paper tape register their sinks with it,
    // and the devices refresh the views, sound and pause through it. Windows that need it
    // do not open without it.
    QtEngineHooks* engine = nullptr;
    DeviceFolders folders = {};
    // The character ROM image the memory-mapped display loads; none: blank glyphs.
    std::function<QString()> char_rom_path = {};
    // The paper tape's pauses in per cent of their length (tests run them at 0).
    int tape_pause_percent = 100;
};

}  // namespace ondrakite

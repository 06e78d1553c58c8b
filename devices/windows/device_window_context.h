#pragma once
// What the device windows work with: the machine, the output-port dispatcher their drivers
// plug into, the port monitor, the input devices' plug flags, and the engine's seam for
// sounds, view refreshes, event pumps, pauses and its sink slots. The seam owns the others.
#include <QString>
#include <functional>

namespace ondrakite {

struct Machine;
class OutputPortDispatcher;
class PortMonitor;
class InputPortPlugs;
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
    InputPortPlugs& input_ports;
    QtEngineHooks& hooks;
    DeviceFolders folders = {};
    // The character ROM image the memory-mapped display loads; none: blank glyphs.
    std::function<QString()> char_rom_path = {};
    // The paper tape's pauses in per cent of their length (tests run them at 0).
    int tape_pause_percent = 100;
};

}  // namespace ondrakite

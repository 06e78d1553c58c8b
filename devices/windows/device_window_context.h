#pragma once
// What the device windows work with: the machine, the output-port dispatcher their drivers
// plug into, the port monitor, the input devices' plug flags, and the engine's seam for
// sounds, view refreshes, event pumps and its sink slots. The seam owns the others.
namespace ondrakite {

struct Machine;
class OutputPortDispatcher;
class PortMonitor;
class InputPortPlugs;
class QtEngineHooks;

struct DeviceWindowContext {
    Machine& machine;
    OutputPortDispatcher& output_ports;
    PortMonitor& port_monitor;
    InputPortPlugs& input_ports;
    QtEngineHooks& hooks;
};

}  // namespace ondrakite

#pragma once
// What the device windows work with: the machine, the output-port dispatcher their drivers
// plug into, and the port monitor. The Qt side of the engine's seam owns the last two.
namespace ondrakite {

struct Machine;
class OutputPortDispatcher;
class PortMonitor;

struct DeviceWindowContext {
    Machine& machine;
    OutputPortDispatcher& output_ports;
    PortMonitor& port_monitor;
};

}  // namespace ondrakite

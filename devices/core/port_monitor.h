#pragma once
// The port monitor's values: input and output ports 0-10 as "$" and two hexadecimal
// digits, read from the port cells at each refresh. The window is a view; it keeps nothing.
#include <array>
#include <string>

namespace ondrakite {

struct Machine;

inline constexpr int monitored_port_count = 11;

struct PortMonitorTexts {
    std::array<std::string, monitored_port_count> input;
    std::array<std::string, monitored_port_count> output;
};

// "$XX" for every port while the power is off.
PortMonitorTexts port_monitor_texts(const Machine& machine);

class PortMonitorView {
public:
    virtual ~PortMonitorView() = default;
    virtual void show_port_values(const PortMonitorTexts& texts) = 0;
};

// refresh_port_monitor and the window's open flag. One per machine; the Qt side of the
// engine's seam forwards refresh_port_monitor to it.
class PortMonitor {
public:
    explicit PortMonitor(Machine& machine) : machine_(machine) {}

    // The window's Load: marks it open, then fills it at once.
    void attach(PortMonitorView& view);
    // The window's Unload (only the view that is attached).
    void detach(PortMonitorView& view);

    // Rewrites every value of the open window; nothing while it is closed.
    void refresh();

private:
    Machine& machine_;
    PortMonitorView* view_ = nullptr;
};

}  // namespace ondrakite

/*
 * Formats the input and output port cells as text and pushes it to the single attached view.
 * attach sets both the view pointer and the open flag before its first refresh, because refresh
 * does nothing unless both are in place.
 */
#include "devices/core/port_monitor.h"

#include "common/hex_format.h"
#include "engine/core/machine.h"

namespace ondrakite {

PortMonitorTexts port_monitor_texts(const Machine& machine) {
    PortMonitorTexts texts;
    for (int port = 0; port < monitored_port_count; ++port) {
        const auto k = static_cast<std::size_t>(port);
        if (machine.power_on != 1) {
            texts.input[k] = "$XX";
            texts.output[k] = "$XX";
        } else {
            texts.input[k] = hex2(machine.memory_cells[input_port_base + port].cell_value);
            texts.output[k] = hex2(machine.memory_cells[output_port_base + port].cell_value);
        }
    }
    return texts;
}

void PortMonitor::attach(PortMonitorView& view) {
    view_ = &view;
    machine_.windows.port_monitor_open = -1;
    refresh();
}

void PortMonitor::detach(PortMonitorView& view) {
    // A window that unloads after another has attached must not close its successor.
    if (view_ != &view) return;
    view_ = nullptr;
    machine_.windows.port_monitor_open = 0;
}

void PortMonitor::refresh() {
    if (!machine_.port_monitor_open() || view_ == nullptr) return;
    view_->show_port_values(port_monitor_texts(machine_));
}

}  // namespace ondrakite

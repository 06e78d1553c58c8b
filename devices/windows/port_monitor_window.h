#pragma once
// The port monitor: the values of input and output ports 0-10, rewritten at each refresh.
#include <QLabel>
#include <array>

#include "devices/core/port_monitor.h"
#include "devices/windows/device_window.h"
#include "engine/panels/frame_update.h"

namespace ondrakite {

struct DeviceWindowContext;

class PortMonitorWindow : public DeviceWindow, public PortMonitorView {
    Q_OBJECT
public:
    explicit PortMonitorWindow(DeviceWindowContext& context);
    ~PortMonitorWindow() override;

    void show_port_values(const PortMonitorTexts& texts) override;
    void flush_frame() { frame_.flush(); }

protected:
    void unload() override;

private:
    void paint_values();

    DeviceWindowContext& context_;
    std::array<QLabel*, monitored_port_count> inputs_{};   // ip1 to ip11
    std::array<QLabel*, monitored_port_count> outputs_{};  // op1 to op11
    PortMonitorTexts texts_;
    FrameUpdate frame_;
};

}  // namespace ondrakite

#pragma once
// The big red button on input port 2: one push button that latches ("ON" in red) until the
// program reads the port.
#include "devices/windows/device_window.h"
#include "engine/panels/view_sinks.h"

class QPushButton;

namespace ondrakite {

struct DeviceWindowContext;

class BigRedWindow : public DeviceWindow, public BigRedButtonSink {
    Q_OBJECT
public:
    explicit BigRedWindow(DeviceWindowContext& context);
    ~BigRedWindow() override;

    // The button's click.
    void press();
    // The read of the port, a reset or the power off: the caption back to "Push ME!" in
    // black (the latch is the caller's).
    void release() override;

protected:
    void unload() override;

private:
    void show_caption(std::string_view caption, int32_t colour);

    DeviceWindowContext& context_;
    QPushButton* button_ = nullptr;
};

}  // namespace ondrakite

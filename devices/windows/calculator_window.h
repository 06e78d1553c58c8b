#pragma once
// The calculator, one window that is two devices: the 16-key keypad on input port 7 and
// the six-character display on output port 7.
#include <string>

#include "devices/core/output_port_dispatcher.h"
#include "devices/windows/device_window.h"
#include "engine/panels/frame_update.h"
#include "engine/panels/view_sinks.h"

class QLabel;

namespace ondrakite {

struct DeviceWindowContext;

class CalculatorWindow : public DeviceWindow, public OutputPortDriver, public CalculatorSink {
    Q_OBJECT
public:
    explicit CalculatorWindow(DeviceWindowContext& context);
    ~CalculatorWindow() override;

    // A key's click, by its caption: taken only while the keypad port is empty.
    void command_button(const QString& key);
    // The display: "C" clears, a digit or "-" scrolls in at the right.
    void calculator_display_key(std::string_view character);
    // Appends a key to the display text (nothing in the system calls it).
    void display_update(std::string_view key);

    // A write to the display's port that selects a key.
    void output_port_written(int32_t value) override;
    // Power on, power off, reset.
    void reset_display() override;

    void flush_frame() { frame_.flush(); }

protected:
    void unload() override;

private:
    DeviceWindowContext& context_;
    QLabel* display_ = nullptr;
    std::string text_;
    FrameUpdate frame_;
};

}  // namespace ondrakite

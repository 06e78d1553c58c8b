#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/port_tables.h"

namespace ondrakite {

class EngineHooks;
struct Machine;

// The device side of one output port. A device window implements it, plugs it into its port
// on Load and unplugs it on Unload. The dispatcher calls it after it has stored the value in
// the port's cell.
class OutputPortDriver {
public:
    virtual ~OutputPortDriver() = default;

    // A processor write to the driver's port; the value is passed unmasked (it can exceed
    // 255 when a program stores a marker value). For the calculator display (port 7) only
    // the values that select a key arrive; calculator_key_text() gives the key.
    virtual void output_port_written(int32_t value) = 0;

    // Digit windows: digit 1 (left or only digit) or 2 (right) shows a segment or digit
    // image (power-off blanking). Other devices ignore it.
    virtual void show_digit_image(int digit, int32_t image_id) {
        (void)digit;
        (void)image_id;
    }
};

// Every processor write to $F020-$F03F lands here. One instance per machine; the Qt side
// of the engine's seam forwards write_output_port, output_led_display and
// show_segment_digit to it, and device windows plug their drivers into it.
class OutputPortDispatcher {
public:
    OutputPortDispatcher(Machine& machine, EngineHooks& hooks);

    // Stores the value in the port's cell where the port is in use, drives the port's device
    // (or reports that none is plugged in, which sets the mode to STEP), then refreshes the
    // port monitor and lets events run.
    void write_output_port(int32_t address, int32_t value);

    // The 8-LED driver on its own (power-off blanking calls it with 0): reports when the
    // display is not plugged in.
    void output_led_display(int32_t value);

    // Power-off blanking of a 7-segment window (port 1-3, digit 1 or 2); nothing while the
    // port has no driver.
    void show_segment_digit(int port, int digit, int32_t image_id);

    // A device window's Load and Unload: plugging sets the port's plugged flag to 1,
    // unplugging (only by the driver that is plugged in) sets it to 0; both tell the plug
    // listener (the output port map ticks or clears the row).
    void plug(int port, OutputPortDriver& driver);
    void unplug(int port, OutputPortDriver& driver);
    OutputPortDriver* driver(int port) const;

    void set_plug_listener(PlugListener listener);
    // The system beep of a write of 112 to the calculator display's port.
    void set_system_beep(std::function<void()> beep);

private:
    void drive_device(int port, int32_t value);
    // The driver that may be called for the port: plugged flag 1 and a driver registered.
    OutputPortDriver* plugged_driver(int port) const;

    Machine& machine_;
    EngineHooks& hooks_;
    std::array<OutputPortDriver*, port_count> drivers_{};
    PlugListener plug_listener_;
    std::function<void()> system_beep_;
};

// The output device error: mode STEP, then the "Output Device Error" box naming the device
// and its port. Used by the dispatcher and by drivers that refuse a write themselves (the
// sound card while the power is off).
void report_device_not_plugged(Machine& machine, EngineHooks& hooks, int port);
std::string device_not_plugged_text(const PortRecord& entry);

inline constexpr std::string_view device_error_title = "Output Device Error";
inline constexpr int32_t information_box_style = 64;  // information icon, OK only

// Output port numbers with a device of their own.
inline constexpr int led_display_port = 0;
inline constexpr int seg7_unencoded_port = 1;
inline constexpr int seg7_decoded_port = 2;
inline constexpr int dual_seg7_port = 3;
inline constexpr int sound_card_port = 5;
inline constexpr int video_card_port = 6;
inline constexpr int calculator_display_port = 7;

// The key that a value written to the calculator display's port sends: "0"-"9" for 0-9,
// "C" for 16, "-" for 32; nothing for any other value.
std::optional<std::string_view> calculator_key_text(int32_t value);
inline constexpr int32_t calculator_beep_value = 112;

}  // namespace ondrakite

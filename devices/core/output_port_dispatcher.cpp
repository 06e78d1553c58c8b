/*
 * A processor write is turned into a port number, sorted by route_of, stored in the port's cell
 * and handed to drive_device, which calls the plugged driver or, for some ports, reports that
 * there is none. The monitor refresh and the events follow whatever the route. Device windows
 * register through plug and unplug; drivers are held as plain pointers and not owned, so a driver
 * must be unplugged before it is destroyed. The plugged flag in the machine and the pointer here
 * are set together, and plugged_driver asks for both.
 */
#include "devices/core/output_port_dispatcher.h"

#include <utility>

#include "common/hex_format.h"
#include "devices/core/port_tables.h"
#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {
namespace {

// What a write to each output port does besides the monitor refresh.
enum class PortRoute {
    ignored,          // the value is not stored
    stored,           // stored, nothing driven
    device_required,  // stored; a closed window is the output device error
    device_optional,  // stored; a closed window ignores the write
    calculator_key,   // stored; the value selects a calculator key
};

// A port without a case here is ignored: its writes are neither stored nor driven, so a new device
// needs its own entry.
constexpr PortRoute route_of(int port) {
    switch (port) {
        case led_display_port:
        case seg7_unencoded_port:
        case seg7_decoded_port:
        case dual_seg7_port:
        case sound_card_port:
        case video_card_port: return PortRoute::device_required;
        case calculator_display_port: return PortRoute::calculator_key;
        case memory_mapped_display_port: return PortRoute::device_optional;
        case 9:
        case paper_tape_port: return PortRoute::stored;
        default: return PortRoute::ignored;
    }
}

}  // namespace

OutputPortDispatcher::OutputPortDispatcher(Machine& machine, EngineHooks& hooks)
    : machine_(machine), hooks_(hooks) {}

void OutputPortDispatcher::write_output_port(int32_t address, int32_t value) {
    // With the ports starting at $F020, a write to $F025 gives offset 5, the sound card. An
    // address outside the range stores nothing but still refreshes the monitor.
    const int32_t offset = address - output_port_base;
    if (offset >= 0 && offset < port_count) {
        const int port = static_cast<int>(offset);
        if (route_of(port) != PortRoute::ignored) {
            // Stored before the driver runs, so the monitor shows it even after an error.
            machine_.memory_cells[address].cell_value = value;
            drive_device(port, value);
        }
    }
    hooks_.refresh_port_monitor();
    hooks_.let_events_run();
}

void OutputPortDispatcher::drive_device(int port, int32_t value) {
    OutputPortDriver* driver = plugged_driver(port);
    switch (route_of(port)) {
        case PortRoute::device_required:
            if (driver != nullptr) {
                driver->output_port_written(value);
            } else {
                report_device_not_plugged(machine_, hooks_, port);
            }
            break;
        case PortRoute::device_optional:
            if (driver != nullptr) driver->output_port_written(value);
            break;
        case PortRoute::calculator_key:
            // Tested before the key lookup, which has no key for this value. The beep needs no
            // plugged calculator, only a beep function that has been set.
            if (value == calculator_beep_value) {
                if (system_beep_) system_beep_();
            } else if (calculator_key_text(value) && driver != nullptr) {
                // Only 0-9, 16 and 32 get this far; for other values, or with no driver plugged
                // in, the write stays in the cell and raises no device error.
                driver->output_port_written(value);
            }
            break;
        case PortRoute::ignored:
        case PortRoute::stored: break;
    }
}

// Drives the display without going through write_output_port, so the port's cell keeps its value
// and the monitor is not refreshed.
void OutputPortDispatcher::output_led_display(int32_t value) {
    if (OutputPortDriver* driver = plugged_driver(led_display_port)) {
        driver->output_port_written(value);
    } else {
        report_device_not_plugged(machine_, hooks_, led_display_port);
    }
}

void OutputPortDispatcher::show_segment_digit(int port, int digit, int32_t image_id) {
    if (!valid_port(port)) return;
    // A missing driver is passed over silently here, whereas output_led_display reports it.
    if (OutputPortDriver* driver = plugged_driver(port)) driver->show_digit_image(digit, image_id);
}

void OutputPortDispatcher::plug(int port, OutputPortDriver& driver) {
    if (!valid_port(port)) return;
    // A second plug on the same port replaces the earlier driver without telling it. When that
    // driver unplugs later, the pointer comparison in unplug fails and the newer one stays in
    // place.
    drivers_[static_cast<std::size_t>(port)] = &driver;
    machine_.output_ports[static_cast<std::size_t>(port)].plugged = 1;
    if (plug_listener_) plug_listener_(port, true);
}

void OutputPortDispatcher::unplug(int port, OutputPortDriver& driver) {
    if (!valid_port(port) || drivers_[static_cast<std::size_t>(port)] != &driver) return;
    // Pointer and flag are both cleared before the listener runs, so it finds the port already
    // unplugged.
    drivers_[static_cast<std::size_t>(port)] = nullptr;
    machine_.output_ports[static_cast<std::size_t>(port)].plugged = 0;
    if (plug_listener_) plug_listener_(port, false);
}

// Gives the registered driver whatever the machine's plugged flag says; calls to a device go
// through plugged_driver instead.
OutputPortDriver* OutputPortDispatcher::driver(int port) const {
    return valid_port(port) ? drivers_[static_cast<std::size_t>(port)] : nullptr;
}

OutputPortDriver* OutputPortDispatcher::plugged_driver(int port) const {
    // A flag set without a registered driver also yields nullptr, so it counts as not plugged in.
    return machine_.output_plugged(port) ? driver(port) : nullptr;
}

void OutputPortDispatcher::set_plug_listener(PlugListener listener) {
    plug_listener_ = std::move(listener);
}

void OutputPortDispatcher::set_system_beep(std::function<void()> beep) {
    system_beep_ = std::move(beep);
}

std::string device_not_plugged_text(const PortRecord& entry) {
    return "You are trying to write to the " + entry.device_name + " at port $" +
           hex_text(entry.port_address) +
           " The device is not plugged in. I am going to put you into STEP mode for yor own "
           "protection";
}

void report_device_not_plugged(Machine& machine, EngineHooks& hooks, int port) {
    if (!valid_port(port)) return;
    // The mode changes first: handlers that run while the box is up already see STEP.
    machine.machine_mode = MachineMode::step;
    hooks.show_message_box(device_not_plugged_text(machine.output_ports[static_cast<std::size_t>(port)]),
                           information_box_style, device_error_title);
}

// The returned view points at string literals, so it stays valid after the call.
std::optional<std::string_view> calculator_key_text(int32_t value) {
    static constexpr std::string_view digits[] = {"0", "1", "2", "3", "4",
                                                  "5", "6", "7", "8", "9"};
    // The range test guards the array index, since values arrive unmasked: 272 has the low byte 16
    // but matches nothing below and selects no key.
    if (value >= 0 && value <= 9) return digits[value];
    if (value == 16) return "C";
    if (value == 32) return "-";
    return std::nullopt;
}

}  // namespace ondrakite

/*
 * Both calls set the port's flag in the machine before they tell the listener, so a listener that
 * reads the flag sees the new state.
 */
#include "devices/core/input_port_plugs.h"

#include <utility>

#include "devices/core/port_tables.h"
#include "engine/core/machine.h"

namespace ondrakite {

void InputPortPlugs::plug(int port) {
    if (!valid_port(port)) return;
    machine_.input_ports[static_cast<std::size_t>(port)].plugged = 1;
    if (plug_listener_) plug_listener_(port, true);
}

void InputPortPlugs::unplug(int port) {
    if (!valid_port(port)) return;
    machine_.input_ports[static_cast<std::size_t>(port)].plugged = 0;
    if (plug_listener_) plug_listener_(port, false);
}

void InputPortPlugs::set_plug_listener(PlugListener listener) {
    // The new listener replaces the old one and is not told of ports already plugged.
    plug_listener_ = std::move(listener);
}

}  // namespace ondrakite

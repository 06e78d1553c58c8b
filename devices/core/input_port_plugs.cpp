#include "devices/core/input_port_plugs.h"

#include <utility>

#include "engine/core/machine.h"

namespace ondrakite {
namespace {

bool valid_port(int port) { return port >= 0 && port < port_count; }

}  // namespace

void InputPortPlugs::plug(int port) {
    if (valid_port(port)) machine_.input_ports[static_cast<std::size_t>(port)].plugged = 1;
}

void InputPortPlugs::unplug(int port) {
    if (!valid_port(port)) return;
    machine_.input_ports[static_cast<std::size_t>(port)].plugged = 0;
    if (unplug_listener_) unplug_listener_(port);
}

void InputPortPlugs::set_unplug_listener(std::function<void(int)> listener) {
    unplug_listener_ = std::move(listener);
}

}  // namespace ondrakite

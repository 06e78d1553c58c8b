#pragma once
#include <functional>

namespace ondrakite {

struct Machine;

// The input devices' plug flags. A device window plugs its port on Load and unplugs it on
// Unload; the unplug listener (the input port map, while open) clears the port's tick. One
// per machine, beside the output-port dispatcher.
class InputPortPlugs {
public:
    explicit InputPortPlugs(Machine& machine) : machine_(machine) {}

    void plug(int port);
    void unplug(int port);
    void set_unplug_listener(std::function<void(int port)> listener);

private:
    Machine& machine_;
    std::function<void(int)> unplug_listener_;
};

}  // namespace ondrakite

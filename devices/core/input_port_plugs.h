#pragma once
#include "common/port_tables.h"

namespace ondrakite {

struct Machine;

// The input devices' plug flags. A device window plugs its port on Load and unplugs it on
// Unload; the plug listener (the input port map, while open) ticks or clears the port's row.
// One per machine, beside the output-port dispatcher.
class InputPortPlugs {
public:
    explicit InputPortPlugs(Machine& machine) : machine_(machine) {}

    void plug(int port);
    void unplug(int port);
    void set_plug_listener(PlugListener listener);

private:
    Machine& machine_;
    PlugListener plug_listener_;
};

}  // namespace ondrakite

#pragma once
// The input and output port maps: ports 0-15 with their addresses and devices, and a check
// box on each row whose device has a window; ticking opens the window, which plugs the
// device in, and clearing it closes the window. A device window that closes by another
// road clears its row's tick while the map is open.
#include <array>
#include <cstdint>
#include <functional>

#include "common/port_tables.h"
#include "devices/core/port_map.h"
#include "devices/windows/device_window.h"

class QCheckBox;
class QMdiArea;

namespace ondrakite {

struct DeviceWindowContext;

struct PortMapDesign {
    const char* form_name;
    const char* caption;
    PortSide side;
    int width;   // twips
    int height;
    bool light_grey;
};

extern const PortMapDesign input_port_map_design;   // In_Port_Map
extern const PortMapDesign output_port_map_design;  // Out_Port_Map

class PortMapWindow : public DeviceWindow {
    Q_OBJECT
public:
    PortMapWindow(DeviceWindowContext& context, const PortMapDesign& design);
    ~PortMapWindow() override;

    int16_t current_page() const { return current_page_; }

protected:
    void unload() override;

private:
    // show_input_ports_0_15 or show_output_ports_0_15.
    void show_ports_0_15();
    // The check box of a row was ticked or cleared.
    void plug_operation(int port, bool ticked);
    // Moves a device window that the map just opened beside its row.
    void place_beside_row(DeviceWindow& device, int port) const;
    // A device window plugged or unplugged its port, by whatever road it opened or closed.
    void port_plugged(int port, bool plugged);
    void set_plug_listener(PlugListener listener);
    PortTable& table() const;
    int16_t& open_flag() const;
    QMdiArea* mdi_area() const;

    DeviceWindowContext& context_;
    const PortMapDesign& design_;
    int16_t current_page_ = 1;
    std::array<QCheckBox*, port_map_rows> check_boxes_{};
};

}  // namespace ondrakite

/*
 * Shows an address and a data value as rows of lamps. Callers change only the stored bits and
 * request a frame; paint_lamps later turns those bits into pictures, so many changes in a row cost
 * one repaint. The panel is registered with the hooks and marked open in the machine while it is
 * up, and unload undoes both.
 */
#include "engine/panels/display_panel.h"

#include <QFrame>

#include "engine/panels/panel_context.h"
#include "engine/panels/picture_box.h"
#include "engine/panels/switch_panel.h"
#include "platform/resource_pictures.h"

namespace ondrakite {
namespace {

// Left edges in twips, leftmost lamp first, so the index runs against the bit number: bit 15 uses
// entry 0 at 150, bit 0 entry 15 at 6900.
constexpr std::array<int, 16> lamp_x = {150,  540,  930,  1320, 1980, 2370, 2790, 3210,
                                        3840, 4260, 4680, 5070, 5640, 6060, 6480, 6900};

int lamp_picture(bool lit) { return lit ? picture_green_lamp : picture_red_lamp; }

}  // namespace

DisplayPanel::DisplayPanel(PanelContext& context)
    : EngineForm("Light_panel", "Display Panel", 7455, 1395),
      context_(context),
      frame_(this, context.machine, [this] { paint_lamps(); }) {
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    place_twips(*panel, 0, 0, 7455, 1395);
    const QColor window_colour = palette().color(QPalette::Window);
    for (int bit = 15; bit >= 0; --bit) {
        auto* lamp = new PictureBox(this);
        lamp->setObjectName(QString("ADD_%1").arg(bit));
        lamp->set_background(window_colour);
        lamp->set_picture(picture_green_lamp);
        const int size = bit >= 13 ? 465 : 480;
        place_twips(*lamp, lamp_x[static_cast<std::size_t>(15 - bit)], 90, size, size);
        address_lamps_[static_cast<std::size_t>(bit)] = lamp;
    }
    for (int bit = 7; bit >= 0; --bit) {
        auto* lamp = new PictureBox(this);
        lamp->setObjectName(QString("data_%1").arg(bit));
        lamp->set_background(window_colour);
        lamp->set_picture(picture_green_lamp);
        place_twips(*lamp, lamp_x[static_cast<std::size_t>(7 - bit)], 780, 460, 460);
        // Data bit 7 shares entry 0 with address bit 15, which puts the eight data lamps under
        // address lamps 15 to 8.
        data_lamps_[static_cast<std::size_t>(bit)] = lamp;
    }
}

// The call has to stand in this destructor: once the base destructor runs, unload no longer
// resolves to this class.
DisplayPanel::~DisplayPanel() { unload_if_open(); }

void DisplayPanel::update_panel_lamps(int32_t data, int32_t address) {
    if (!context_.machine.display_panel_open()) return;
    // The masks drop higher bits, so address 0x10000 shows as 0.
    address_bits_ = address & 0xFFFF;
    data_bits_ = data & 0xFF;
    frame_.request();
}

void DisplayPanel::paint_address_lamp(int bit, bool lit) {
    // Only the one bit changes: clearing bit 3 of 0xFFFF leaves 0xFFF7.
    address_bits_ = lit ? address_bits_ | (1 << bit) : address_bits_ & ~(1 << bit);
    frame_.request();
}

void DisplayPanel::paint_data_lamp(int bit, bool lit) {
    data_bits_ = lit ? data_bits_ | (1 << bit) : data_bits_ & ~(1 << bit);
    frame_.request();
}

void DisplayPanel::paint_lamps() {
    for (int bit = 0; bit < 16; ++bit)
        address_lamps_[static_cast<std::size_t>(bit)]->set_picture(lamp_picture((address_bits_ >> bit) & 1));
    for (int bit = 0; bit < 8; ++bit)
        data_lamps_[static_cast<std::size_t>(bit)]->set_picture(lamp_picture((data_bits_ >> bit) & 1));
}

void DisplayPanel::unload() {
    context_.machine.windows.display_panel_open = 0;
    // A newer panel may already be registered while this one awaits deletion; its registration
    // must stay.
    if (context_.hooks.display_panel() == this) context_.hooks.set_display_panel(nullptr);
}

DisplayPanel* open_display_panel(PanelContext& context) {
    if (DisplayPanel* open = context.hooks.display_panel(); open && !open->closed()) return open;
    Machine& machine = context.machine;
    auto* panel = new DisplayPanel(context);
    context.hooks.set_display_panel(panel);
    panel->show_in(context.mdi_area, 0, 2100, true);
    machine.windows.display_panel_open = 1;
    // The events let in below can close and delete the panel, so the raw pointer may be used again
    // only after this guard has been checked.
    QPointer<DisplayPanel> opened(panel);
    context.hooks.let_events_run();
    if (!opened || opened->closed()) return nullptr;
    // Opened with the power on: the lamps show the switches, the data lamps only while
    // the machine is parked (with the keypad in use the switches stand at 0).
    SwitchPanel* switches = context.hooks.switch_panel();
    if (machine.power_on == 1 && machine.switch_panel_open() && switches) {
        for (int bit = 0; bit < 16; ++bit) panel->paint_address_lamp(bit, switches->address_switch(bit) == 1);
    }
    if (machine.power_on == 1 && machine.machine_mode == MachineMode::idle) {
        // Without a switch panel each data lamp turns red, whereas the address lamps above keep
        // their bits.
        for (int bit = 0; bit < 8; ++bit)
            panel->paint_data_lamp(bit, switches && switches->data_switch(bit) == 1);
    }
    return panel;
}

}  // namespace ondrakite

/*
 * Shows eight switches and keeps their states in states_, from which the port's byte is written. A
 * click goes through toggle_switch_bit, which changes the state and then the picture, and on to
 * write_data_to_port, which stores the bank and refreshes the memory views. The design supplies
 * the form name, the port and the switch positions.
 */
#include "devices/windows/switch_bank_window.h"

#include "common/picture_ids.h"
#include "devices/core/input_port_plugs.h"
#include "devices/windows/device_window_context.h"
#include "engine/core/hook_gates.h"
#include "engine/panels/picture_box.h"
#include "engine/panels/qt_engine_hooks.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

constexpr int switch_pixels = 32;

}  // namespace

const SwitchBankDesign switch_8_design = {"switch_8", first_switch_bank_port,
                                          {30, 510, 990, 1500, 2010, 2520, 3030, 3540}};
const SwitchBankDesign switch_8a_design = {"switch_8A", second_switch_bank_port,
                                           {0, 510, 990, 1500, 2010, 2520, 3030, 3540}};

SwitchBankWindow::SwitchBankWindow(DeviceWindowContext& context, const SwitchBankDesign& design)
    : DeviceWindow(design.form_name, "8-Bit Switch's", 4050, 510), context_(context), design_(design) {
    minimise_button_ = true;
    fill_background(*this, light_grey);
    const QColor background = color_from_number(light_grey);
    for (int bit = 7; bit >= 0; --bit) {
        auto* box = new PictureBox(this);
        box->setObjectName(QString("bit%1").arg(bit));
        box->set_background(background);
        box->set_picture(picture_switch_down);
        // lefts runs from left to right, so bit 7 takes lefts[0] and bit 0 takes lefts[7], 3540
        // twips in both banks.
        box->setGeometry(twips_to_pixels(design.lefts[static_cast<std::size_t>(7 - bit)]), 0, switch_pixels,
                         switch_pixels);
        // bit is captured by value, since the loop variable is gone when a click arrives. The flip
        // comes first so that the stored byte includes it.
        connect(box, &QAbstractButton::clicked, this, [this, bit] {
            toggle_switch_bit(bit);
            write_data_to_port();
        });
        switches_[static_cast<std::size_t>(bit)] = box;
    }
    context_.input_ports.plug(design.port);
}

SwitchBankWindow::~SwitchBankWindow() { unload_if_open(); }

void SwitchBankWindow::toggle_switch_bit(int n) {
    // The ondrakite:: prefix is needed because the member of the same name hides the free
    // function. When it returns false, no click sounds and the picture stays.
    if (!ondrakite::toggle_switch_bit(states_, context_.machine, n)) return;
    context_.hooks.play_click_sound();
    const bool on = states_[static_cast<std::size_t>(n)] == 1;
    switches_[static_cast<std::size_t>(n)]->set_picture(on ? picture_switch_up : picture_switch_down);
}

void SwitchBankWindow::write_data_to_port() {
    write_switch_bank(context_.machine, design_.port, states_);
    refresh_memory_views_if_open(context_.machine, context_.hooks);
}

void SwitchBankWindow::unload() { context_.input_ports.unplug(design_.port); }

}  // namespace ondrakite

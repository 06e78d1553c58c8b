/*
 * Runs the window of a push button that acts as an input device. Opening it plugs the input port,
 * clears the latch and registers the window as a sink; unloading undoes the registration and the
 * plug. A click sets the latch in the machine first and then changes the caption, and `release` is
 * called from outside to put the caption back.
 */
#include "devices/windows/big_red_window.h"

#include <QPushButton>

#include "devices/core/big_red_button.h"
#include "devices/core/input_port_plugs.h"
#include "devices/windows/device_window_context.h"
#include "engine/core/hook_gates.h"
#include "engine/panels/qt_engine_hooks.h"
#include "platform/units.h"

namespace ondrakite {

BigRedWindow::BigRedWindow(DeviceWindowContext& context)
    : DeviceWindow("big_red", "Big Red", 1680, 975), context_(context) {
    minimise_button_ = true;
    button_ = new QPushButton(this);
    button_->setObjectName("BUTTON");
    place_twips(*button_, 0, 0, 1680, 975);
    show_caption(big_red_design_caption, big_red_released_colour);
    connect(button_, &QPushButton::clicked, this, &BigRedWindow::press);
    context_.input_ports.plug(big_red_button_port);
    context_.machine.big_red_latched = 0;
    context_.hooks.big_red_button.set(this, this);
}

// Unloads here because virtual calls made from the base destructor would no longer reach this
// class's `unload`.
BigRedWindow::~BigRedWindow() { unload_if_open(); }

void BigRedWindow::press() {
    Machine& machine = context_.machine;
    // A press that the machine does not take ends here, without sound or a new caption.
    if (!press_big_red_button(machine)) return;
    // The pump below may close the window: the close waits for the press to end.
    Sequence sequence(*this);
    context_.hooks.play_click_sound();
    show_caption(big_red_latched_caption, big_red_latched_colour);
    refresh_memory_views_if_open(machine, context_.hooks);
    context_.hooks.let_events_run();
}

void BigRedWindow::release() { show_caption(big_red_released_caption, big_red_released_colour); }

void BigRedWindow::show_caption(std::string_view caption, int32_t colour) {
    button_->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    QPalette palette = button_->palette();
    palette.setColor(QPalette::ButtonText, color_from_number(static_cast<uint32_t>(colour)));
    button_->setPalette(palette);
}

void BigRedWindow::unload() {
    // Passes the window itself, to withdraw the sink that its own constructor registered.
    context_.hooks.big_red_button.clear(this);
    context_.input_ports.unplug(big_red_button_port);
}

}  // namespace ondrakite

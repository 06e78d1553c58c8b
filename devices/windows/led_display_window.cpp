/*
 * Shows the last value written to the output port as a row of eight lamps. A write only stores the
 * value and requests a frame; paint_lamps() later turns the stored value into pictures, so a value
 * replaced before the frame is painted never appears.
 */
#include "devices/windows/led_display_window.h"

#include "devices/core/segment_display.h"
#include "devices/windows/device_window_context.h"
#include "engine/panels/picture_box.h"
#include "platform/resource_pictures.h"

namespace ondrakite {
namespace {

constexpr int lamp_size = 565;
// Less than the lamp size, so neighbouring boxes overlap by 65 twips.
constexpr int lamp_spacing = 500;
constexpr int lamp_left = 25;
constexpr int lit_picture = picture_green_lamp;
constexpr int unlit_picture = picture_red_lamp;

PictureBox* add_picture(QWidget& parent, const QString& name, int picture, int left) {
    auto* box = new PictureBox(&parent);
    box->setObjectName(name);
    box->set_background(parent.palette().color(QPalette::Window));
    box->set_picture(picture);
    place_twips(*box, left, 0, lamp_size, lamp_size);
    return box;
}

}  // namespace

LedDisplayWindow::LedDisplayWindow(DeviceWindowContext& context)
    : DeviceWindow("led1_display", "8-LEDs", 4050, 540),
      context_(context),
      frame_(this, context.machine, [this] { paint_lamps(); }) {
    for (int bit = 7; bit >= 0; --bit) {
        // The index is the bit number, while the position runs the other way: bit 7 is at 25 twips
        // and bit 0 at 25 + 7 * 500 = 3525.
        lamps_[static_cast<std::size_t>(bit)] = add_picture(
            *this, QString("picture2_%1").arg(bit), unlit_picture, lamp_left + (7 - bit) * lamp_spacing);
    }
    // The source pictures of the design, beyond the visible area.
    add_picture(*this, "on_led", lit_picture, 5000);
    add_picture(*this, "off_led", unlit_picture, 5600);
    // Plugged in last, when all the lamps that a frame paints exist.
    context_.output_ports.plug(led_display_port, *this);
}

LedDisplayWindow::~LedDisplayWindow() { unload_if_open(); }

void LedDisplayWindow::output_port_written(int32_t value) {
    value_ = value;
    frame_.request();
}

void LedDisplayWindow::paint_lamps() {
    const std::array<bool, 8> lit = led_lamps_lit(value_);
    for (std::size_t bit = 0; bit < lit.size(); ++bit)
        lamps_[bit]->set_picture(lit[bit] ? lit_picture : unlit_picture);
}

void LedDisplayWindow::unload() { context_.output_ports.unplug(led_display_port, *this); }

}  // namespace ondrakite

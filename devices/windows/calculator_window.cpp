/*
 * Runs the calculator window, whose keys and display are two separate devices. A click goes to the
 * machine as a key press and does not touch the display; the display changes only when a value is
 * written to the output port, an update is called directly or the calculator is reset. Display
 * changes go into `text_` first and then request a frame, whose callback copies the text to the
 * label. Opening plugs both ports and registers the sink, and unloading takes all three back.
 */
#include "devices/windows/calculator_window.h"

#include <QLabel>
#include <QPushButton>

#include "devices/core/calculator.h"
#include "devices/core/input_port_plugs.h"
#include "devices/windows/device_font.h"
#include "devices/windows/device_window_context.h"
#include "engine/panels/qt_engine_hooks.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

constexpr uint32_t light_green = 0x80FF80;
constexpr int key_size = 400;
// The pitch is 20 more than the key size, which leaves a gap of 20 twips between keys.
constexpr int key_pitch = 420;
constexpr int first_key_left = 70;
constexpr int first_key_top = 480;

constexpr const char* key_rows[4][4] = {
    {"7", "8", "9", "/"},
    {"4", "5", "6", "*"},
    {"1", "2", "3", "-"},
    {"Clr", "0", "=", "+"},
};

}  // namespace

// `text_` is initialised before it is used for the label. The frame callback reads `display_`,
// which is created only in the body, so no frame may be requested before then.
CalculatorWindow::CalculatorWindow(DeviceWindowContext& context)
    : DeviceWindow("calc", "Calc", 1800, 2310),
      context_(context),
      text_(calculator_design_text),
      frame_(this, context.machine, [this] { display_->setText(QString::fromStdString(text_)); }) {
    fill_background(*this, light_grey);
    display_ = new QLabel(QString::fromStdString(text_), this);
    display_->setObjectName("display");
    display_->setFrameStyle(QFrame::Box | QFrame::Plain);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFont(bold_design_font("Courier New", 20.25, QFont::Monospace));
    fill_background(*display_, light_green);
    place_twips(*display_, 30, 30, 1725, 405);

    const QFont key_font = bold_design_font("Arial", 9);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QString caption = key_rows[row][column];
            auto* key = new QPushButton(caption, this);
            key->setObjectName("key_" + caption);
            key->setFont(key_font);
            // Keeps a clicked key from taking the keyboard focus.
            key->setFocusPolicy(Qt::NoFocus);
            // For "=" in row 3, column 2 this gives left 70 + 2 * 420 = 910 and top 480 + 3 * 420
            // = 1740.
            place_twips(*key, first_key_left + column * key_pitch, first_key_top + row * key_pitch, key_size,
                        key_size);
            // The caption is captured by value because the loop variable is gone by the time a key
            // is clicked.
            connect(key, &QPushButton::clicked, this, [this, caption] { command_button(caption); });
        }
    }
    // The keypad plugs input port 7; the display takes the writes of output port 7.
    context_.input_ports.plug(calculator_keypad_port);
    context_.output_ports.plug(calculator_display_port, *this);
    context_.hooks.calculator.set(this, this);
}

CalculatorWindow::~CalculatorWindow() { unload_if_open(); }

void CalculatorWindow::command_button(const QString& key) {
    if (!press_calculator_key(context_.machine, key.toStdString())) return;
    // The pump below may close the window: the close waits for the key to end.
    Sequence sequence(*this);
    context_.hooks.let_events_run();
}

void CalculatorWindow::calculator_display_key(std::string_view character) {
    // The namespace is needed: the member of the same name hides the free function. A refused
    // character beeps and requests no frame.
    if (!ondrakite::calculator_display_key(text_, character)) {
        context_.hooks.system_beep();
        return;
    }
    frame_.request();
}

void CalculatorWindow::display_update(std::string_view key) {
    if (!calculator_display_update(text_, key)) {
        context_.hooks.system_beep();
        return;
    }
    frame_.request();
}

void CalculatorWindow::output_port_written(int32_t value) {
    // A value that stands for no key is ignored without a beep.
    if (const std::optional<std::string_view> key = calculator_key_text(value)) calculator_display_key(*key);
}

void CalculatorWindow::reset_display() {
    std::optional<std::string> text = reset_calculator(context_.machine);
    // No result means that the reset leaves the display alone, so the old text stays.
    if (!text) return;
    text_ = std::move(*text);
    frame_.request();
}

void CalculatorWindow::unload() {
    context_.hooks.calculator.clear(this);
    context_.output_ports.unplug(calculator_display_port, *this);
    context_.input_ports.unplug(calculator_keypad_port);
}

}  // namespace ondrakite

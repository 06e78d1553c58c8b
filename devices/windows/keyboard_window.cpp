/*
 * Builds the on-screen keyboard from the key table and turns clicks into key codes for the
 * machine. Character keys pass through the modifier state, direct keys store their code as it is,
 * and modifier keys change the state and recolour their button. The input port is plugged in
 * during construction and unplugged in unload().
 */
#include "devices/windows/keyboard_window.h"

#include <QPushButton>

#include "devices/core/input_port_plugs.h"
#include "devices/windows/device_font.h"
#include "devices/windows/device_window_context.h"
#include "engine/core/machine.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

constexpr int key_height = 396;
constexpr int key_gap = 24;  // ordinary keys stand 420 twips apart
constexpr int first_key_left = 24;
constexpr int first_row_top = 24;
constexpr uint32_t latched_colour = 255;  // red
constexpr uint32_t unlatched_colour = 0;

QString caption_of(const KeyboardKey& key) {
    return QString::fromUtf8(key.caption.data(), static_cast<qsizetype>(key.caption.size()));
}

}  // namespace

KeyboardWindow::KeyboardWindow(DeviceWindowContext& context)
    : DeviceWindow("Keyboard", "Keyboard", 6405, 2145), context_(context) {
    setFont(sans_serif_design_font());
    int row = 0;
    int left = 0;
    for (const KeyboardKey& key : keyboard_keys()) {
        // Row starts at 0, so the first key already sets the left edge. The table must list the
        // keys row by row.
        if (key.row != row) {
            row = key.row;
            left = first_key_left;
        }
        auto* button = new QPushButton(caption_of(key), this);
        button->setObjectName("key_" + caption_of(key));
        button->setFocusPolicy(Qt::NoFocus);
        // Row 1 is at 24 twips and row 2 at 24 + 420 = 444.
        place_twips(*button, left, first_row_top + (row - 1) * (key_height + key_gap), key.width, key_height);
        left += key.width + key_gap;
        // The lambda holds a reference to the table's key, so the table must outlive the window.
        connect(button, &QPushButton::clicked, this, [this, &key] { key_clicked(key); });
        if (key.kind == KeyKind::modifier) modifier_keys_[key.modifier] = button;
    }
    context_.input_ports.plug(qwerty_keyboard_port);
    for (const auto& [modifier, button] : modifier_keys_) show_modifier(modifier);
}

// Called here rather than left to a base destructor, where this class's unload() could no longer
// be reached.
KeyboardWindow::~KeyboardWindow() { unload_if_open(); }

void KeyboardWindow::key_clicked(const KeyboardKey& key) {
    switch (key.kind) {
        case KeyKind::character: send_key(key.code); break;
        case KeyKind::direct: store_key_code(context_.machine, key.code); break;
        case KeyKind::modifier:
            toggle_modifier(modifiers_, key.modifier);
            show_modifier(key.modifier);
            break;
    }
}

// The qualified name selects the free function; unqualified, it would find this member instead.
void KeyboardWindow::send_key(int32_t code) { ondrakite::send_key(context_.machine, modifiers_, code); }

void KeyboardWindow::show_modifier(Modifier modifier) {
    QPushButton* button = modifier_keys_.at(modifier);
    QPalette palette = button->palette();
    // A modifier flag is on when it is -1, not 1.
    palette.setColor(QPalette::ButtonText,
                     color_from_number(modifiers_.flag(modifier) == -1 ? latched_colour : unlatched_colour));
    button->setPalette(palette);
}

void KeyboardWindow::unload() { context_.input_ports.unplug(qwerty_keyboard_port); }

}  // namespace ondrakite

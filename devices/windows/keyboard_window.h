#pragma once
// The QWERTY keyboard on input port 8: 59 keys in five rows; CAPS (on at every opening),
// SHIFT, CTRL and ALT latch and show red while on.
#include <map>

#include "devices/core/qwerty_keyboard.h"
#include "devices/windows/device_window.h"

class QPushButton;

namespace ondrakite {

struct DeviceWindowContext;

class KeyboardWindow : public DeviceWindow {
    Q_OBJECT
public:
    explicit KeyboardWindow(DeviceWindowContext& context);
    ~KeyboardWindow() override;

    // A character key: its code, with the modifiers applied, into the port.
    void send_key(int32_t code);
    const KeyboardModifiers& modifiers() const { return modifiers_; }

protected:
    void unload() override;

private:
    void key_clicked(const KeyboardKey& key);
    void show_modifier(Modifier modifier);

    DeviceWindowContext& context_;
    KeyboardModifiers modifiers_;  // CAPS on, as every opening starts
    std::map<Modifier, QPushButton*> modifier_keys_;
};

}  // namespace ondrakite

#pragma once
// The hexadecimal keypad Hex_Key_Pad: the second primary input device. Its six-digit
// read-out, sixteen digit keys and eight command keys; every key passes its word to
// keypad_command.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"
#include "engine/panels/engine_form.h"
#include "engine/panels/keypad_readout.h"
#include "engine/panels/view_sinks.h"

class QPushButton;

namespace ondrakite {

struct PanelContext;

inline constexpr const char* hex_keypad_tag = "Hex_Key_Pad";

// Caption colours of the keys (colour numbers): the key active or expected next, every
// other key, the power key on and off.
inline constexpr int32_t key_colour_active = 255;
inline constexpr int32_t key_colour_idle = 600;
inline constexpr int32_t power_key_colour_on = 32768;
inline constexpr int32_t power_key_colour_off = 0;

class HexKeyPad : public EngineForm, public KeypadSink {
    Q_OBJECT
public:
    explicit HexKeyPad(PanelContext& context);
    ~HexKeyPad() override;

    // What every key does, by its word ("0" to "F", "ON", "Address", "Data", "Clear",
    // "Reset", "Enter", "Step", "Run"); any other word does nothing.
    void keypad_command(const QString& word);
    // Puts the read-out into a named state ("Init_Display_Start", "Init_Display",
    // "Display_Idle", "Init_Address", "Init_Data"); any other word does nothing.
    void display_status(std::string_view status);

    const KeypadReadout& readout() const { return readout_; }

    // KeypadSink: the run loop's and the panel reset's calls.
    void set_key_enabled(PanelControl control, bool enabled) override;
    void set_key_colour(PanelControl control, int32_t colour) override;
    void show_address_data(int32_t address, int32_t data) override;
    void clear_display() override;
    void return_to_address_entry() override;

protected:
    void unload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_keys();
    QPushButton* key(PanelControl control) const;
    void set_caption_colour(QPushButton& key, int32_t colour);
    void enable(std::initializer_list<PanelControl> controls, bool enabled);

    void power_key();
    void power_on_sequence();
    void power_off_sequence();
    void address_key();
    void data_key();
    void clear_key();
    void enter_key();
    void reset_key();
    // Step and Run alike: the walker grey, the mode set, only its key lit, Reset free and
    // the entry keys off.
    void enter_loop_mode(MachineMode mode);
    // Step and Run draw the keys; when no loop is active they return the address to start
    // it from, and keypad_command starts it once their sequence has ended.
    std::optional<int32_t> step_key();
    std::optional<int32_t> run_key();
    // The working address and byte become the cell's, and the read-out shows them.
    void show_cell(int32_t address);

    PanelContext& context_;
    KeypadReadout readout_;
    QPushButton* power_switch_ = nullptr;
    QPushButton* address_switch_ = nullptr;
    QPushButton* data_switch_ = nullptr;
    QPushButton* key_clear_ = nullptr;
    QPushButton* key_reset_ = nullptr;
    QPushButton* key_enter_ = nullptr;
    QPushButton* key_step_ = nullptr;
    QPushButton* key_run_ = nullptr;
    bool power_sequence_running_ = false;
};

// Opens the keypad, or returns the one open; nullptr when a close took effect while it
// opened.
HexKeyPad* open_hex_keypad(PanelContext& context);

}  // namespace ondrakite

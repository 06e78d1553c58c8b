#pragma once
// The switch panel CPU_Panel: sixteen address switches, eight data switches, the power
// lever and the Reset, Enter, Step and Run buttons.
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/engine_hooks.h"
#include "engine/panels/engine_form.h"

class QPushButton;

namespace ondrakite {

struct PanelContext;
class PictureBox;
class DisplayPanel;

inline bool is_switch_panel_control(PanelControl control) {
    return control == PanelControl::run_switch || control == PanelControl::step_switch ||
           control == PanelControl::reset_switch || control == PanelControl::enter_switch;
}

class SwitchPanel : public EngineForm {
    Q_OBJECT
public:
    explicit SwitchPanel(PanelContext& context);
    ~SwitchPanel() override;

    // The switches as numbers (1 = up).
    int32_t read_address_switches() const;
    int32_t read_data_switches() const;
    int32_t get_address() const { return read_address_switches(); }
    int16_t address_switch(int bit) const { return address_switches_[bit]; }
    int16_t data_switch(int bit) const { return data_switches_[bit]; }

    // The run loop's and the panel reset's drawing of the four buttons.
    void set_button_enabled(PanelControl control, bool enabled);
    void set_button_picture(PanelControl control, int32_t picture_id);

protected:
    void unload() override;

private:
    void build_controls();
    QPushButton* button(PanelControl control) const;
    void show_button(PanelControl control, int32_t picture_id);

    void toggle_address_switch(int bit);
    void toggle_data_switch(int bit);
    void toggle_switch(int16_t& position, PictureBox& box,
                       const std::function<void(DisplayPanel&, bool)>& paint_lamp);
    bool lamps_follow_switches() const;

    void enter_clicked();
    void run_clicked();
    void step_clicked();
    void reset_clicked();
    void power_clicked();
    void power_on_sequence();
    void power_off_sequence();
    // Events run, then the pause; false when the form went away meanwhile.
    bool pause(int milliseconds);

    PanelContext& context_;
    std::array<int16_t, 16> address_switches_{};
    std::array<int16_t, 8> data_switches_{};
    std::array<PictureBox*, 16> address_switch_boxes_{};
    std::array<PictureBox*, 8> data_switch_boxes_{};
    PictureBox* power_switch_ = nullptr;
    QPushButton* reset_switch_ = nullptr;
    QPushButton* enter_switch_ = nullptr;
    QPushButton* step_switch_ = nullptr;
    QPushButton* run_switch_ = nullptr;
    bool power_sequence_running_ = false;
    bool enter_sequence_running_ = false;
    bool step_sequence_running_ = false;
};

// Opens the switch panel (and with it the display panel), or returns the one open;
// nullptr when a close took effect while it opened.
SwitchPanel* open_switch_panel(PanelContext& context);

}  // namespace ondrakite

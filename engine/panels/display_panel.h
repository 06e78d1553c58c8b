#pragma once
// The display panel Light_panel: 16 address lamps and 8 data lamps under the switch
// panel's switches; green shows 1, red 0.
#include <array>
#include <cstdint>

#include "engine/panels/engine_form.h"
#include "engine/panels/frame_update.h"

namespace ondrakite {

struct PanelContext;
class PictureBox;

class DisplayPanel : public EngineForm {
    Q_OBJECT
public:
    explicit DisplayPanel(PanelContext& context);
    ~DisplayPanel() override;

    // All 24 lamps from the low 8 bits of data and the low 16 of address; painted at the
    // next frame. Nothing while the panel is marked closed.
    void update_panel_lamps(int32_t data, int32_t address);
    // One lamp (the switch panel's switches while the machine is reset).
    void paint_address_lamp(int bit, bool lit);
    void paint_data_lamp(int bit, bool lit);
    // Paints a pending frame now.
    void flush_frame() { frame_.flush(); }

protected:
    void unload() override;

private:
    void paint_lamps();

    PanelContext& context_;
    std::array<PictureBox*, 16> address_lamps_{};
    std::array<PictureBox*, 8> data_lamps_{};
    // What the lamps are to show; the design picture is green everywhere.
    int32_t address_bits_ = 0xFFFF;
    int32_t data_bits_ = 0xFF;
    FrameUpdate frame_;
};

// Opens the display panel, or returns the one open; nullptr when a close took effect
// while it opened (its opening lets events run).
DisplayPanel* open_display_panel(PanelContext& context);

}  // namespace ondrakite

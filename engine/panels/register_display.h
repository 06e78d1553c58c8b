#pragma once
// The CPU register display rdisplay: the registers and five flags as text.
#include <array>
#include <cstdint>

#include "engine/core/machine.h"
#include "engine/panels/engine_form.h"
#include "engine/panels/frame_update.h"

class QLabel;

namespace ondrakite {

struct PanelContext;

// The eleven captions, in the order of register_display_names.
using RegisterTexts = std::array<std::string, 11>;
inline constexpr std::array<const char*, 11> register_display_names = {
    "ACC_display", "PC_display", "INSTR_display", "IND_display", "irrupt", "STACK_display",
    "I",           "O",          "N",             "Z",           "C"};

// What the display shows for a processor with the power on or off.
RegisterTexts register_texts(const CpuState& cpu, bool power_on);

class RegisterDisplay : public EngineForm {
    Q_OBJECT
public:
    explicit RegisterDisplay(PanelContext& context);
    ~RegisterDisplay() override;

    // Takes the registers as they are now; painted at the next frame. Nothing while the
    // display is marked closed.
    void update_register_display();
    void flush_frame() { frame_.flush(); }

protected:
    void unload() override;

private:
    void paint_registers();

    PanelContext& context_;
    std::array<QLabel*, 11> panels_{};
    CpuState shown_cpu_;
    bool shown_power_on_ = false;
    FrameUpdate frame_;
};

// Opens the register display, or returns the one open; nullptr when a close took effect
// while it opened.
RegisterDisplay* open_register_display(PanelContext& context);

}  // namespace ondrakite

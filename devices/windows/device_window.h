#pragma once
// A device window: a fixed-size MDI child without a maximise button, and most without a
// minimise button.
#include <QFrame>
#include <cstdint>

#include "engine/panels/engine_form.h"

namespace ondrakite {

class DeviceWindow : public EngineForm {
    Q_OBJECT
public:
    using EngineForm::EngineForm;

    // Shows the window in the MDI area at a place in twips.
    void show_fixed_in(QMdiArea& mdi_area, int left_twips = 0, int top_twips = 0);

protected:
    // Set by the windows whose frame keeps its minimise button.
    bool minimise_button_ = false;
};

inline constexpr uint32_t light_grey = 0xC0C0C0;  // red, green and blue 192

// Paints a window's or control's background in a colour number.
void fill_background(QWidget& widget, uint32_t colour);

// A raised or sunken panel, its frame two pixels wide, at a place and size in twips.
QFrame* add_panel(QWidget& parent, QFrame::Shadow shadow, int left, int top, int width, int height);

}  // namespace ondrakite

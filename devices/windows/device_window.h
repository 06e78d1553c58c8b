#pragma once
// A device window: a fixed-size MDI child without maximise and minimise buttons.
#include "engine/panels/engine_form.h"

namespace ondrakite {

class DeviceWindow : public EngineForm {
    Q_OBJECT
public:
    using EngineForm::EngineForm;

    // Shows the window in the MDI area at a place in twips.
    void show_fixed_in(QMdiArea& mdi_area, int left_twips = 0, int top_twips = 0);
};

}  // namespace ondrakite

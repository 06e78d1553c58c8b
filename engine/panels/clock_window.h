#pragma once
// The clock window: a scale from fast (0) to slow (10) that sets how many empty delay-loop
// passes the processor makes after every opcode fetch.
#include "engine/core/machine.h"
#include "engine/panels/engine_form.h"

class QMdiArea;
class QScrollBar;

namespace ondrakite {

struct PanelContext;

inline constexpr const char* clock_window_tag = "System_clock";

class ClockWindow : public EngineForm {
    Q_OBJECT
public:
    explicit ClockWindow(Machine& machine, QWidget* parent = nullptr);

    // The scale's value and the delay-loop passes it stands for.
    static constexpr int32_t clock_step = 50000;
    static constexpr int clock_slowest = 10;

protected:
    void unload() override {}

private:
    void apply();

    Machine& machine_;
    QScrollBar* clock_speed_;
};

// Opens the clock window in the area, or brings the open one to the front.
ClockWindow* open_clock_window(QMdiArea& area, Machine& machine);
ClockWindow* open_clock_window(PanelContext& context);
// Closes it; false when it is not open.
bool close_clock_window(QMdiArea& area);

}  // namespace ondrakite

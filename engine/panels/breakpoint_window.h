#pragma once
// The breakpoint window: sets or clears the breakpoint of one cell, or clears them all.
#include <optional>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"
#include "engine/panels/engine_form.h"

class QCheckBox;
class QLineEdit;
class QMdiArea;
class QRadioButton;

namespace ondrakite {

struct PanelContext;

// Its form name; projects do not record the window.
inline constexpr const char* breakpoint_window_name = "breakp";

class BreakpointWindow : public EngineForm {
    Q_OBJECT
public:
    BreakpointWindow(Machine& machine, EngineHooks& hooks, QWidget* parent = nullptr);

protected:
    void unload() override {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    void apply();

    Machine& machine_;
    EngineHooks& hooks_;
    QLineEdit* address_;
    QRadioButton* set_option_;
    QRadioButton* clear_option_;
    QCheckBox* clear_all_;
};

// The cell address typed into a dialog's address field (its leading hexadecimal digits);
// past the table's last cell, the range message and no address.
std::optional<int32_t> read_dialog_address(const QString& text);

// Opens the breakpoint window in the area, its top 750 twips below the top of `beside`
// (the memory walker's frame) when given; an open one is brought to the front as it is.
BreakpointWindow* open_breakpoint_window(QMdiArea& area, Machine& machine, EngineHooks& hooks,
                                         const QWidget* beside = nullptr);
BreakpointWindow* open_breakpoint_window(PanelContext& context, const QWidget* beside = nullptr);
bool close_breakpoint_window(QMdiArea& area);

}  // namespace ondrakite

#pragma once
// Purge RAM ("purgeram"): sets a stretch of RAM, or all of it, back to its power-on state.
// A window of its own beside the main window. Fields "start_add", "End_add", check box
// "purge_all"; buttons "Apply_Command", "Cancel_Command".
#include "engine/panels/engine_form.h"

class QCheckBox;
class QLineEdit;

namespace ondrakite {

struct ModuleToolsContext;

class PurgeRamWindow : public EngineForm {
    Q_OBJECT
public:
    explicit PurgeRamWindow(ModuleToolsContext& context, QWidget* parent = nullptr);

    // "&Apply": with the power on, checks the fields (unless Purge All), asks, purges,
    // refreshes the memory views and closes. Any refusal leaves the window as it is.
    void apply();

protected:
    void unload() override {}

private:
    ModuleToolsContext& context_;
    QLineEdit* start_add_;
    QLineEdit* end_add_;
    QCheckBox* purge_all_;
};

// The "Purge RAM" command: shows the window (not modal), or raises the open one.
PurgeRamWindow* show_purge_ram(ModuleToolsContext& context);

}  // namespace ondrakite

#pragma once
// "Burn a System EPROM" ("burnEPROM"): lists ROM modules of the data folder and burns them
// into the system EPROM file chosen before it opened. Buttons "Burn_Command" (only once a
// file name is chosen) and "Cancel_Command".
#include "engine/panels/engine_form.h"

class QPushButton;

namespace ondrakite {

class ModuleList;
struct ModuleToolsContext;

class BurnEpromWindow : public EngineForm {
    Q_OBJECT
public:
    explicit BurnEpromWindow(ModuleToolsContext& context, QWidget* parent = nullptr);

    ModuleList& modules() const { return *modules_; }
    // Burns every listed module that passes its checks, names the ones left out, writes the
    // file and closes. A file that cannot be written is reported and the window stays open.
    // True when the file was written.
    bool burn_system_eprom();

protected:
    void unload() override {}

private:
    ModuleToolsContext& context_;
    ModuleList* modules_;
    QPushButton* burn_;
};

BurnEpromWindow* open_burn_eprom(ModuleToolsContext& context);

}  // namespace ondrakite

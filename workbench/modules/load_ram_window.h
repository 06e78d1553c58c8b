#pragma once
// Load RAM ("LoadRAM"): lists RAM (or ROM) module files of the data folder and loads them
// into memory, later rows over earlier ones. Buttons "Load_Command", "Cancel_Command".
#include "engine/panels/engine_form.h"

namespace ondrakite {

class ModuleList;
struct ModuleToolsContext;

inline constexpr const char* load_ram_tag = "LoadRAM";

class LoadRamWindow : public EngineForm {
    Q_OBJECT
public:
    explicit LoadRamWindow(ModuleToolsContext& context, QWidget* parent = nullptr);

    ModuleList& modules() const { return *modules_; }
    // "&Load": with the power on, stores every listed module that passes its check, names
    // the ones that do not; then the window closes.
    void load_ram_modules();

protected:
    void unload() override {}

private:
    ModuleToolsContext& context_;
    ModuleList* modules_;
};

// Opens the window in the main window's area; its caption and files follow load_ram_mode.
LoadRamWindow* open_load_ram(ModuleToolsContext& context);

}  // namespace ondrakite

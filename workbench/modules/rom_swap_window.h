#pragma once
// "Swap ROMs" ("RomSwap"): puts a character ROM or a system EPROM into the machine while
// the power is off. Pictures "Picture2" (Character ROM) and "Picture4" (System ROM),
// button "Cancel_Command".
#include "engine/panels/engine_form.h"

namespace ondrakite {

struct ModuleToolsContext;

class RomSwapWindow : public EngineForm {
    Q_OBJECT
public:
    explicit RomSwapWindow(ModuleToolsContext& context, QWidget* parent = nullptr);

    // With the power off, an Open dialog chooses the system EPROM file that the next power
    // on loads; with it on, the STOP box. The window stays open.
    void swap_system_rom();
    void swap_character_rom();

protected:
    void unload() override {}

private:
    ModuleToolsContext& context_;
};

RomSwapWindow* open_rom_swap(ModuleToolsContext& context);

}  // namespace ondrakite

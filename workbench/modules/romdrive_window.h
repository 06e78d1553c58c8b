#pragma once
// "Burn a ROM...." ("romdrive"): asks which kind of ROM to burn. Pictures "Picture1"
// (Character ROM) and "Picture2" (System EPROM), button "Cancel_Command".
#include "engine/panels/engine_form.h"

namespace ondrakite {

struct ModuleToolsContext;

class RomDriveWindow : public EngineForm {
    Q_OBJECT
public:
    explicit RomDriveWindow(ModuleToolsContext& context, QWidget* parent = nullptr);

    // Closes, then opens the character ROM burner.
    void pick_character_rom();
    // Closes, names the system EPROM file in the data folder and opens its burner, whatever
    // the naming's outcome.
    void pick_system_eprom();
    // The Save dialog that names the file the next burn writes; a cancel keeps the name.
    void get_system_rom_name();

protected:
    void unload() override {}

private:
    ModuleToolsContext& context_;
};

RomDriveWindow* open_romdrive(ModuleToolsContext& context);

}  // namespace ondrakite

/*
 * Asks which kind of ROM to burn, closes itself and opens the matching burner. For a system EPROM
 * the file name is settled first and left in the shared workbench state as eprom_burn_file, ready
 * before the burner opens.
 */
#include "workbench/modules/romdrive_window.h"

#include "engine/panels/panel_context.h"
#include "workbench/char_rom/burnchar_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/modules/burn_eprom_window.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/modules/module_windows.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>

namespace ondrakite {

RomDriveWindow::RomDriveWindow(ModuleToolsContext& context, QWidget* parent)
    : EngineForm("romdrive", "Burn a ROM....", 4200, 2400, parent), context_(context) {
    QAbstractButton* character = chip_picture("Picture1", "Character ROM");
    QAbstractButton* system = chip_picture("Picture2", "System EPROM");
    QPushButton* cancel = cancel_button(*this);
    lay_out_chooser(*this, character, system, cancel);

    connect(character, &QAbstractButton::clicked, this, [this] { pick_character_rom(); });
    connect(system, &QAbstractButton::clicked, this, [this] { pick_system_eprom(); });
}

void RomDriveWindow::pick_character_rom() {
    close_form();
    open_burnchar(context_.main_window, context_.state);
}

void RomDriveWindow::pick_system_eprom() {
    // context_ is still read after this call, so the form object has to outlive close_form().
    close_form();
    const QString& data_folder = context_.state.folders.data_folder;
    // This moves the working directory of the whole process; an empty folder setting leaves it
    // where it was.
    if (!data_folder.isEmpty()) QDir::setCurrent(data_folder);
    // A cancel is not passed on: the burner opens with the earlier name, or with its burn button
    // disabled if there is none.
    get_system_rom_name();
    open_burn_eprom(context_);
}

void RomDriveWindow::get_system_rom_name() {
    if (const std::optional<QString> path =
            choose_file_to_save(" Name Your System EPROM file", "System ROM file(*.sro)|*.sro",
                                context_.state.folders.data_folder))
        context_.state.eprom_burn_file = *path;
}

RomDriveWindow* open_romdrive(ModuleToolsContext& context) {
    auto* window = new RomDriveWindow(context);
    show_module_window(context.panels.mdi_area, *window, true);
    return window;
}

}  // namespace ondrakite

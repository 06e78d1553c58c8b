/*
 * Offers two chip pictures and starts the matching swap. The system EPROM path is stored in the
 * shared workbench state, and memory is left alone here, while the character ROM goes through
 * swap_char_rom(), which gets a callback that closes this form.
 */
#include "workbench/modules/rom_swap_window.h"

#include "engine/panels/panel_context.h"
#include "platform/message_box.h"
#include "workbench/char_rom/char_rom_tools.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/modules/module_windows.h"

#include <QAbstractButton>
#include <QPushButton>

namespace ondrakite {

RomSwapWindow::RomSwapWindow(ModuleToolsContext& context, QWidget* parent)
    : EngineForm("RomSwap", "Swap ROMs", 4200, 2400, parent), context_(context) {
    QAbstractButton* character = chip_picture("Picture2", "Character ROM");
    QAbstractButton* system = chip_picture("Picture4", "System ROM");
    QPushButton* cancel = cancel_button(*this);
    lay_out_chooser(*this, character, system, cancel);

    connect(character, &QAbstractButton::clicked, this, [this] { swap_character_rom(); });
    connect(system, &QAbstractButton::clicked, this, [this] { swap_system_rom(); });
}

void RomSwapWindow::swap_system_rom() {
    WorkbenchState& state = context_.state;
    // The power test comes before the dialog, so with the power on no file is asked for and the
    // stored path stays.
    if (state.machine.power_on == 1) {
        message_box(" STOP! It is necessary to power-down the Ondrakite before you insert or remove any components, "
                    "otherwise damage may result",
                    mb::critical, QString("Swap System EPROM"));
        return;
    }
    // An empty result means that no file was chosen, and the earlier EPROM stays selected.
    if (const std::optional<QString> path =
            choose_file_to_open(" Select your new System EPROM", "System ROM file(*.sro)|*.sro",
                                state.folders.data_folder))
        state.system_eprom_file = *path;
}

void RomSwapWindow::swap_character_rom() {
    // The close is passed as a callback, so swap_char_rom() decides whether this form goes away.
    swap_char_rom(context_.state, [this] { close_form(); }, context_.reload_display_picture);
}

RomSwapWindow* open_rom_swap(ModuleToolsContext& context) {
    auto* window = new RomSwapWindow(context);
    show_module_window(context.panels.mdi_area, *window, true);
    return window;
}

}  // namespace ondrakite

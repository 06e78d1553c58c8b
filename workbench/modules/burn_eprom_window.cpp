/*
 * Gathers the listed ROM modules into one system EPROM image in memory and writes that image to
 * the file named in the workbench state. The ModuleList holds the user's choice of files, and no
 * module is read whole until the burn button runs burn_system_eprom. That method sorts refused
 * modules into two groups, writes the file, and names the refused ones only after the write
 * succeeded.
 */
#include "workbench/modules/burn_eprom_window.h"

#include "common/system_eprom_image.h"
#include "engine/panels/panel_context.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "platform/whole_file.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/modules/module_list.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/modules/module_windows.h"

#include <QPushButton>

namespace ondrakite {

BurnEpromWindow::BurnEpromWindow(ModuleToolsContext& context, QWidget* parent)
    : EngineForm("burnEPROM", "Burn a System EPROM", 7200, 3600, parent),
      context_(context),
      modules_(new ModuleList(context.state.folders.data_folder)),
      burn_(command_button("Burn_Command", "&Burn EPROM")) {
    modules_->list_files("*.rom");
    // Decided once, here: eprom_burn_file has to be set before the window is built, since the
    // button is not enabled later.
    burn_->setEnabled(!context_.state.eprom_burn_file.isEmpty());
    QPushButton* cancel = cancel_button(*this);
    lay_out_form(*this, modules_, {burn_, cancel});

    connect(burn_, &QPushButton::clicked, this, [this] { burn_system_eprom(); });
}

bool BurnEpromWindow::burn_system_eprom() {
    const QString path = context_.state.eprom_burn_file;
    if (path.isEmpty()) return false;
    SystemEpromImage image;
    QStringList damaged;
    QStringList outside;
    for (const QString& name : modules_->module_names()) {
        const WaitCursor wait(*this);
        MemoryImageFile module;
        // A module that fails to read never reaches image.burn, so a refused row lands in just one
        // of the two lists.
        if (!read_listed_module(modules_->module_path(name), module))
            damaged << name;
        else if (!image.burn(module))
            outside << name;
    }
    bool written = false;
    {
        // The inner block ends the wait cursor before a box below opens. A text that cannot be
        // formatted leaves `written` false without touching the file.
        const WaitCursor wait(*this);
        const std::optional<std::string> text = format_eprom_file(image.eprom_file());
        written = text && write_file_whole(path, QByteArray::fromStdString(*text));
    }
    if (!written) {
        message_box("The system EPROM could not be written to " + path, mb::critical, windowTitle());
        return false;
    }
    report_modules_left_out(windowTitle(), "These modules were not burned: they can not be read or are damaged.",
                            damaged);
    report_modules_left_out(windowTitle(),
                            "These modules were not burned: they reach outside the system EPROM, which holds "
                            "$0001-$3FFF.",
                            outside);
    close_form();
    return true;
}

BurnEpromWindow* open_burn_eprom(ModuleToolsContext& context) {
    auto* window = new BurnEpromWindow(context);
    // The area takes the window over and closing its frame deletes it, so the returned pointer is
    // good only until then.
    show_module_window(context.panels.mdi_area, *window, false);
    return window;
}

}  // namespace ondrakite

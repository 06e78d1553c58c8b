/*
 * Copies the module files the user has listed into the machine's memory cells, in row order.
 * load_ram_mode picks the caption and the file pattern when the window is built, and the load
 * itself is the same for both kinds. load_ram_modules demands power first, then reads, checks and
 * stores one module at a time, so a refused module does not undo the ones before it. Refused names
 * are gathered and shown in one box at the end.
 */
#include "workbench/modules/load_ram_window.h"

#include "engine/core/hook_gates.h"
#include "engine/panels/mdi_child.h"
#include "engine/panels/panel_context.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/modules/module_list.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/modules/module_windows.h"

#include <QPushButton>

namespace ondrakite {

LoadRamWindow::LoadRamWindow(ModuleToolsContext& context, QWidget* parent)
    : EngineForm(load_ram_tag, "Load RAM Modules", 7200, 3600, parent),
      context_(context),
      modules_(new ModuleList(context.state.folders.data_folder)) {
    set_form_tag(*this, load_ram_tag);
    // Any mode other than "ROM" lists RAM modules. The mode is read only here, so a later change
    // does not reach an open window.
    const bool rom = context_.state.load_ram_mode == "ROM";
    if (rom) setWindowTitle("Load ROM Modules");
    modules_->list_files(rom ? "*.rom" : "*.ram");

    QPushButton* load_button = command_button("Load_Command", "&Load");
    QPushButton* cancel = cancel_button(*this);
    lay_out_form(*this, modules_, {load_button, cancel});

    connect(load_button, &QPushButton::clicked, this, [this] { load_ram_modules(); });
}

void LoadRamWindow::load_ram_modules() {
    Machine& machine = context_.state.machine;
    if (machine.power_on != 1) {
        message_box(" You are trying to write to memory and the Ondrakite is not switched on. Try applying power first !",
                    mb::information, QString("Memory Module Load Error"));
        close_form();
        return;
    }
    QStringList left_out;
    for (const QString& name : modules_->module_names()) {
        const WaitCursor wait(*this);
        MemoryImageFile module;
        if (!read_listed_module(modules_->module_path(name), module)) {
            left_out << name;
            continue;
        }
        // Example: a start of $4000 with 512 values fills $4000-$41FF. If the next module starts
        // at $4100, its values replace the ones stored from there up.
        int32_t address = module.start_address;
        for (int32_t value : module.values) machine.memory_cells[address++].cell_value = value;
        refresh_memory_views_if_open(machine, context_.panels.hooks);
    }
    report_modules_left_out("Memory Module Load Error",
                            "These modules were not loaded: they can not be read, are damaged, or name addresses "
                            "outside memory.",
                            left_out);
    close_form();
}

LoadRamWindow* open_load_ram(ModuleToolsContext& context) {
    auto* window = new LoadRamWindow(context);
    show_module_window(context.panels.mdi_area, *window, true);
    return window;
}

}  // namespace ondrakite

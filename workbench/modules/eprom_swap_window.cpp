/*
 * Overwrites the machine's low memory with a whole ROM image picked from a list of .epr files. The
 * list's highlight feeds select_file, and the Swap button acts on the name kept there. The image
 * is read completely into a local vector before the question is asked, so a refused file or a No
 * leaves memory as it was. Apart from a press with nothing selected, the button closes the window
 * whatever the outcome.
 */
#include "workbench/modules/eprom_swap_window.h"

#include "common/whole_rom_file.h"
#include "engine/core/hook_gates.h"
#include "engine/panels/mdi_child.h"
#include "engine/panels/panel_context.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/modules/module_windows.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ondrakite {

namespace {

const QString swap_title = "Swap EPROM";

}  // namespace

EpromSwapWindow::EpromSwapWindow(ModuleToolsContext& context, QWidget* parent)
    : EngineForm(eprom_swap_tag, "Swap EPROM's", 3600, 3000, parent), context_(context), file1_(new QListWidget) {
    set_form_tag(*this, eprom_swap_tag);
    file1_->setObjectName("File1");
    list_folder_files(*file1_, context_.state.folders.data_folder, "*.epr");

    QPushButton* swap = command_button("Swap_Command", "&Swap");
    QPushButton* cancel = cancel_button(*this);
    auto* body = new QVBoxLayout;
    body->addWidget(new QLabel("Available EPROM's"));
    body->addWidget(file1_, 1);
    lay_out_form(*this, body, {swap, cancel});

    choose_highlighted_file(*file1_, *this, [this](const QString& name) { select_file(name); });
    connect(swap, &QPushButton::clicked, this, [this] { swap_legacy_eprom(); });
}

void EpromSwapWindow::select_file(const QString& name) { selected_file_name_ = name; }

void EpromSwapWindow::swap_legacy_eprom() {
    // Also empty after the highlight is cleared, since choose_highlighted_file then passes an
    // empty name; the window stays open for a choice.
    if (selected_file_name_.isEmpty()) return;
    const QString path = context_.state.folders.data_folder + "/" + selected_file_name_;
    std::vector<int32_t> values;
    if (read_whole_rom_file(path.toStdString(), values) != ImageFileStatus::loaded) {
        message_box("The EPROM file " + selected_file_name_ +
                        " can not be read, is damaged or is too short: nothing was swapped.",
                    mb::exclamation, swap_title);
        close_form();
        return;
    }
    // The second button, No, is the default, so a quick Enter does not overwrite memory.
    if (message_box("I am just about to swap your EPROM Do you want to CONTinue?",
                    mb::yes_no | mb::information | mb::default_button2, swap_title) == id_yes) {
        Machine& machine = context_.state.machine;
        {
            const ScreenWaitCursor wait;
            // The first value goes to whole_rom_first_address and each later one a cell higher;
            // the views are refreshed once, after the last.
            int32_t address = whole_rom_first_address;
            for (int32_t value : values) machine.memory_cells[address++].cell_value = value;
        }
        refresh_memory_views_if_open(machine, context_.panels.hooks);
    }
    close_form();
}

EpromSwapWindow* open_eprom_swap(ModuleToolsContext& context) {
    auto* window = new EpromSwapWindow(context);
    show_module_window(context.panels.mdi_area, *window, true);
    return window;
}

}  // namespace ondrakite

/*
 * Puts RAM cells back to their power-on state from a small tool window, for a typed range or for
 * all of RAM. show_purge_ram() hands out the window, and apply() passes three gates in a fixed
 * order: power, addresses, confirmation. Cells change only after the last gate; then the memory
 * views are refreshed and the form closes, so an early return leaves cells and fields untouched.
 */
#include "workbench/modules/purge_ram_window.h"

#include "engine/core/hook_gates.h"
#include "engine/core/video_noise.h"
#include "engine/panels/panel_context.h"
#include "platform/message_box.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/modules/address_checks.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/modules/module_windows.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace ondrakite {

namespace {

const QString purge_ram_title = " Purge RAM";
constexpr const char* purge_ram_form = "purgeram";

}  // namespace

PurgeRamWindow::PurgeRamWindow(ModuleToolsContext& context, QWidget* parent)
    : EngineForm(purge_ram_form, "Purge RAM", 4200, 1800, parent),
      context_(context),
      start_add_(text_field("start_add")),
      end_add_(text_field("End_add")),
      purge_all_(new QCheckBox("Purge All")) {
    purge_all_->setObjectName("purge_all");
    QFormLayout* fields = address_rows(start_add_, end_add_);
    fields->addRow(QString(), purge_all_);

    QPushButton* apply_button = command_button("Apply_Command", "&Apply");
    QPushButton* cancel = cancel_button(*this);
    lay_out_form(*this, fields, {apply_button, cancel});

    connect(apply_button, &QPushButton::clicked, this, [this] { apply(); });
}

void PurgeRamWindow::apply() {
    Machine& machine = context_.state.machine;
    if (machine.power_on != 1) {
        message_box("You only have data in your RAM when you have power on !", mb::information, purge_ram_title);
        return;
    }
    const bool all = purge_all_->isChecked();
    std::optional<AddressRange> range;
    // With Purge All ticked the address fields are not read at all, so blank or malformed text
    // there does not stop the purge.
    if (!all) {
        range = checked_ram_range(*start_add_, *end_add_, purge_ram_title,
                                  "The Start Address cannot be in the ROM area, remember you are purging the RAM.");
        if (!range) return;
    }
    // The second button, No, is the default, so pressing Enter straight away purges nothing; an
    // answer other than Yes returns with the form still open.
    if (message_box("I am just about to purge your RAM... Do you want to continue?",
                    mb::yes_no | mb::critical | mb::default_button2, QString("Purge RAM")) != id_yes)
        return;
    if (all) {
        fill_power_on_ram(machine.memory_cells, context_.panels.video_noise);
    } else {
        // Both ends are included: 5000 to 50FF clears 256 cells. The unset value also goes into
        // $D800 to $EFFF, where Purge All writes noise.
        for (int32_t address = range->start; address <= range->end; ++address)
            machine.memory_cells[address].cell_value = ram_unset_value;
    }
    refresh_memory_views_if_open(machine, context_.panels.hooks);
    close_form();
}

PurgeRamWindow* show_purge_ram(ModuleToolsContext& context) {
    MainWindow& main_window = context.main_window;
    for (auto* open : main_window.findChildren<PurgeRamWindow*>(purge_ram_form, Qt::FindDirectChildrenOnly)) {
        // A closed form can remain a child until Qt deletes it, so it is skipped and a new window
        // is made.
        if (open->closed()) continue;
        open->raise();
        open->activateWindow();
        return open;
    }
    // A tool window of the main window: its own frame, no task bar entry, no minimise or
    // maximise button.
    auto* window = new PurgeRamWindow(context, &main_window);
    // Changing the flags hides a widget, so this has to come before show().
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(window->size());
    // Over the main window, where the learner's eyes are (no window manager places it there).
    window->move(main_window.frameGeometry().center() - window->rect().center());
    window->show();
    return window;
}

}  // namespace ondrakite

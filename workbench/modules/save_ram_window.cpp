/*
 * Copies a range of memory cells into a text file that also carries a header, the two addresses, a
 * tag and a comment. apply() checks the addresses and hands the range to write_ram_file(), which
 * checks the power, asks for a path, collects the values and writes them in one go. The form stays
 * open whatever the result, so several ranges can be saved in turn.
 */
#include "workbench/modules/save_ram_window.h"

#include "common/memory_image_file.h"
#include "engine/core/machine.h"
#include "engine/panels/mdi_child.h"
#include "engine/panels/panel_context.h"
#include "platform/message_box.h"
#include "platform/whole_file.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/modules/address_checks.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/modules/module_windows.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace ondrakite {

namespace {

const QString save_ram_title = " Save RAM";

}  // namespace

SaveRamWindow::SaveRamWindow(ModuleToolsContext& context, QWidget* parent)
    : EngineForm(save_ram_tag, "Save Ram", 4500, 2100, parent),
      context_(context),
      start_add_(text_field("start_add")),
      end_add_(text_field("end_add")),
      comment_string_(text_field("comment_string", " ")) {
    set_form_tag(*this, save_ram_tag);
    QFormLayout* fields = address_rows(start_add_, end_add_);
    // The comment takes up one line of the file, so a line break in it would push the lines after
    // it out of place.
    keep_on_one_line(*comment_string_);
    fields->addRow("Comment ", comment_string_);

    QPushButton* apply_button = command_button("Apply_Command", "&Apply");
    QPushButton* cancel = cancel_button(*this);
    lay_out_form(*this, fields, {apply_button, cancel});

    connect(apply_button, &QPushButton::clicked, this, [this] { apply(); });
}

void SaveRamWindow::apply() {
    const std::optional<AddressRange> range = checked_ram_range(
        *start_add_, *end_add_, save_ram_title,
        "The Start Address can not be in the ROM area, remember you are saving the RAM.");
    // Addresses are judged before the power, so a bad pair blanks the fields even with the power
    // off, while a good pair stays in place when the power check refuses it.
    if (!range) {
        start_add_->setText(" ");
        end_add_->setText(" ");
        return;
    }
    write_ram_file(range->start, range->end, ram_file_tag, comment_string_->text());
}

void SaveRamWindow::write_ram_file(int32_t start, int32_t end, const QString& tag, const QString& comment) {
    const Machine& machine = context_.state.machine;
    if (machine.power_on != 1) {
        message_box("You only have data in your RAM when you have power on !", mb::information, save_ram_title);
        return;
    }
    const std::optional<QString> path = choose_file_to_save(" Save RAM to file", "RAM file(*.ram)|*.ram", context_.state.folders.data_folder);
    if (!path) return;
    MemoryImageFile image{ram_file_header, start, end, tag.toStdString(), comment.toStdString(), {}};
    // The end address is included: 4000 to 4002 gives three values, one per cell.
    for (int32_t address = start; address <= end; ++address)
        image.values.push_back(machine.memory_cells.value_at(address));
    // An image that cannot be formatted and a file that cannot be written end in the same message;
    // in the first case no write is tried.
    const std::optional<std::string> text = format_memory_image(image);
    if (!text || !write_file_whole(*path, QByteArray::fromStdString(*text)))
        message_box("The RAM file could not be written to " + *path, mb::critical, save_ram_title);
}

SaveRamWindow* open_save_ram(ModuleToolsContext& context) {
    auto* window = new SaveRamWindow(context);
    show_module_window(context.panels.mdi_area, *window, true);
    return window;
}

}  // namespace ondrakite

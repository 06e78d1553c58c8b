/*
 * Lets the user collect module files in order and hands the collected names to the window that
 * embeds the list. Highlighting a file sets the selected name, add_module reads that file's
 * heading and appends a row, and module_names returns the rows from top to bottom. A module is
 * held twice, as a visible row and as a hidden item at the same index, so both lists must change
 * together. Only the heading is read while collecting; the embedding window later passes the path
 * to read_listed_module, which reads the whole file and checks its range.
 */
#include "workbench/modules/module_list.h"

#include "common/hex_format.h"
#include "engine/core/machine.h"
#include "platform/message_box.h"
#include "workbench/modules/module_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ondrakite {

namespace {

constexpr int file_list_width = 255;

QString hex4_text(int32_t value) { return QString::fromStdString(hex4(value)); }

QListWidget* list_named(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    return list;
}

QPushButton* arrow_button(const char* name, const char* text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setFixedWidth(32);
    return button;
}

}  // namespace

QString module_row(const MemoryImageFile& heading, const QString& name) {
    return hex4_text(heading.start_address) + "  " + hex4_text(heading.end_address) + "    " + name;
}

bool read_listed_module(const QString& path, MemoryImageFile& module) {
    // Read into a local first, so the caller's module is untouched when the answer is false. A
    // module without values skips the range test, as it has no cell to store.
    MemoryImageFile read;
    if (read_memory_image_file(path.toStdString(), read) != ImageFileStatus::loaded) return false;
    // Only a range that memory holds is used, whatever the reader lets through.
    if (!read.values.empty() &&
        (!MemoryCellTable::has_cell(read.start_address) || !MemoryCellTable::has_cell(read.end_address)))
        return false;
    module = std::move(read);
    return true;
}

void report_modules_left_out(const QString& title, const QString& why, const QStringList& names) {
    if (names.isEmpty()) return;
    message_box(why + "\n\n" + names.join("\n"), mb::exclamation, title);
}

ModuleList::ModuleList(const QString& data_folder, QWidget* parent)
    : QWidget(parent),
      data_folder_(data_folder),
      file1_(list_named("File1")),
      detail_list_(list_named("Detail_List")),
      file_list_(list_named("File_list")) {
    file_list_->hide();
    QFont fixed("DejaVu Sans Mono");
    // The hint steers Qt to another monospaced font where DejaVu Sans Mono is not installed; the
    // columns line up only in a fixed pitch.
    fixed.setStyleHint(QFont::Monospace);
    detail_list_->setFont(fixed);

    QPushButton* add = arrow_button("ADD_Command", ">");
    QPushButton* remove = arrow_button("REMOVE_Command", "<");
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();

    // Side by side in the list's font, the headings stand over the columns of the rows.
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    headings->setContentsMargins(detail_list_->frameWidth() + 2, 0, 0, 0);
    // The widths follow module_row: "$4000", two blanks, "$41FF" and four blanks make 16
    // characters, and so do the first two headings with 9 and 7, so "File Name" stands over the
    // names.
    for (const char* heading : {"  Start  ", "   End ", "File Name"}) {
        auto* label = new QLabel(heading);
        label->setFont(fixed);
        headings->addWidget(label);
    }
    headings->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("Available Modules"), 0, 0);
    layout->addWidget(file1_, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addLayout(headings, 0, 2);
    layout->addWidget(detail_list_, 1, 2);
    layout->addWidget(file_list_, 2, 2);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(2, 3);

    choose_highlighted_file(*file1_, *this, [this](const QString& name) { select_file(name); });
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        select_file(item->text());
        add_module();
    });
    connect(add, &QPushButton::clicked, this, [this] { add_module(); });
    connect(remove, &QPushButton::clicked, this, [this] { remove_module(); });
    connect(detail_list_, &QListWidget::itemDoubleClicked, this, [this] { remove_module(); });
}

void ModuleList::list_files(const QString& pattern) { list_folder_files(*file1_, data_folder_, pattern); }

void ModuleList::select_file(const QString& name) { selected_file_name_ = name; }

void ModuleList::add_module() {
    if (selected_file_name_.isEmpty()) return;
    MemoryImageFile heading;
    if (read_memory_image_heading_file(module_path(selected_file_name_).toStdString(), heading) !=
        ImageFileStatus::loaded) {
        message_box("The module file " + selected_file_name_ +
                        " can not be read as a module: it is missing or shorter than a module's heading.",
                    mb::exclamation, window()->windowTitle());
        return;
    }
    detail_list_->addItem(module_row(heading, selected_file_name_));
    // The padded name is what the list shows; the name itself goes with it, blanks and all.
    auto* name = new QListWidgetItem(selected_file_name_.leftJustified(file_list_width, u' '));
    // The text of an 8-character name carries 247 blanks after it and would not lead to the file,
    // so module_names reads this value instead.
    name->setData(Qt::UserRole, selected_file_name_);
    file_list_->addItem(name);
}

void ModuleList::remove_module() {
    const int row = detail_list_->currentRow();
    if (row < 0) return;
    // takeItem hands the item over, so it has to be deleted here. The same row leaves both lists,
    // or the names would no longer match the rows shown.
    delete detail_list_->takeItem(row);
    delete file_list_->takeItem(row);
    // Taking the current item can make a neighbour current; clearing that keeps a second press of
    // the button from removing a row nobody picked.
    detail_list_->setCurrentRow(-1);
}

QStringList ModuleList::module_names() const {
    QStringList names;
    // A file added twice appears twice here, and the load and burn loops then process it twice.
    for (int row = 0; row < file_list_->count(); ++row) names << file_list_->item(row)->data(Qt::UserRole).toString();
    return names;
}

QString ModuleList::module_path(const QString& name) const { return data_folder_ + "/" + name; }

}  // namespace ondrakite

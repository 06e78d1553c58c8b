/*
 * Turns dialog requests into Qt widget dialogs and their outcome back into plain values. Message,
 * input and file boxes are built by separate make functions, which the provider's methods run and
 * then read; the printer and font dialogs are built and run in one method. Each dialog has the
 * active window as its parent and blocks in exec() until it closes. A cancelled input, file or
 * font dialog gives std::nullopt, a cancelled printer dialog false.
 */
#include "platform/qt_dialog_provider.h"

#include "platform/file_dialog.h"
#include "platform/font_dialog.h"
#include "platform/message_box.h"
#include <QApplication>
#include <QDir>
#include <QFontDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTreeView>

namespace ondrakite {

namespace {

// Serves both directions: make_message_box adds buttons through it and message_box_answer compares
// through it, so each result needs a standard button of its own.
QMessageBox::StandardButton standard_button(int result) {
    switch (result) {
    case id_ok: return QMessageBox::Ok;
    case id_cancel: return QMessageBox::Cancel;
    case id_abort: return QMessageBox::Abort;
    case id_retry: return QMessageBox::Retry;
    case id_ignore: return QMessageBox::Ignore;
    case id_yes: return QMessageBox::Yes;
    case id_no: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon qt_icon(MessageBoxIcon icon) {
    switch (icon) {
    case MessageBoxIcon::critical: return QMessageBox::Critical;
    case MessageBoxIcon::question: return QMessageBox::Question;
    case MessageBoxIcon::exclamation: return QMessageBox::Warning;
    case MessageBoxIcon::information: return QMessageBox::Information;
    case MessageBoxIcon::none: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> make_message_box(const MessageBoxRequest& request) {
    const MessageBoxLayout layout = message_box_layout(request.style);
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(request.title);
    box->setText(request.text);
    box->setIcon(qt_icon(layout.icon));
    box->setWindowModality(Qt::ApplicationModal);
    for (int result : layout.buttons)
        box->addButton(standard_button(result));
    // The default is an index, not a result: with Yes, No, Cancel and index 1 it is No. It is set
    // after the loop because Qt ignores a default button that the box does not hold.
    box->setDefaultButton(standard_button(layout.buttons[layout.default_button]));
    return box;
}

int message_box_answer(const QMessageBox& box, const MessageBoxRequest& request) {
    // The layout is worked out again from the style, so the request must be the one the box was
    // made from.
    const MessageBoxLayout layout = message_box_layout(request.style);
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (int result : layout.buttons) {
        if (standard_button(result) == pressed)
            return result;
    }
    // Not reached: Qt keeps a box without an escape button open until a button is pressed.
    return layout.buttons[layout.default_button];
}

int QtDialogProvider::message_box(const MessageBoxRequest& request) {
    const std::unique_ptr<QMessageBox> box = make_message_box(request);
    box->exec();
    return message_box_answer(*box, request);
}

std::unique_ptr<QInputDialog> make_input_dialog(const InputBoxRequest& request) {
    auto dialog = std::make_unique<QInputDialog>(QApplication::activeWindow());
    dialog->setWindowTitle(request.title);
    dialog->setLabelText(request.prompt);
    dialog->setTextValue(request.default_text);
    dialog->setInputMode(QInputDialog::TextInput);
    // Wide enough for the whole title beside the title bar's buttons. The dialog's layout
    // sets its own minimum from its controls, so the prompt's label carries the width.
    constexpr int title_bar_room = 140;
    constexpr int narrowest = 280;
    // A title 100 pixels wide asks for 240 and gets 280; one of 200 pixels gets 340.
    const int width = std::max(narrowest, dialog->fontMetrics().horizontalAdvance(request.title) + title_bar_room);
    if (auto* label = dialog->findChild<QLabel*>()) label->setMinimumWidth(width);
    return dialog;
}

std::optional<QString> QtDialogProvider::input_box(const InputBoxRequest& request) {
    const std::unique_ptr<QInputDialog> dialog = make_input_dialog(request);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    // OK on an empty field returns an empty string, which callers can tell from the std::nullopt
    // of a cancelled box.
    return dialog->textValue();
}

std::unique_ptr<QFileDialog> make_file_dialog(const FileDialogRequest& request) {
    const QString folder =
        request.initial_folder.isEmpty() ? QDir::currentPath() : request.initial_folder;
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), request.title, folder);
    const bool save = request.kind == FileDialogKind::save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog without "file must exist" takes a name that does not exist too.
    dialog->setFileMode(!save && (request.flags & ofn::file_must_exist) ? QFileDialog::ExistingFile
                                                                         : QFileDialog::AnyFile);
    // The option is a negative one: it is off, and Qt asks, only for a save request with
    // overwrite_prompt.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !(save && (request.flags & ofn::overwrite_prompt)));
    // The tree view looked up below is a widget of Qt's own dialog, which the native one would not
    // show.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filters = qt_name_filters(request.filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        // filter_index counts from 1: with three filters, 0 and 1 choose the first, 2 the second
        // and 9 the last. The clamp needs a list that is not empty, since its upper bound would
        // otherwise be -1.
        const qsizetype index = std::clamp<qsizetype>(request.filter_index - 1, 0, filters.size() - 1);
        dialog->selectNameFilter(filters[index]);
    }
    // Qt adds the extension before its own overwrite question, so the question is about the
    // file that will really be written.
    if (save) dialog->setDefaultSuffix(single_filter_extension(request.filter, request.filter_index));
    // Wide enough that the name, size and date columns are readable, and the columns take
    // that room: size, type and date as wide as their texts, the name the rest.
    dialog->resize(760, 480);
    if (auto* details = dialog->findChild<QTreeView*>("treeView")) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Column 0 holds the name. Its mode comes after the call for all columns, which would
        // overwrite it.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // A name of nothing but blanks counts as none, and the dialog opens without a selection.
    const QString name = request.initial_name.trimmed();
    if (!name.isEmpty())
        dialog->selectFile(name);
    return dialog;
}

std::optional<QString> QtDialogProvider::file_dialog(const FileDialogRequest& request) {
    const std::unique_ptr<QFileDialog> dialog = make_file_dialog(request);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    // Both file modes used here allow a single file, so the first entry is the whole answer.
    return QDir::cleanPath(dialog->selectedFiles().first());
}

bool QtDialogProvider::printer_dialog(QPrinter& printer) {
    // The dialog works on the caller's printer, so the accepted settings are found there and only
    // the outcome is returned.
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

std::optional<FontChoice> QtDialogProvider::font_dialog(const FontDialogRequest& request) {
    // The choice passes through a QFont on the way in and out, so both conversions must agree.
    QFontDialog dialog(font_from_choice(request.initial), QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return choice_from_font(dialog.selectedFont());
}

}  // namespace ondrakite

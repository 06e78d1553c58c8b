#pragma once
// The real dialogs, shown modally over the active window.
#include "platform/dialog_provider.h"
#include <QFileDialog>
#include <QInputDialog>
#include <memory>

class QMessageBox;

namespace ondrakite {

class QtDialogProvider : public DialogProvider {
public:
    int message_box(const MessageBoxRequest& request) override;
    std::optional<QString> input_box(const InputBoxRequest& request) override;
    std::optional<QString> file_dialog(const FileDialogRequest& request) override;
    bool printer_dialog(QPrinter& printer) override;
    std::optional<FontChoice> font_dialog(const FontDialogRequest& request) override;
};

// The boxes set up but not shown, so that tests can look at them.
std::unique_ptr<QMessageBox> make_message_box(const MessageBoxRequest& request);
// The result of the button pressed in a box made by make_message_box.
int message_box_answer(const QMessageBox& box, const MessageBoxRequest& request);
std::unique_ptr<QInputDialog> make_input_dialog(const InputBoxRequest& request);
std::unique_ptr<QFileDialog> make_file_dialog(const FileDialogRequest& request);

}  // namespace ondrakite

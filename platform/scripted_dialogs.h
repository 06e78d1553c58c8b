#pragma once
// A dialog provider for tests: answers from a script and records what was asked.
// Constructing it installs it; destroying it puts back the provider installed before.
#include "platform/dialog_provider.h"
#include <QString>
#include <deque>
#include <optional>
#include <vector>

namespace ondrakite {

class ScriptedDialogs : public DialogProvider {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers are used in the order given. With none left, a message box answers its
    // default button and every other dialog is cancelled.
    void answer_message_box(int result);
    void answer_input(const QString& text);
    void cancel_input();
    void answer_file(const QString& path);
    void cancel_file();
    // OK on the printer dialog; with a path the printer prints to that PDF file.
    void accept_printer(const QString& pdf_path = {});
    void cancel_printer();
    void answer_font(const FontChoice& font);
    void cancel_font();

    // What was asked, in order.
    std::vector<MessageBoxRequest> message_boxes;
    std::vector<InputBoxRequest> input_boxes;
    std::vector<FileDialogRequest> file_dialogs;
    int printer_dialogs = 0;
    std::vector<FontDialogRequest> font_dialogs;

    int message_box(const MessageBoxRequest& request) override;
    std::optional<QString> input_box(const InputBoxRequest& request) override;
    std::optional<QString> file_dialog(const FileDialogRequest& request) override;
    bool printer_dialog(QPrinter& printer) override;
    std::optional<FontChoice> font_dialog(const FontDialogRequest& request) override;

private:
    struct PrinterAnswer {
        bool accept = false;
        QString pdf_path;
    };
    DialogProvider* previous_;
    std::deque<int> message_answers_;
    std::deque<std::optional<QString>> input_answers_;
    std::deque<std::optional<QString>> file_answers_;
    std::deque<PrinterAnswer> printer_answers_;
    std::deque<std::optional<FontChoice>> font_answers_;
};

}  // namespace ondrakite

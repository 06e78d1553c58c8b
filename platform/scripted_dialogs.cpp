/*
 * Stands in for the dialogs with one queue of prepared answers per kind. The answer, accept and
 * cancel methods append to a queue; a dialog call records that it was asked, then takes the front
 * answer or a fallback, and shows nothing. Nested instances must be destroyed in reverse order,
 * since each restores the provider it replaced.
 */
#include "platform/scripted_dialogs.h"

#include "platform/message_box.h"
#include <QPrinter>

namespace ondrakite {

ScriptedDialogs::ScriptedDialogs() : previous_(set_dialog_provider(this)) {}

ScriptedDialogs::~ScriptedDialogs() { set_dialog_provider(previous_); }

void ScriptedDialogs::answer_message_box(int result) { message_answers_.push_back(result); }
void ScriptedDialogs::answer_input(const QString& text) { input_answers_.push_back(text); }
// A cancel takes its own place in the queue, so answers and cancels can be mixed in order.
void ScriptedDialogs::cancel_input() { input_answers_.push_back(std::nullopt); }
void ScriptedDialogs::answer_file(const QString& path) { file_answers_.push_back(path); }
void ScriptedDialogs::cancel_file() { file_answers_.push_back(std::nullopt); }
void ScriptedDialogs::accept_printer(const QString& pdf_path) {
    printer_answers_.push_back({true, pdf_path});
}
void ScriptedDialogs::cancel_printer() { printer_answers_.push_back({}); }
void ScriptedDialogs::answer_font(const FontChoice& font) { font_answers_.push_back(font); }
void ScriptedDialogs::cancel_font() { font_answers_.push_back(std::nullopt); }

namespace {
// The fallback doubles as the result. The front answer is moved out before the pop, which destroys
// the element.
template <typename Answer>
Answer take_or(std::deque<Answer>& answers, Answer fallback) {
    if (!answers.empty()) {
        fallback = std::move(answers.front());
        answers.pop_front();
    }
    return fallback;
}
}  // namespace

int ScriptedDialogs::message_box(const MessageBoxRequest& request) {
    message_boxes.push_back(request);
    const MessageBoxLayout layout = message_box_layout(request.style);
    return take_or(message_answers_, layout.buttons[layout.default_button]);
}

std::optional<QString> ScriptedDialogs::input_box(const InputBoxRequest& request) {
    input_boxes.push_back(request);
    // The type is spelled out because nullopt alone would deduce a different Answer than the
    // queue's.
    return take_or<std::optional<QString>>(input_answers_, std::nullopt);
}

std::optional<QString> ScriptedDialogs::file_dialog(const FileDialogRequest& request) {
    file_dialogs.push_back(request);
    return take_or<std::optional<QString>>(file_answers_, std::nullopt);
}

bool ScriptedDialogs::printer_dialog(QPrinter& printer) {
    ++printer_dialogs;
    const PrinterAnswer answer = take_or<PrinterAnswer>(printer_answers_, {});
    // Accepting without a path leaves the printer's output settings as the caller made them.
    if (answer.accept && !answer.pdf_path.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.pdf_path);
    }
    return answer.accept;
}

std::optional<FontChoice> ScriptedDialogs::font_dialog(const FontDialogRequest& request) {
    font_dialogs.push_back(request);
    return take_or<std::optional<FontChoice>>(font_answers_, std::nullopt);
}

}  // namespace ondrakite

// Assemble: save, hand the file to the assembler library, report the outcome.
#include "assembler_editor/editor_window.h"

#include "assembler_editor/editor_strings.h"
#include "platform/message_box.h"

#include <QTextCursor>
#include <QTextEdit>

namespace ondrakite {

namespace {
QString error_text(int32_t code) {
    return editor_string(error_text_base + code).value_or("Unknown assembler error " + QString::number(code));
}
}  // namespace

void Form1::fixup_end() {
    // Only a missing last line break is added; the text is otherwise left as it stands. The
    // break is the editor's, not the user's: it does not count as a change to save.
    const QString text = box_text();
    if (text.isEmpty() || text.endsWith('\n')) return;
    keeping_saved_state([this] {
        QTextCursor end(box_->document());
        end.movePosition(QTextCursor::End);
        end.insertText("\n");
    });
}

void Form1::Assemble() {
    set_status(" ");
    set_status("I am assembling your source file....");
    setup_.pause(1000);
    if (!library_->load()) {
        message_box(library_->problem(), mb::critical);
        set_status(" ");
        return;
    }
    // The listing shown is never assembled: its source comes back first, or nothing is done.
    if (!saved_source_path_.isEmpty()) View_source_file();
    if (!saved_source_path_.isEmpty()) {
        set_status(" ");
        return;
    }

    if (exists(source_path_)) {
        if (!Save_File()) return;
        fixup_end();
        run_parse_and_report(" Your File was assembled without error!");
    } else {
        set_status(" You need to save your file first, before I can assemble it!");
        setup_.beep();
        if (!Save_File()) return;
        run_parse_and_report(" Your file was assembled without error!");
    }
}

void Form1::run_parse_and_report(const char* success_text) {
    ParseOutputs outputs = library_->parse(source_path_);
    view_listing_->setEnabled(exists(listing_path_));
    if (outputs.code > 0)
        report_assembler_error(outputs);
    else
        set_status(success_text);
}

void Form1::report_assembler_error(ParseOutputs& outputs) {
    set_status(QString("ASSEMBLER ERROR :") + " on line : " + QString::number(outputs.line) + " " +
               error_text(outputs.code));
    setup_.beep();
    goto_error(outputs.fifth, outputs.line, outputs.code, outputs.third, outputs.fourth);
}

}  // namespace ondrakite

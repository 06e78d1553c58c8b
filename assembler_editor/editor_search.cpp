// Find, Find Next, Goto Line and the line walk that goto_error shares.
#include "assembler_editor/editor_window.h"

#include "platform/input_box.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace ondrakite {

// The box's find: with no start and end it searches the selection when there is one, else the
// whole text; with an end it searches from the caret to that end. Case is ignored; a match is
// selected.
bool Form1::find_in_box(const QString& text, int start, int end) {
    if (text.isEmpty()) return false;
    const QString all = box_->toPlainText();
    const QTextCursor caret = box_->textCursor();
    int from = 0;
    int to = static_cast<int>(all.size());
    if (end >= 0) {
        from = start >= 0 ? start : caret.position();
        to = std::min(end, to);
    } else if (caret.hasSelection()) {
        from = caret.selectionStart();
        to = caret.selectionEnd();
    }
    const qsizetype at = all.indexOf(text, from, Qt::CaseInsensitive);
    if (at < 0 || at + text.size() > to) return false;
    QTextCursor match(box_->document());
    match.setPosition(static_cast<int>(at));
    match.setPosition(static_cast<int>(at + text.size()), QTextCursor::KeepAnchor);
    box_->setTextCursor(match);
    return true;
}

void Form1::Find_string() {
    sFind = input_box("Find what?", std::nullopt, sFind);
    find_in_box(sFind, -1, -1);
}

void Form1::Find_Next() {
    const QTextCursor selection = box_->textCursor();
    const int length = static_cast<int>(box_->toPlainText().size());
    QTextCursor caret(box_->document());
    caret.setPosition(std::min(selection.selectionEnd() + 1, length));
    box_->setTextCursor(caret);
    find_in_box(sFind, -1, length);
}

// To the first character of line n (1-based), the document's n-th block; past the last line
// the caret goes to the end of the text.
void Form1::line_walk(int line) {
    box_->setFocus();
    QTextCursor caret(box_->document());
    const QTextBlock block = box_->document()->findBlockByNumber(std::max(line, 1) - 1);
    if (block.isValid())
        caret.setPosition(block.position());
    else
        caret.movePosition(QTextCursor::End);
    box_->setTextCursor(caret);
    box_->setFocus();
}

void Form1::goto_line() {
    const QString answer = input_box("Goto Line ?");
    if (answer.isEmpty()) return;
    bool number = false;
    const short line = answer.trimmed().toShort(&number);
    if (!number) return;  // not a line number: the caret stays
    line_walk(line);
}

int Form1::goto_error(int32_t& /*char_offset*/, int32_t& line_no, int32_t& /*startselect*/, int32_t& /*endselect*/,
                      int32_t& /*Error*/) {
    line_walk(static_cast<int16_t>(std::clamp<int32_t>(line_no, INT16_MIN, INT16_MAX)));
    return 1;
}

}  // namespace ondrakite

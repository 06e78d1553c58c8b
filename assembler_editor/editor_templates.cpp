// Insert, Directive and Instruction: the template lines.
#include "assembler_editor/editor_window.h"

#include "assembler_editor/editor_strings.h"

#include <QTextCursor>
#include <QTextEdit>

namespace ondrakite {

void Form1::getstring(int16_t index) {
    // A number without a template leaves the last one, which goes in again.
    if (const std::optional<QString> line = editor_string(index)) instruction = *line;
    box_->textCursor().insertText(instruction + "\n");
}

}  // namespace ondrakite

/*
 * Decodes a style number into buttons, icon and default button, and shows message boxes through
 * the dialog provider. message_box passes the style on undecoded; message_box_layout does the
 * decoding and shows nothing.
 */
#include "platform/message_box.h"

#include "platform/dialog_provider.h"
#include "platform/program_title.h"

namespace ondrakite {

MessageBoxLayout message_box_layout(int style) {
    MessageBoxLayout layout;
    // Each group of four bits is read by itself: 289 is 256 + 32 + 1, so OK and Cancel, the
    // question icon and default index 1, Cancel.
    switch (style & 0xF) {
    case mb::ok_cancel: layout.buttons = {id_ok, id_cancel}; break;
    case mb::abort_retry_ignore: layout.buttons = {id_abort, id_retry, id_ignore}; break;
    case mb::yes_no_cancel: layout.buttons = {id_yes, id_no, id_cancel}; break;
    case mb::yes_no: layout.buttons = {id_yes, id_no}; break;
    case mb::retry_cancel: layout.buttons = {id_retry, id_cancel}; break;
    default: layout.buttons = {id_ok}; break;
    }
    // The icon is a number, not a set of flags: exclamation, 48, contains the bits of both
    // critical and question.
    switch (style & 0xF0) {
    case mb::critical: layout.icon = MessageBoxIcon::critical; break;
    case mb::question: layout.icon = MessageBoxIcon::question; break;
    case mb::exclamation: layout.icon = MessageBoxIcon::exclamation; break;
    case mb::information: layout.icon = MessageBoxIcon::information; break;
    default: break;
    }
    // A default beyond the last button falls back to the first, as on Windows.
    const int default_index = (style >> 8) & 0xF;
    if (default_index < static_cast<int>(layout.buttons.size()))
        layout.default_button = default_index;
    return layout;
}

int message_box(const QString& text, int style, const std::optional<QString>& title) {
    return dialog_provider().message_box({text, title.value_or(program_title()), style});
}

}  // namespace ondrakite

#include "platform/save_question.h"

#include "platform/message_box.h"

#include <algorithm>

namespace ondrakite {

bool ask_to_save_first(const QString& question, int style, const std::optional<QString>& title,
                       const std::function<bool()>& save) {
    const int answer = message_box(question, style, title);
    if (answer == id_yes) return save();
    // Only a box that offers Cancel can stop the caller: a Yes/No question, whatever else it
    // hears, goes on without saving.
    const std::vector<int> buttons = message_box_layout(style).buttons;
    const bool cancel_offered = std::find(buttons.begin(), buttons.end(), id_cancel) != buttons.end();
    return !(answer == id_cancel && cancel_offered);
}

}  // namespace ondrakite

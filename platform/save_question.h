#pragma once
// The question a program asks before it drops unsaved work.
#include <QString>
#include <functional>
#include <optional>

namespace ondrakite {

// Asks `question` in a message box of `style` (message_box.h); Yes runs `save`. True when the
// caller may go on: No, or Yes and the work was saved. Cancel, where the style offers it, stops.
bool ask_to_save_first(const QString& question, int style, const std::optional<QString>& title,
                       const std::function<bool()>& save);

}  // namespace ondrakite

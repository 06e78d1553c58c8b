#pragma once
// Message boxes by Windows style number: the low bits choose the buttons, then the icon,
// then the default button; the answer is the number of the button pressed.
#include <QString>
#include <optional>
#include <vector>

namespace ondrakite {

namespace mb {
inline constexpr int ok_only = 0;
inline constexpr int ok_cancel = 1;
inline constexpr int abort_retry_ignore = 2;
inline constexpr int yes_no_cancel = 3;
inline constexpr int yes_no = 4;
inline constexpr int retry_cancel = 5;
inline constexpr int critical = 16;
inline constexpr int question = 32;
inline constexpr int exclamation = 48;
inline constexpr int information = 64;
inline constexpr int default_button2 = 256;
inline constexpr int default_button3 = 512;
inline constexpr int system_modal = 4096;
}  // namespace mb

// What message_box returns.
enum MessageBoxResult : int {
    id_ok = 1,
    id_cancel = 2,
    id_abort = 3,
    id_retry = 4,
    id_ignore = 5,
    id_yes = 6,
    id_no = 7,
};

enum class MessageBoxIcon { none, critical, question, exclamation, information };

// The box that a style number describes.
struct MessageBoxLayout {
    std::vector<int> buttons;  // results, left to right
    MessageBoxIcon icon = MessageBoxIcon::none;
    int default_button = 0;    // index into buttons
};

MessageBoxLayout message_box_layout(int style);

// Shows a modal message box; with no title the program's title (program_title.h).
int message_box(const QString& text, int style = mb::ok_only,
                const std::optional<QString>& title = std::nullopt);

}  // namespace ondrakite

#pragma once
// The font dialog of a common dialog: flags by their Windows numbers and the dialog's own
// remembered values, which a cancel keeps.
#include "platform/dialog_provider.h"
#include <QFont>

namespace ondrakite {

namespace cf {
inline constexpr int screen_fonts = 0x1;
inline constexpr int printer_fonts = 0x2;
inline constexpr int effects = 0x100;  // strikethrough, underline (and colour)
}  // namespace cf

QFont font_from_choice(const FontChoice& choice);
FontChoice choice_from_font(const QFont& font);

// Shows the font dialog proposing `values` and keeps the chosen font in them; a cancel leaves
// them as they were. True when the user chose a font.
bool show_font_dialog(FontChoice& values, int flags);

}  // namespace ondrakite

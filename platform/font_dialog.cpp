/*
 * Converts between FontChoice and QFont and runs the font dialog, writing to the caller's values
 * only after a choice.
 */
#include "platform/font_dialog.h"

namespace ondrakite {

QFont font_from_choice(const FontChoice& choice) {
    QFont font(choice.name);
    // A QFont sized in pixels reports a point size of -1, which choice_from_font passes on; such a
    // size leaves the font at its default.
    if (choice.size > 0) font.setPointSizeF(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setStrikeOut(choice.strikethrough);
    font.setUnderline(choice.underline);
    return font;
}

FontChoice choice_from_font(const QFont& font) {
    return {font.family(), font.pointSizeF(), font.bold(), font.italic(), font.strikeOut(), font.underline()};
}

bool show_font_dialog(FontChoice& values, int flags) {
    const std::optional<FontChoice> chosen = dialog_provider().font_dialog({values, flags});
    if (!chosen) return false;
    values = *chosen;
    return true;
}

}  // namespace ondrakite

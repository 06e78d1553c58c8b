/*
 * Builds the bold design fonts and shrinks a label's font until its text fits the room that its
 * frame, margins and indent leave.
 */
#include "devices/windows/device_font.h"

#include <QLabel>

namespace ondrakite {

QFont bold_design_font(const QString& family, qreal points, QFont::StyleHint kind) {
    QFont font(family);
    font.setStyleHint(kind);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

int label_text_room(const QLabel& label, const QFont& font) {
    // A framed label with the default indent moves its text in by half an "x".
    const int indent = label.indent() >= 0 ? label.indent()
                       : label.frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(u'x') / 2
                                                : 0;
    return label.contentsRect().width() - 2 * label.margin() - indent - 1;
}

void fit_text_to_width(QLabel& label) {
    constexpr qreal smallest_points = 6;
    QFont font = label.font();
    // The room is measured again for each size because the default indent depends on the font.
    // Shrinking stops at 6 points even if the text is still too wide.
    while (QFontMetrics(font).horizontalAdvance(label.text()) > label_text_room(label, font) &&
           font.pointSizeF() > smallest_points)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label.setFont(font);
}

}  // namespace ondrakite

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

void fit_text_to_width(QLabel& label) {
    constexpr qreal smallest_points = 6;
    const int room = label.contentsRect().width() - 2 * label.margin() - 2;
    QFont font = label.font();
    while (QFontMetrics(font).horizontalAdvance(label.text()) > room && font.pointSizeF() > smallest_points)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label.setFont(font);
}

}  // namespace ondrakite

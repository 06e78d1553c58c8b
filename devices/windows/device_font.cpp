#include "devices/windows/device_font.h"

namespace ondrakite {

QFont bold_design_font(const QString& family, qreal points, QFont::StyleHint kind) {
    QFont font(family);
    font.setStyleHint(kind);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

}  // namespace ondrakite

#pragma once
// Placing controls by their design measures in twips (15 twips to the pixel).

#include <QFont>
#include <QFrame>
#include <QString>
#include <QWidget>

#include "platform/units.h"

namespace ondrakite {

inline void place_twips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height));
}

// The design's measures were made for an 8-point face: a form takes the same size of text.
inline void use_design_font(QWidget& form) {
    QFont font = form.font();
    font.setPixelSize(11);
    form.setFont(font);
}

// A horizontal line control from (x1, y) to (x2, y), in twips.
inline QFrame* add_horizontal_line(QWidget& form, const QString& name, int x1, int x2, int y) {
    auto* line = new QFrame(&form);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(twips_to_pixels(x1), twips_to_pixels(y) - 1, twips_to_pixels(x2 - x1), 2);
    return line;
}

}  // namespace ondrakite

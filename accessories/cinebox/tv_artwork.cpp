/*
 * Paints the viewer's pictures in code: the television set that lies behind the video, and the eye
 * at five degrees of closing. Positions in the set follow from the window size and the screen
 * rectangle, so the artwork moves with them.
 */
#include "accessories/cinebox/tv_artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace ondrakite {

QPixmap tv_set_picture(QSize size, QRect screen) {
    QPixmap picture(size);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // For a 618 by 492 window the cabinet spans x 14 to 604 and y 14 to 462, which leaves 30
    // pixels below for the feet.
    const QRectF cabinet(14, 14, size.width() - 28, size.height() - 44);
    QLinearGradient wood(cabinet.topLeft(), cabinet.bottomRight());
    wood.setColorAt(0, QColor(150, 92, 48));
    wood.setColorAt(1, QColor(96, 56, 28));
    painter.setPen(QPen(QColor(60, 34, 16), 3));
    painter.setBrush(wood);
    painter.drawRoundedRect(cabinet, 28, 28);

    // The glass around the picture, then the dark picture tube itself.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRoundedRect(QRectF(screen).adjusted(-14, -14, 14, 14), 30, 30);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(screen).adjusted(-4, -4, 4, 4), 18, 18);

    // Speaker grille under the screen.
    painter.setPen(QPen(QColor(70, 40, 20), 2));
    // With the screen's right edge at 443 the bars run from x 64 in steps of 10 and stop before
    // 423.
    for (int x = screen.left() + 20; x < screen.right() - 20; x += 10)
        painter.drawLine(x, screen.bottom() + 34, x, static_cast<int>(cabinet.bottom()) - 20);

    // Two knobs on the control side.
    const int side = screen.right() + 28;
    // Centres the knobs between the screen side and the cabinet edge: 471 + (604 - 471) / 2 = 537.
    const int knob_x = side + (static_cast<int>(cabinet.right()) - side) / 2;
    for (const int y : {screen.bottom() - 6, screen.bottom() + 52}) {
        painter.setPen(QPen(QColor(30, 30, 30), 2));
        painter.setBrush(QColor(200, 190, 170));
        painter.drawEllipse(QPointF(knob_x, y), 18, 18);
        painter.drawLine(QPointF(knob_x, y), QPointF(knob_x + 12, y - 12));
    }

    // Feet.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 34, 16));
    painter.drawRect(QRectF(cabinet.left() + 40, cabinet.bottom(), 40, 16));
    painter.drawRect(QRectF(cabinet.right() - 80, cabinet.bottom(), 40, 16));
    return picture;
}

QPixmap eye_picture(int stage) {
    // Out of range stages take the nearest end, so `open` below is never negative.
    stage = std::clamp(stage, 1, 5);
    QPixmap picture(eye_size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(4, 4, eye_size.width() - 8, eye_size.height() - 8);
    // The lids close in four steps; at 5 the eye is a line.
    const double open = bounds.height() / 2 * (5 - stage) / 4.0;
    const QPointF left(bounds.left(), bounds.center().y());
    const QPointF right(bounds.right(), bounds.center().y());
    QPainterPath lids(left);
    // A quadratic curve rises only half way to its control point, so 2 * open puts the lid's peak
    // at `open` from the centre. Stage 1 reaches the full half height, stage 3 half of that.
    lids.quadTo(QPointF(bounds.center().x(), bounds.center().y() - 2 * open), right);
    lids.quadTo(QPointF(bounds.center().x(), bounds.center().y() + 2 * open), left);
    painter.setPen(QPen(QColor(30, 20, 10), 2));
    painter.setBrush(Qt::white);
    painter.drawPath(lids);
    // A nearly shut eye gets no iris. Otherwise the clip path lets the lids cover whatever part of
    // it lies outside them.
    if (open > 2) {
        painter.setClipPath(lids);
        painter.setBrush(QColor(40, 110, 190));
        painter.drawEllipse(bounds.center(), 9, 9);
        painter.setBrush(Qt::black);
        painter.drawEllipse(bounds.center(), 4, 4);
    }
    return picture;
}

}  // namespace ondrakite

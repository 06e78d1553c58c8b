/*
 * Paints small toolbar icons as vector shapes on a transparent square pixmap.
 * message_toolbar_picture chooses a drawing function by key and hands it an antialiased painter;
 * each function sets its own pens and brushes and works in pixel coordinates of the 24 by 24
 * picture.
 */
#include "engine/panels/message_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace ondrakite {

namespace {

constexpr int picture_size = 24;
const QColor ink(40, 40, 40);

void pen(QPainter& p, const QColor& colour, qreal width = 1.2) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void printer(QPainter& p) {
    pen(p, ink);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(6.5, 2.5, 11, 7));  // the sheet going in
    p.setBrush(QColor(150, 155, 165));
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(6.5, 14.5, 11, 7));  // the printed sheet
    pen(p, QColor(70, 110, 170), 1);
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 60));
    p.drawEllipse(QPointF(18.5, 11.5), 1.2, 1.2);
}

void eraser(QPainter& p) {
    // The origin moves to the centre so that the eraser tilts about the middle; its two halves
    // meet at x = 2.
    p.translate(12, 12);
    p.rotate(-35);
    pen(p, ink);
    p.setBrush(QColor(235, 120, 130));
    p.drawRoundedRect(QRectF(-9, -4.5, 11, 9), 1.5, 1.5);
    p.setBrush(QColor(90, 140, 220));
    p.drawRoundedRect(QRectF(2, -4.5, 7, 9), 1.5, 1.5);
    // Back to picture coordinates, or the wiped line would be tilted too.
    p.resetTransform();
    pen(p, QColor(130, 130, 130), 1);
    p.drawLine(QPointF(3, 21.5), QPointF(21, 21.5));  // the wiped line
}

void magnifier(QPainter& p) {
    pen(p, ink, 2.6);
    // Drawn before the lens, which then covers the handle's round inner end.
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    pen(p, ink, 1.6);
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QPointF(9.5, 9.5), 6.5, 6.5);
    pen(p, QColor(255, 255, 255), 1.2);
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock: 100 to 170 degrees
    // puts the highlight at the upper left.
    p.drawArc(QRectF(5.5, 5.5, 8, 8), 100 * 16, 70 * 16);
}

}  // namespace

QPixmap message_toolbar_picture(const QString& key) {
    void (*draw)(QPainter&) = nullptr;
    if (key == "Print") draw = printer;
    else if (key == "Clear") draw = eraser;
    else if (key == "Find") draw = magnifier;
    if (draw == nullptr) return {};
    QPixmap pixmap(picture_size, picture_size);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

}  // namespace ondrakite

/*
 * Paints a chip with a glowing lamp at three sizes and gathers the pixmaps in one QIcon, built on
 * the first call and shared by later ones.
 */
#include "platform/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace ondrakite {

namespace {

QPixmap draw_chip(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 64 by 64 grid; at size 16 the factor is 0.25, so a pin 10
    // units long covers 2.5 pixels.
    painter.scale(size / 64.0, size / 64.0);
    // Four pins a side, gold on the chip's edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD4, 0xA0, 0x17));
    for (int pin = 0; pin < 4; ++pin) {
        const int along = 14 + pin * 11;
        painter.drawRect(along, 2, 5, 10);
        painter.drawRect(along, 52, 5, 10);
        painter.drawRect(2, along, 10, 5);
        painter.drawRect(52, along, 10, 5);
    }
    // Painted after the pins, so the body hides their inner ends: a pin from 2 to 12 shows only up
    // to 9.
    painter.setBrush(QColor(0x20, 0x24, 0x2A));
    painter.drawRoundedRect(QRectF(9, 9, 46, 46), 5, 5);
    // The lit lamp in the middle, as on the display panel.
    QRadialGradient glow(QPointF(30, 30), 14);
    glow.setColorAt(0, QColor(0xFF, 0xB0, 0xA0));
    glow.setColorAt(0.5, QColor(0xE8, 0x20, 0x10));
    glow.setColorAt(1, QColor(0x90, 0x08, 0x00));
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(32, 32), 12, 12);
    return pixmap;
}

}  // namespace

const QIcon& program_icon() {
    static const QIcon icon = [] {
        QIcon drawn;
        for (int size : {16, 32, 64}) drawn.addPixmap(draw_chip(size));
        return drawn;
    }();
    return icon;
}

}  // namespace ondrakite

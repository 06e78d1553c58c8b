// The splash picture: the computer's name over a strip of front-panel lamps and switches.

#include "splash/assets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ondrakite {

namespace {

// Draws 16 lamps, each with a toggle under it. Dividing the width by 17 leaves one step free at
// both ends, so the row sits centred in the strip.
void draw_panel_strip(QPainter& painter, QRectF strip) {
    painter.setPen(QPen(QColor(90, 90, 100), 1));
    painter.setBrush(QColor(40, 40, 48));
    painter.drawRoundedRect(strip, 6, 6);
    constexpr int positions = 16;
    const double step = strip.width() / (positions + 1);
    // A lit pattern: 0x4F3A, the address of nothing in particular.
    constexpr unsigned pattern = 0x4F3A;
    for (int i = 0; i < positions; ++i) {
        const double x = strip.left() + step * (i + 1);
        // Bits are read from the highest down, so the row reads like a written binary number:
        // 0x4F3A is 0100 1111 0011 1010, which leaves the first lamp dark, lights the second and
        // lights nine in all.
        const bool lit = (pattern >> (positions - 1 - i)) & 1;
        painter.setPen(Qt::NoPen);
        painter.setBrush(lit ? QColor(255, 60, 40) : QColor(90, 20, 16));
        painter.drawEllipse(QPointF(x, strip.top() + strip.height() * 0.3), 5, 5);
        painter.setBrush(QColor(200, 200, 205));
        const QRectF toggle(x - 3, strip.top() + strip.height() * 0.55, 6, strip.height() * 0.3);
        painter.drawRect(toggle);
        painter.setBrush(QColor(60, 60, 70));
        // The 5-pixel knob sits at the top of its slot for a lit lamp and at the bottom for a dark
        // one, so switches and lamps show the same value.
        const double knob_y = lit ? toggle.top() : toggle.bottom() - 5;
        painter.drawRect(QRectF(toggle.left() - 1, knob_y, 8, 5));
    }
}

// Sizes follow the area's height. In an area 180 pixels high the title is 39 pixels (39.6 cut
// off), the subtitle 13, and the subtitle starts 50.4 below the top, clear of the title's letters.
void draw_title(QPainter& painter, QRectF area) {
    QFont title("DejaVu Sans");
    title.setPixelSize(static_cast<int>(area.height() * 0.22));
    title.setBold(true);
    painter.setFont(title);
    // The translucent black copy, shifted by 3 pixels, is drawn first so that it lies under the
    // yellow text as its shadow.
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(area.translated(3, 3), Qt::AlignHCenter | Qt::AlignTop, "Ondrakite");
    painter.setPen(QColor(255, 214, 90));
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, "Ondrakite");

    QFont subtitle("DejaVu Sans");
    subtitle.setPixelSize(static_cast<int>(area.height() * 0.075));
    painter.setFont(subtitle);
    painter.setPen(QColor(220, 225, 240));
    const QRectF below = area.adjusted(0, area.height() * 0.28, 0, 0);
    painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop, "Computer Simulator\nan 8-bit computer to learn from");
}

}  // namespace

// Paints from back to front: gradient, traces, title, panel strip. The gradient has to cover the
// whole pixmap, whose content is undefined until then.
QPixmap splash_picture(QSize size) {
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(16, 36, 92));
    sky.setColorAt(1, QColor(4, 10, 30));
    painter.fillRect(picture.rect(), sky);

    // Faint circuit traces behind the title.
    painter.setPen(QPen(QColor(60, 110, 200, 90), 2));
    // Each trace runs level, steps down 12 pixels and goes on to the right edge. The bend moves
    // right by 5% of the width per trace, from 15% to 45%, so the steps form a diagonal.
    for (int i = 0; i < 7; ++i) {
        const double y = size.height() * (0.12 + 0.1 * i);
        QPainterPath trace(QPointF(0, y));
        trace.lineTo(size.width() * (0.15 + 0.05 * i), y);
        trace.lineTo(size.width() * (0.2 + 0.05 * i), y + 12);
        trace.lineTo(size.width(), y + 12);
        painter.drawPath(trace);
    }

    const QRectF area(0, size.height() * 0.08, size.width(), size.height() * 0.6);
    draw_title(painter, area);
    // The strip begins at 70% of the height, below the title area, which ends at 68%. It covers
    // the middle of the lowest trace, which starts at 72%.
    const QRectF strip(size.width() * 0.08, size.height() * 0.7, size.width() * 0.84, size.height() * 0.22);
    draw_panel_strip(painter, strip);
    return picture;
}

}  // namespace ondrakite

// The about box's program icons, drawn on a 32-unit grid and scaled to each icon size.

#include "splash/assets.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace ondrakite {

namespace {

// 101: the computer, a chip with a lit lamp.
void draw_computer(QPainter& p) {
    // Draws five pins on each side, at 8, 12, 16, 20 and 24, so they stay clear of the corners of
    // the body, which spans 6 to 26.
    p.setPen(QPen(QColor(170, 170, 176), 1.5));
    for (int i = 0; i < 5; ++i) {
        const double at = 8 + i * 4;
        p.drawLine(QPointF(at, 2), QPointF(at, 6));
        p.drawLine(QPointF(at, 26), QPointF(at, 30));
        p.drawLine(QPointF(2, at), QPointF(6, at));
        p.drawLine(QPointF(26, at), QPointF(30, at));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 44, 56));
    p.drawRoundedRect(QRectF(6, 6, 20, 20), 2, 2);
    p.setBrush(QColor(255, 60, 40));
    p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
}

// 102: the assembler editor, a page of source lines.
void draw_assembler(QPainter& p) {
    // The outline cuts the top right corner from (20, 2) to (26, 8); the two lines drawn after it
    // close that corner into a folded flap.
    QPainterPath page;
    page.moveTo(6, 2);
    page.lineTo(20, 2);
    page.lineTo(26, 8);
    page.lineTo(26, 30);
    page.lineTo(6, 30);
    page.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(20, 2), QPointF(20, 8));
    p.drawLine(QPointF(20, 8), QPointF(26, 8));
    // Line lengths in grid units. The longest, 15, ends at 9 + 15 = 24, inside the page edge at
    // 26, and the last row lies at 11 + 3.2 * 5 = 27, above the bottom edge at 30.
    const std::array<double, 6> widths{10, 14, 8, 12, 15, 9};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        p.setPen(QPen(i % 2 ? QColor(30, 90, 200) : QColor(20, 140, 60), 2));
        const double y = 11 + 3.2 * static_cast<double>(i);
        p.drawLine(QPointF(9, y), QPointF(9 + widths[i], y));
    }
}

// 103: the character editor, a glyph on its pixel grid.
void draw_character_editor(QPainter& p) {
    p.fillRect(QRectF(3, 3, 26, 26), QColor(250, 250, 240));
    constexpr std::array<const char*, 7> glyph{"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"};
    // Five by seven cells of 3.4 units take 17 x 23.8, so the glyph centred on 16 runs from 7.5 to
    // 24.5 across and from 4.1 to 27.9 down, within the frame from 3 to 29.
    constexpr double cell = 3.4;
    const double left = 16 - 2.5 * cell;
    const double top = 16 - 3.5 * cell;
    for (std::size_t row = 0; row < glyph.size(); ++row) {
        for (int col = 0; col < 5; ++col) {
            const QRectF square(left + col * cell, top + static_cast<double>(row) * cell, cell, cell);
            // The fill comes before the outline, so that grid lines stay visible over the dark
            // cells.
            if (glyph[row][col] == '#') p.fillRect(square, QColor(20, 20, 120));
            p.setPen(QPen(QColor(180, 180, 190), 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(square);
        }
    }
    // The brush is still Qt::NoBrush from the loop; with a filled brush this frame would cover the
    // glyph.
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.drawRect(QRectF(3, 3, 26, 26));
}

// 104: the support web browser, a globe.
void draw_browser(QPainter& p) {
    const QPointF centre(16, 16);
    p.setPen(QPen(QColor(10, 60, 140), 1.5));
    p.setBrush(QColor(70, 150, 230));
    p.drawEllipse(centre, 13, 13);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 6, 13);
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    // These chords must stay inside the circle of radius 13: six units from the centre its half
    // width is about 11.5, and the lines reach 11 to each side.
    p.drawLine(QPointF(5, 10), QPointF(27, 10));
    p.drawLine(QPointF(5, 22), QPointF(27, 22));
}

using IconPainter = void (*)(QPainter&);

// Paints one icon at the wanted size instead of shrinking a finished bitmap. The scale applies to
// pen widths too: at 48 pixels a unit is 1.5 pixels. The transparent fill must come first, because
// a new QPixmap has undefined content.
QPixmap draw_icon(IconPainter draw, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return pixmap;
}

}  // namespace

// Maps an id to its painter and renders it at three sizes, so the 32 x 32 picture that the about
// box asks for has a pixmap of its own. An unknown id gives a null icon.
QIcon about_icon(int resource_id) {
    IconPainter draw = nullptr;
    switch (resource_id) {
        case 101: draw = draw_computer; break;
        case 102: draw = draw_assembler; break;
        case 103: draw = draw_character_editor; break;
        case 104: draw = draw_browser; break;
        default: return {};
    }
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(draw_icon(draw, size));
    return icon;
}

}  // namespace ondrakite

/*
 * Draws the toolbar icons with QPainter instead of loading image files. toolbar_picture looks its
 * key up in the table from drawings() and runs the lambda found there on a transparent pixmap. The
 * lambdas share small helpers for pens, folders, chips, arrows and labels, which change the
 * painter's pen, brush or font and do not put them back. Later shapes are painted over earlier
 * ones, so the order of the calls in a drawing decides what stays visible.
 */
#include "workbench/shell/toolbar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace ondrakite {

namespace {

using Drawing = std::function<void(QPainter&)>;

const QColor ink(40, 40, 40);
const QColor folder_yellow(236, 196, 80);
const QColor panel_blue(70, 110, 170);
const QColor chip_grey(90, 90, 95);
const QColor paper(250, 250, 245);

// Changes the outline alone: the brush stays as an earlier shape left it, so a drawing sets its
// own brush before it fills something.
void pen(QPainter& p, const QColor& colour, qreal width = 1.5) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void folder(QPainter& p) {
    pen(p, ink);
    p.setBrush(folder_yellow);
    QPainterPath path;
    path.moveTo(2, 6);
    path.lineTo(9, 6);
    path.lineTo(11, 8);
    path.lineTo(21, 8);
    path.lineTo(21, 20);
    path.lineTo(2, 20);
    path.closeSubpath();
    p.drawPath(path);
}

void chip(QPainter& p, const QColor& body) {
    pen(p, ink, 1);
    for (int x = 6; x <= 18; x += 4) {
        p.drawLine(x, 2, x, 5);
        p.drawLine(x, 19, x, 22);
    }
    p.setBrush(body);
    p.drawRect(3, 5, 18, 14);
}

// Draws the shaft, then a filled head around its end. d is the unit vector along the shaft and n
// the same vector after a quarter turn; the head's tip lies 2 beyond `to`, its base 4 before it
// and 4 wide to either side. For the Open arrow from (12, 18) to (12, 2), d is (0, -1) and n is
// (1, 0), which gives the tip (12, 0) and the base corners (16, 6) and (8, 6).
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    pen(p, colour, 2.5);
    p.drawLine(from, to);
    // The max keeps the divisor at 1 or more, so two equal points give a zero d and a head shrunk
    // to one point instead of a division by zero.
    const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    p.setBrush(colour);
    pen(p, colour, 1);
    p.drawPolygon(QPolygonF({to + d * 2, to - d * 4 + n * 4, to - d * 4 - n * 4}));
}

void label(QPainter& p, const QRect& box, const QString& text, int pixel_size, const QColor& colour = ink) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(pixel_size);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void document(QPainter& p) {
    pen(p, ink, 1);
    p.setBrush(paper);
    p.drawRect(4, 2, 16, 20);
}

const std::map<QString, Drawing>& drawings() {
    // Built once, at the first call, and shared by later ones. Keys match exactly, case and spaces
    // included: "calculator" is found, "Calculator" is not. Of two entries with the same key the
    // map would keep the first.
    static const std::map<QString, Drawing> all = {
        {"Open", [](QPainter& p) { folder(p); arrow(p, {12, 18}, {12, 2}, QColor(30, 130, 50)); }},
        {"Close",
         [](QPainter& p) {
             folder(p);
             pen(p, QColor(190, 30, 30), 2.5);
             p.drawLine(7, 11, 16, 19);
             p.drawLine(16, 11, 7, 19);
         }},
        {"Exit",
         [](QPainter& p) {
             pen(p, ink);
             p.setBrush(QColor(150, 100, 60));
             p.drawRect(3, 2, 11, 20);
             arrow(p, {9, 12}, {20, 12}, QColor(190, 30, 30));
         }},
        {"Switch_Panel",
         [](QPainter& p) {
             pen(p, ink, 1);
             p.setBrush(panel_blue);
             p.drawRoundedRect(1, 4, 22, 16, 2, 2);
             for (int i = 0; i < 4; ++i) {
                 // Even positions get a green lamp and a short lever down to y 14, odd ones a red
                 // lamp and a long lever down to 17. The lamps sit at x 5, 9.6, 14.2 and 18.8.
                 p.setBrush(i % 2 ? QColor(220, 40, 40) : QColor(60, 200, 60));
                 p.drawEllipse(QPointF(5 + i * 4.6, 8), 1.6, 1.6);
                 pen(p, paper, 2);
                 p.drawLine(QPointF(5 + i * 4.6, 12), QPointF(5 + i * 4.6, i % 2 ? 17 : 14));
                 pen(p, ink, 1);
             }
         }},
        {"Hex_Keypad",
         [](QPainter& p) {
             pen(p, ink, 1);
             p.setBrush(chip_grey);
             p.drawRoundedRect(2, 1, 20, 22, 2, 2);
             p.setBrush(paper);
             // The last key starts at 4 + 3 * 4.5 = 17.5 and 3 + 3 * 5 = 18, so it ends at 20.5
             // and 21.5, inside the body's edges at 22 and 23.
             for (int row = 0; row < 4; ++row)
                 for (int col = 0; col < 4; ++col)
                     p.drawRect(QRectF(4 + col * 4.5, 3 + row * 5, 3, 3.5));
         }},
        {"Input",
         [](QPainter& p) {
             pen(p, ink, 1);
             p.setBrush(paper);
             p.drawRect(12, 4, 10, 16);
             arrow(p, {1, 12}, {14, 12}, QColor(30, 130, 50));
         }},
        {"Output",
         [](QPainter& p) {
             pen(p, ink, 1);
             p.setBrush(paper);
             p.drawRect(2, 4, 10, 16);
             arrow(p, {8, 12}, {20, 12}, QColor(190, 90, 20));
         }},
        {"Mem",
         [](QPainter& p) {
             chip(p, chip_grey);
             label(p, QRect(3, 5, 18, 14), "M", 11, paper);
         }},
        {"Reg",
         [](QPainter& p) {
             pen(p, ink, 1);
             p.setBrush(QColor(20, 60, 20));
             p.drawRect(1, 5, 22, 14);
             label(p, QRect(1, 5, 22, 14), "A=", 10, QColor(90, 255, 90));
         }},
        {"Message",
         [](QPainter& p) {
             pen(p, ink);
             p.setBrush(paper);
             QPainterPath bubble;
             bubble.addRoundedRect(2, 3, 20, 13, 3, 3);
             // The tail is a second subpath that starts on the bottom edge of the box, 3 + 13 =
             // 16; simplified() is there to merge the two into one outline.
             bubble.moveTo(6, 16);
             bubble.lineTo(5, 21);
             bubble.lineTo(11, 16);
             p.drawPath(bubble.simplified());
             pen(p, panel_blue, 1.5);
             for (int y = 7; y <= 12; y += 3) p.drawLine(5, y, 19, y);
         }},
        {"Assembler",
         [](QPainter& p) {
             document(p);
             label(p, QRect(4, 4, 16, 16), "asm", 7, panel_blue);
         }},
        {"EPROM Burner",
         [](QPainter& p) {
             chip(p, chip_grey);
             pen(p, ink, 1);
             p.setBrush(QColor(255, 170, 30));
             p.drawPolygon(QPolygonF({{13, 6}, {8, 13}, {12, 13}, {10, 18}, {16, 10}, {12, 10}}));
         }},
        {"calculator",
         [](QPainter& p) {
             pen(p, ink, 1);
             p.setBrush(QColor(210, 210, 200));
             p.drawRoundedRect(4, 1, 16, 22, 2, 2);
             p.setBrush(QColor(150, 190, 150));
             p.drawRect(6, 3, 12, 5);
             p.setBrush(chip_grey);
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < 3; ++col)
                     p.drawRect(QRectF(6 + col * 4.3, 10 + row * 4.2, 2.8, 2.8));
         }},
        {"Notepad",
         [](QPainter& p) {
             document(p);
             pen(p, QColor(120, 140, 190), 1);
             for (int y = 7; y <= 19; y += 3) p.drawLine(6, y, 18, y);
             pen(p, ink, 2.5);
             p.drawLine(4, 2, 20, 2);
         }},
        {"CharEditor",
         [](QPainter& p) {
             pen(p, QColor(190, 190, 190), 1);
             p.setBrush(paper);
             p.drawRect(3, 1, 18, 22);
             // No outline here: the cells are 2 wide at steps of 3, and a pen would paint into the
             // gap of 1 between them.
             p.setPen(Qt::NoPen);
             p.setBrush(ink);
             // A block letter "A" on the glyph grid.
             for (const QPoint cell : {QPoint(2, 0), QPoint(1, 1), QPoint(3, 1), QPoint(0, 2), QPoint(4, 2),
                                       QPoint(0, 3), QPoint(1, 3), QPoint(2, 3), QPoint(3, 3), QPoint(4, 3),
                                       QPoint(0, 4), QPoint(4, 4), QPoint(0, 5), QPoint(4, 5)})
                 p.drawRect(5 + cell.x() * 3, 4 + cell.y() * 3, 2, 2);
         }},
        {"Video",
         [](QPainter& p) {
             pen(p, ink, 1);
             p.setBrush(ink);
             p.drawRect(1, 4, 22, 16);
             p.setBrush(paper);
             for (int x = 2; x < 22; x += 4) {
                 p.drawRect(x, 5, 2, 2);
                 p.drawRect(x, 17, 2, 2);
             }
             p.setBrush(QColor(255, 200, 60));
             p.drawPolygon(QPolygonF({{9, 8}, {9, 16}, {16, 12}}));
         }},
        {"WEB",
         [](QPainter& p) {
             pen(p, QColor(20, 70, 150), 1.3);
             p.setBrush(QColor(150, 200, 240));
             p.drawEllipse(QPointF(12, 12), 10, 10);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(12, 12), 4.5, 10);
             p.drawLine(2, 12, 22, 12);
             // At 5 above or below the centre, a circle of radius 10 reaches about 8.7 to either
             // side, so lines from 4 to 20 stay within the rim.
             p.drawLine(4, 7, 20, 7);
             p.drawLine(4, 17, 20, 17);
         }},
        {"Interrupt",
         [](QPainter& p) {
             pen(p, ink, 1);
             p.setBrush(QColor(255, 210, 0));
             p.drawPolygon(QPolygonF({{14, 1}, {5, 13}, {11, 13}, {8, 23}, {19, 9}, {13, 9}}));
         }},
        {"Help",
         [](QPainter& p) {
             pen(p, QColor(20, 70, 150), 1.5);
             p.setBrush(QColor(60, 110, 200));
             p.drawEllipse(QPointF(12, 12), 10, 10);
             label(p, QRect(2, 2, 20, 20), "?", 15, paper);
         }},
    };
    return all;
}

}  // namespace

QIcon toolbar_picture(const QString& key) {
    // The drawings use fixed coordinates for a side of 24 and nothing scales them, so a larger
    // toolbar_picture_size would leave them in the top left corner.
    QPixmap picture(toolbar_picture_size, toolbar_picture_size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto drawing = drawings().find(key);
    if (drawing != drawings().end()) {
        drawing->second(painter);
    } else {
        pen(painter, ink, 1);
        painter.drawRect(2, 2, 20, 20);
    }
    return QIcon(picture);
}

}  // namespace ondrakite

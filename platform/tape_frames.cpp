/*
 * Paints one picture of a tape machine from a table row. The row holds what changes from frame to
 * frame, while the constants fix where the parts stand. The background and border come first, then
 * reel, tape and head, and last the lamp and label; the order matters because the tape starts at
 * the reel's centre and covers part of it.
 */
#include "platform/tape_frames.h"

#include <QPainter>
#include <QtMath>

namespace ondrakite {
namespace {

constexpr int frame_width = 144;
constexpr int frame_height = 100;

// Both fractions measure the 116 pixels from the reel's centre (28) to the right edge (144).
struct TapeFrame {
    int id;
    double tape_out;    // how far the tape has run from the reel to the right edge, 0-1
    double tape_start;  // where the tape's end has reached while it runs out, 0-1
    int reel_turn;      // degrees
    bool head_down;
    int holes_shift;    // pixels the holes have moved
    QColor lamp;
    const char* label;
};

const QColor red_lamp(220, 30, 30);
const QColor amber_lamp(240, 170, 0);
const QColor green_lamp(40, 200, 40);

// From 420 to 480 the tape advances by a seventh per frame while the reel turns 30 degrees. From
// 480 to 510 the head goes down and up, and the holes move 4 pixels, half their spacing, whenever
// it is up. From 520 on the tape's end runs out to the right.
const TapeFrame frames[] = {
    {300, 1, 0, 0, false, 0, green_lamp, "READ"},
    {310, 1, 0, 30, false, 4, green_lamp, "READ"},
    {400, 0, 0, 0, false, 0, red_lamp, "PUNCH"},
    {410, 0, 0, 0, false, 0, amber_lamp, "READ"},
    {420, 1.0 / 7, 0, 30, false, 0, amber_lamp, ""},
    {430, 2.0 / 7, 0, 60, false, 0, amber_lamp, ""},
    {440, 3.0 / 7, 0, 90, false, 0, amber_lamp, ""},
    {450, 4.0 / 7, 0, 120, false, 0, amber_lamp, ""},
    {460, 5.0 / 7, 0, 150, false, 0, amber_lamp, ""},
    {470, 6.0 / 7, 0, 180, false, 0, amber_lamp, ""},
    {480, 1, 0, 210, true, 0, red_lamp, "PUNCH"},
    {490, 1, 0, 240, false, 4, red_lamp, "PUNCH"},
    {500, 1, 0, 270, true, 0, red_lamp, "PUNCH"},
    {510, 1, 0, 300, false, 4, red_lamp, "PUNCH"},
    {520, 1, 0.3, 330, false, 0, green_lamp, ""},
    {530, 1, 0.6, 0, false, 0, green_lamp, ""},
    {540, 1, 0.9, 30, false, 0, green_lamp, "DONE"},
};

// The tape's middle, 50 + 14 / 2 = 57, is the reel's centre height, so a change to one needs the
// other.
constexpr int tape_top = 50;
constexpr int tape_height = 14;
constexpr int reel_x = 28;
constexpr int reel_y = 57;
constexpr int reel_radius = 20;
constexpr int head_x = 84;

void draw_reel(QPainter& painter, int turn) {
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(QColor(235, 225, 190));
    painter.drawEllipse(QPointF(reel_x, reel_y), reel_radius, reel_radius);
    painter.setBrush(QColor(90, 90, 100));
    painter.drawEllipse(QPointF(reel_x, reel_y), 6, 6);
    // The spokes stand 120 degrees apart: a turn of 30 puts them at 30, 150 and 270. Since y grows
    // downwards, larger angles turn clockwise.
    for (int spoke = 0; spoke < 3; ++spoke) {
        const double angle = qDegreesToRadians(static_cast<double>(turn + spoke * 120));
        painter.drawLine(QPointF(reel_x, reel_y),
                         QPointF(reel_x + 15 * qCos(angle), reel_y + 15 * qSin(angle)));
    }
}

void draw_tape(QPainter& painter, const TapeFrame& frame) {
    const double from = reel_x + (frame_width - reel_x) * frame.tape_start;
    const double to = reel_x + (frame_width - reel_x) * frame.tape_out;
    // Frames 400 and 410 have a tape_out of 0 and so show no tape.
    if (to <= from) return;
    painter.setPen(QPen(QColor(120, 100, 60), 1));
    painter.setBrush(QColor(245, 235, 200));
    painter.drawRect(QRectF(from, tape_top, to - from, tape_height));
    // Holes past the head, once the punching (or a punched tape) is under way.
    if (frame.id >= 420 && frame.id <= 470) return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    // Holes start at 84 + 6 = 90, or 94 when shifted. Their places do not depend on the tape's
    // start, which just hides those it has passed: at 0.9 the tape begins at 132.4 and the hole at
    // 138 alone is left.
    for (int x = head_x + 6 + frame.holes_shift; x < to - 2; x += 8) {
        if (x < from + 2) continue;
        painter.drawEllipse(QPointF(x, tape_top + 4), 1.6, 1.6);
        // Each third hole lacks its lower partner: 90 / 8 = 11 draws it, 98 / 8 = 12 does not.
        if ((x / 8) % 3 != 0) painter.drawEllipse(QPointF(x, tape_top + 10), 1.6, 1.6);
    }
}

void draw_head(QPainter& painter, bool down) {
    // The needle normally ends at 38 + 6 = 44; the drop of 6 brings it to 50, the tape's top edge.
    const int drop = down ? 6 : 0;
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(QColor(70, 80, 110));
    painter.drawRect(head_x - 8, 22, 16, 16);
    painter.setBrush(QColor(180, 180, 190));
    painter.drawRect(head_x - 2, 38, 4, 6 + drop);
    painter.setBrush(QColor(70, 80, 110));
    painter.drawRect(head_x - 10, tape_top + tape_height + 2, 20, 8);
}

}  // namespace

QPixmap draw_tape_frame(int id) {
    const TapeFrame* frame = nullptr;
    // The loop variable must stay a reference, as the address kept has to be that of the table
    // row.
    for (const TapeFrame& candidate : frames)
        if (candidate.id == id) frame = &candidate;
    if (frame == nullptr) return {};

    QPixmap pixmap(frame_width, frame_height);
    pixmap.fill(QColor(200, 200, 205));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 95), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2, 2, frame_width - 4, frame_height - 4), 6, 6);
    draw_reel(painter, frame->reel_turn);
    draw_tape(painter, *frame);
    draw_head(painter, frame->head_down);

    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(frame->lamp);
    painter.drawEllipse(QPointF(126, 16), 6, 6);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(96, 84, 44, 12), Qt::AlignRight | Qt::AlignVCenter, frame->label);
    return pixmap;
}

}  // namespace ondrakite

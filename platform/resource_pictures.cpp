/*
 * Draws lamps, levers, seven-segment digits and other pictures with QPainter, chosen by resource
 * id. resource_picture looks in a cache that lasts as long as the process and calls draw_picture
 * on a miss. That tries the individually named pictures, then the range of segment combinations,
 * then the digits, and hands what remains to draw_tape_frame. The result is cached whatever it is,
 * even for an unknown id. The cache has no lock, so calls belong on the GUI thread.
 */
#include "platform/resource_pictures.h"

#include "platform/tape_frames.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <optional>
#include <unordered_map>

#include "platform/keypad_glyph_strip.h"

namespace ondrakite {
namespace {

constexpr int icon_size = 32;
constexpr int digit_width = 48;
constexpr int digit_height = 91;

QPixmap transparent_icon() {
    QPixmap pixmap(icon_size, icon_size);
    // A new pixmap's content is undefined until it is filled; without this the area around a
    // drawing could show stray pixels.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The display panel's lamps stand 26 pixels apart in 32-pixel boxes, each box painting over
// the right of the one before: the disc stays within pixels 5 to 27 of the icon's middle
// row, so that no neighbour cuts it.
QPixmap draw_lamp(QColor lit) {
    QPixmap pixmap = transparent_icon();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow is centred up and to the left of the disc's own centre at (16, 16), so the lamp
    // seems lit from that side.
    QRadialGradient glow(QPointF(13, 13), 12);
    glow.setColorAt(0, lit.lighter(170));
    glow.setColorAt(0.45, lit);
    glow.setColorAt(1, lit.darker(220));
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(glow);
    // The disc spans 6 to 26 and half the 1.5 pen lies outside it, so the paint reaches from 5.25
    // to 26.75.
    painter.drawEllipse(QRectF(6, 6, 20, 20));
    return pixmap;
}

// A toggle switch seen from the front: a round bush and the bat pointing up or down,
// with an optional coloured ring that tells the switch's value.
QPixmap draw_lever(bool up, std::optional<QColor> ring) {
    QPixmap pixmap = transparent_icon();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (ring) {
        // Drawn first, so that the bush and the bat lie over the ring. The pen of 3 widens the
        // circle to 5 to 27.
        painter.setPen(QPen(*ring, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(6.5, 6.5, 19, 19));
    }
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawEllipse(QRectF(10, 10, 12, 12));
    // Up covers rows 1 to 17 and down 15 to 31: both cross the middle at 16, so the bat seems to
    // grow out of the bush.
    const QRectF bat = up ? QRectF(13, 1, 6, 16) : QRectF(13, 15, 6, 16);
    QLinearGradient shine(bat.topLeft(), bat.topRight());
    shine.setColorAt(0, QColor(235, 235, 235));
    shine.setColorAt(1, QColor(120, 120, 120));
    painter.setBrush(shine);
    painter.drawRoundedRect(bat, 3, 3);
    return pixmap;
}

// One segment as a hexagon along the line from `from` to `to`.
QPolygonF segment_shape(QPointF from, QPointF to) {
    constexpr double half = 3.5;
    // The exact comparison works because horizontal callers pass the same y twice. Points must run
    // left to right or top to bottom, as the slant is added at `from` and taken off at `to`: (9,
    // 8) to (39, 8) has its tips there and flat edges from x 12.5 to 35.5 at y 4.5 and 11.5.
    if (from.y() == to.y()) {
        return QPolygonF({QPointF(from.x(), from.y()), QPointF(from.x() + half, from.y() - half),
                          QPointF(to.x() - half, to.y() - half), QPointF(to.x(), to.y()),
                          QPointF(to.x() - half, to.y() + half),
                          QPointF(from.x() + half, from.y() + half)});
    }
    return QPolygonF({QPointF(from.x(), from.y()), QPointF(from.x() + half, from.y() + half),
                      QPointF(to.x() + half, to.y() - half), QPointF(to.x(), to.y()),
                      QPointF(to.x() - half, to.y() - half),
                      QPointF(from.x() - half, from.y() + half)});
}

QPixmap draw_segments(int lit_bits) {
    constexpr double left = 8, right = 40, top = 8, middle = 45.5, bottom = 83;
    // The array order is the bit order of lit_bits: bit 0 is a and bit 6 is g, so 0x07 lights a, b
    // and c. Higher bits are ignored.
    const std::array<QPolygonF, 7> segments = {
        segment_shape({left + 1, top}, {right - 1, top}),            // a
        segment_shape({right, top + 1}, {right, middle - 1}),        // b
        segment_shape({right, middle + 1}, {right, bottom - 1}),     // c
        segment_shape({left + 1, bottom}, {right - 1, bottom}),      // d
        segment_shape({left, middle + 1}, {left, bottom - 1}),       // e
        segment_shape({left, top + 1}, {left, middle - 1}),          // f
        segment_shape({left + 1, middle}, {right - 1, middle}),      // g
    };
    QPixmap pixmap(digit_width, digit_height);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (std::size_t bit = 0; bit < segments.size(); ++bit) {
        const bool lit = (lit_bits >> bit) & 1;
        painter.setBrush(lit ? QColor(0, 255, 0) : QColor(128, 0, 0));
        painter.drawPolygon(segments[bit]);
    }
    return pixmap;
}

// Lit segments of the digit images 100, 102..117 ("0", "1".."F", blank).
int digit_segments(int id) {
    // Indexed by the id's distance from picture_digit_zero, so the entries must stay in id order.
    // 0x30 sets bits 4 and 5, segments e and f.
    static constexpr std::array<int, 18> patterns = {
        0x3F,  // 100: 0
        -1,    // 101: none
        0x30,  // 102: 1, on the left-hand pair
        0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F,
        0x67,  // 110: 9, no bottom segment
        0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71,
        0x00,  // 117: blank
    };
    if (id < picture_digit_zero || id > picture_digit_blank) return -1;
    return patterns[static_cast<std::size_t>(id - picture_digit_zero)];
}

QPixmap draw_picture(int id) {
    switch (id) {
    case picture_green_lamp: return draw_lamp(QColor(0, 200, 0));
    case picture_red_lamp: return draw_lamp(QColor(210, 0, 0));
    case picture_yellow_lamp: return draw_lamp(QColor(230, 210, 0));
    case picture_lever_down: return draw_lever(false, std::nullopt);
    case picture_lever_up: return draw_lever(true, std::nullopt);
    case picture_switch_down: return draw_lever(false, QColor(220, 0, 0));
    case picture_switch_up: return draw_lever(true, QColor(0, 190, 0));
    case picture_keypad_glyph_strip: return draw_keypad_glyph_strip();
    default: break;
    }
    if (id >= picture_segments_none && id <= picture_segments_all) {
        // The offset into the range is itself the bit pattern: picture_segments_none + 5 lights a
        // and c.
        return draw_segments(id - picture_segments_none);
    }
    // Zero is a valid pattern, the blank digit with its segments unlit, so only a negative result
    // moves on to the tape frames.
    if (const int segments = digit_segments(id); segments >= 0) return draw_segments(segments);
    return draw_tape_frame(id);
}

}  // namespace

const QPixmap& resource_picture(int id) {
    static std::unordered_map<int, QPixmap> cache;
    auto found = cache.find(id);
    // References handed out earlier stay valid as the cache grows: unordered_map does not move its
    // elements when it rehashes, and nothing is erased here.
    if (found == cache.end()) found = cache.emplace(id, draw_picture(id)).first;
    return found->second;
}

QIcon unfaded_icon(const QPixmap& picture) {
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    // Without a pixmap for this mode, QIcon would derive a greyed one from the normal picture.
    icon.addPixmap(picture, QIcon::Disabled);
    return icon;
}

}  // namespace ondrakite

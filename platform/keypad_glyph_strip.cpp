#include "platform/keypad_glyph_strip.h"

#include <QPainter>
#include <array>

namespace ondrakite {
namespace {

// Two-pixel bars; the verticals stand beside the ends of the horizontals, so no two
// segments share a pixel.
constexpr std::array<QRect, 7> segment_rects = {
    QRect(3, 2, 7, 2),    // a
    QRect(10, 4, 2, 7),   // b
    QRect(10, 13, 2, 7),  // c
    QRect(3, 20, 7, 2),   // d
    QRect(1, 13, 2, 7),   // e
    QRect(1, 4, 2, 7),    // f
    QRect(3, 11, 7, 2),   // g
};

// Columns 1 to 18: 0 abcdef, 1 bc, 2 abdeg, 3 abcdg, 4 bcfg, 5 acdfg, 6 acdefg, 7 abc,
// 8 all, 9 abcdfg, A abcefg, b cdefg, C adef, d bcdeg, E adefg, F aefg, dark, dash g.
constexpr std::array<int, keypad_glyph_columns> column_segments = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F,
    0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71, 0x00, 0x40,
};

}  // namespace

int keypad_glyph_segments(int column) {
    if (column < 1 || column > keypad_glyph_columns) return 0;
    return column_segments[static_cast<std::size_t>(column - 1)];
}

QRect keypad_segment_rect(int bit) {
    return bit >= 0 && bit < 7 ? segment_rects[static_cast<std::size_t>(bit)] : QRect();
}

QPixmap draw_keypad_glyph_strip() {
    QPixmap strip(keypad_strip_width, keypad_glyph_height);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    for (int column = 1; column <= keypad_glyph_columns; ++column) {
        const int lit = keypad_glyph_segments(column);
        const QPoint cell((column - 1) * keypad_glyph_width, 0);
        for (int bit = 0; bit < 7; ++bit) {
            const QColor colour = (lit >> bit) & 1 ? QColor(0, 255, 0) : QColor(128, 0, 0);
            painter.fillRect(segment_rects[static_cast<std::size_t>(bit)].translated(cell), colour);
        }
    }
    return strip;
}

}  // namespace ondrakite

#pragma once
// The keypad's glyph strip: 18 cells of 13 by 23 pixels side by side from x = 0 of a 288 by
// 23 picture (pixels 234 to 287 hold no cell), addressed by a 1-based column: 1 to 16 the
// hex digits 0 to F, 17 the dark digit, 18 the dash. Lit segments are bright green, unlit
// ones dark red, the rest black.
#include <QPixmap>
#include <QRect>

namespace ondrakite {

inline constexpr int keypad_glyph_width = 13;
inline constexpr int keypad_glyph_height = 23;
inline constexpr int keypad_strip_width = 288;
inline constexpr int keypad_glyph_columns = 18;
inline constexpr int keypad_dark_column = 17;
inline constexpr int keypad_dash_column = 18;

// The lit segments of a column (bit 0 = a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, bit 6 = g middle); 0 for a column outside 1 to 18.
int keypad_glyph_segments(int column);

// Where segment `bit` lies inside a cell.
QRect keypad_segment_rect(int bit);

// The strip itself; platform/resource_pictures keeps it under picture_keypad_glyph_strip.
QPixmap draw_keypad_glyph_strip();

}  // namespace ondrakite

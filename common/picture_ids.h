#pragma once
// The main program's pictures, known by their resource ids. The cores pass these ids
// through the seam; platform/resource_pictures draws them.

namespace ondrakite {

// 32 x 32: lamps of the panel buttons and lamps, power lever and switches.
inline constexpr int picture_green_lamp = 2000;
inline constexpr int picture_red_lamp = 2010;
inline constexpr int picture_yellow_lamp = 2020;
inline constexpr int picture_lever_down = 2030;
inline constexpr int picture_lever_up = 2040;
inline constexpr int picture_switch_down = 2050;  // red ring: the switch is 0
inline constexpr int picture_switch_up = 2060;    // green ring: the switch is 1

// 48 x 91 segment images: picture_segments_none + v lights the segments whose bits are set
// in v (bit 0 = a top, b upper right, c lower right, d bottom, e lower left, f upper left,
// bit 6 = g middle).
inline constexpr int picture_segments_none = 8000;
inline constexpr int picture_segments_all = 8127;

// 48 x 91 hexadecimal digits: 100 is "0", 102 to 116 are "1" to "F" (there is no 101), and
// 117 is the blank digit.
inline constexpr int picture_digit_zero = 100;
inline constexpr int picture_digit_blank = 117;

// 288 x 23: the keypad's glyph strip (platform/keypad_glyph_strip.h).
inline constexpr int picture_keypad_glyph_strip = 8500;

}  // namespace ondrakite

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

// 144 x 100 frames of the paper tape machine: 300 and 310 reading out, 400 the punch and
// 410 the reader waiting, 420-470 the tape running in, 480-510 punching, 520-540 the tape
// running out.
inline constexpr int paper_tape_frames[] = {300, 310, 400, 410, 420, 430, 440, 450, 460,
                                            470, 480, 490, 500, 510, 520, 530, 540};

// 288 x 23: the keypad's glyph strip (platform/keypad_glyph_strip.h).
inline constexpr int picture_keypad_glyph_strip = 8500;

}  // namespace ondrakite

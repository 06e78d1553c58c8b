#pragma once
// What the 8-LED display and the three 7-segment displays show for a port value. The
// image ids are those of the program's pictures (segment patterns 8000-8127, digits
// 100 and 102-117).
#include <array>
#include <cstdint>

#include "common/picture_ids.h"

namespace ondrakite {


// Lamps of the 8-LED display, element n for bit n; bits above 7 are not shown.
std::array<bool, 8> led_lamps_lit(int32_t value);

// The unencoded display lights the segments of bits 0-6 (a-g); bit 7 is ignored.
int32_t unencoded_segment_image(int32_t value);

// The image of a hexadecimal digit 0-15: 0 is image 100, k from 1 to 15 is 101 + k.
int32_t hex_digit_image(int32_t digit);

// The decoded display shows the low four bits as a hexadecimal digit.
int32_t decoded_digit_image(int32_t value);

// The dual display: the high and the low digit of a byte, left first; both blank for a
// value outside 0-255.
std::array<int32_t, 2> dual_digit_images(int32_t value);

}  // namespace ondrakite

#include "devices/core/segment_display.h"

namespace ondrakite {

std::array<bool, 8> led_lamps_lit(int32_t value) {
    std::array<bool, 8> lit{};
    for (int bit = 0; bit < 8; ++bit) lit[static_cast<std::size_t>(bit)] = (value >> bit) & 1;
    return lit;
}

int32_t unencoded_segment_image(int32_t value) { return picture_segments_none + (value & 127); }

int32_t hex_digit_image(int32_t digit) {
    digit &= 15;
    return digit == 0 ? picture_digit_zero : picture_digit_zero + 1 + digit;
}

int32_t decoded_digit_image(int32_t value) { return hex_digit_image(value & 15); }

std::array<int32_t, 2> dual_digit_images(int32_t value) {
    // Negative values cannot be split into two digits either; they blank like the large ones.
    if (value < 0 || value >= 256) return {picture_digit_blank, picture_digit_blank};
    return {hex_digit_image(value / 16), hex_digit_image(value & 15)};
}

}  // namespace ondrakite

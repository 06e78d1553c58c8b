#pragma once
// Twips and Windows colour numbers.
#include <QColor>
#include <cstdint>

namespace ondrakite {

inline constexpr int twips_per_pixel = 15;

// Rounded to the nearest pixel.
int twips_to_pixels(int twips);
int pixels_to_twips(int pixels);

// A colour number holds red in the low byte, then green, then blue (0xFF0000 is blue).
QColor color_from_number(std::uint32_t number);
std::uint32_t color_to_number(const QColor& color);

}  // namespace ondrakite

/*
 * Converts lengths and colours by plain arithmetic, without any state.
 */
#include "platform/units.h"

#include <cmath>

namespace ondrakite {

int twips_to_pixels(int twips) {
    // Halves would go away from zero, and negative values mirror positive ones: 8 gives 1 and -8
    // gives -1, where integer division would give 0 for both.
    return static_cast<int>(std::lround(static_cast<double>(twips) / twips_per_pixel));
}

int pixels_to_twips(int pixels) { return pixels * twips_per_pixel; }

QColor color_from_number(std::uint32_t number) {
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

std::uint32_t color_to_number(const QColor& color) {
    // Alpha has no place in the number and is dropped.
    const QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | (static_cast<std::uint32_t>(rgb.green()) << 8) |
           (static_cast<std::uint32_t>(rgb.blue()) << 16);
}

}  // namespace ondrakite

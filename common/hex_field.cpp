/*
 * Reads typed hexadecimal text; the address reader only counts digits and leaves the value to the
 * plain reader.
 */
#include "common/hex_field.h"

namespace ondrakite {

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

uint32_t read_hex_field(std::string_view text) {
    uint64_t value = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        int digit = hex_digit_value(c);
        if (digit < 0) break;
        value = value * 16 + static_cast<uint64_t>(digit);
        // Leaving at once keeps the 64-bit value from wrapping, however long the text is.
        if (value > UINT32_MAX) return UINT32_MAX;
    }
    return static_cast<uint32_t>(value);
}

std::optional<uint32_t> read_hex_address_field(std::string_view text) {
    int digits = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        if (hex_digit_value(c) < 0) break;
        // Leading zeros count too: "000001000" has nine digits and is refused, though its value
        // would fit.
        if (++digits > 8) return std::nullopt;
    }
    return read_hex_field(text);
}

}  // namespace ondrakite

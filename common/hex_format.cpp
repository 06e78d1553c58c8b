/*
 * Formats numbers as zero-padded hexadecimal with a "$", passing fresh digits to a padding helper
 * that may edit its argument.
 */
#include "common/hex_format.h"

#include <cstdio>

namespace ondrakite {

std::string hex_text(int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<uint32_t>(value));
    return buffer;
}

namespace {

std::string pad_to(std::string& text, std::size_t width) {
    if (text.find('$') != std::string::npos) text = text.substr(text.size() - 1);
    // Too wide a number keeps its digits but gets no "$": hex2(0x1FF) gives "1FF".
    if (text.empty() || text.size() > width) return text;
    // The extra place is for the "$": "A" at width 2 gets "00", which becomes "$0" and then "$0A".
    std::string padded(width + 1 - text.size(), '0');
    padded[0] = '$';
    return padded.append(text);
}

}  // namespace

std::string format_hex2(std::string& text) { return pad_to(text, 2); }
std::string format_hex4(std::string& text) { return pad_to(text, 4); }

std::string hex2(int32_t value) {
    std::string text = hex_text(value);
    return format_hex2(text);
}

std::string hex4(int32_t value) {
    std::string text = hex_text(value);
    return format_hex4(text);
}

}  // namespace ondrakite

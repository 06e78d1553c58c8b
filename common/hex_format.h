#pragma once
#include <cstdint>
#include <string>

namespace ondrakite {

// Upper-case hexadecimal digits of a value with no prefix; a negative value gives its
// eight-digit two's complement (the standard formatting the hex helpers expect).
std::string hex_text(int32_t value);

// "$" and two digits for a one- or two-digit text; any other length comes back unchanged.
// A text holding "$" is first cut to its last character, and the caller's text with it.
std::string format_hex2(std::string& text);

// The same for four digits.
std::string format_hex4(std::string& text);

// Shorthands for the common call: format a number's hexadecimal text.
std::string hex2(int32_t value);
std::string hex4(int32_t value);

}  // namespace ondrakite

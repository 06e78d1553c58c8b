#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace ondrakite {

// The value of one hexadecimal digit (either case), -1 for any other character.
int hex_digit_value(char c);

// A hexadecimal address typed into a dialog: its leading hexadecimal digits (either case),
// blanks anywhere ignored, read without sign extension ("FFFF" is 65535). Reading stops at
// the first other character; a text with no leading digit reads as 0. A value too wide for
// 32 bits reads as 0xFFFFFFFF, so range checks still reject it.
uint32_t read_hex_field(std::string_view text);

// The same for the address fields of the memory tools, which take at most eight digits:
// std::nullopt for a text whose leading digits are more.
std::optional<uint32_t> read_hex_address_field(std::string_view text);

}  // namespace ondrakite

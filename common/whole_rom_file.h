#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "common/image_lines.h"

namespace ondrakite {

// A whole-ROM image (".epr"), which the older EPROM swap copies straight into memory:
// header (not checked), "START OF DATA", one value for each address $0000-$3FFE,
// "END OF DATA" (not read).
inline constexpr int32_t whole_rom_first_address = 0;
inline constexpr int32_t whole_rom_last_address = 0x3FFE;
inline constexpr int32_t whole_rom_value_count = whole_rom_last_address - whole_rom_first_address + 1;

// Reads and checks every value before it answers; only a loaded file changes values, so a
// short or damaged one leaves nothing half read.
ImageFileStatus read_whole_rom(std::istream& in, std::vector<int32_t>& values);
ImageFileStatus read_whole_rom_file(const std::string& path, std::vector<int32_t>& values);

}  // namespace ondrakite

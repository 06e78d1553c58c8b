#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "common/image_lines.h"

namespace ondrakite {

inline constexpr const char* eprom_file_header = "ONDRAKITE EPROM FILE Version 1.0.0.0";
// The stretch of ROM that a system EPROM holds.
inline constexpr int32_t eprom_start_address = 0x1000;
inline constexpr int32_t eprom_end_address = 0x3FFF;

// A system EPROM image: header, start, end, "START OF DATA", one value per address,
// "END OF DATA" (no tag or comment lines).
struct EpromFile {
    std::string header;
    int32_t start_address = 0;
    int32_t end_address = -1;  // inclusive
    std::vector<int32_t> values;  // one per address from start_address to end_address

    bool operator==(const EpromFile&) const = default;
};

// The file's text, byte for byte; std::nullopt when the header holds a CR or LF, which
// would move "START OF DATA" off line 4. Throws std::invalid_argument when values does not
// hold one value per address.
std::optional<std::string> format_eprom_file(const EpromFile& eprom);
// False, and the file as it was, when format_eprom_file refuses or the file cannot be written.
bool write_eprom_file(const std::string& path, const EpromFile& eprom);

// Reads the whole file; the header is kept but never checked, line 4 must hold
// "START OF DATA". Only a loaded file changes eprom. The file decides its own stretch.
ImageFileStatus read_eprom(std::istream& in, EpromFile& eprom);
ImageFileStatus read_eprom_file(const std::string& path, EpromFile& eprom);

}  // namespace ondrakite

#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "common/image_lines.h"

namespace ondrakite {

inline constexpr const char* ram_file_header = "ONDRAKITE RAM FILE Version 1.0.0.0";
inline constexpr const char* paper_tape_file_header = "ONDRAKITE PAPER TAPE FILE Version 1.0.0.0";
inline constexpr const char* ram_file_tag = "ondrakite";

// A stretch of memory as RAM module files, ROM module files and paper tapes store it:
// header, start, end, tag, comment, "START OF DATA", one value per address, "END OF DATA".
struct MemoryImageFile {
    std::string header;
    int32_t start_address = 0;
    int32_t end_address = -1;  // inclusive
    std::string tag;
    std::string comment;
    std::vector<int32_t> values;  // one per address from start_address to end_address

    bool operator==(const MemoryImageFile&) const = default;
};

// The file's text, byte for byte; std::nullopt when the header, tag or comment holds a CR
// or LF, which no text line may (a comment "c", CR LF, "START OF DATA" would shift every
// value). Throws std::invalid_argument when values does not hold one value per address.
std::optional<std::string> format_memory_image(const MemoryImageFile& image);
// Writes the file, replacing one of that name; false, and the file as it was, when
// format_memory_image refuses the image or the file cannot be written.
bool write_memory_image_file(const std::string& path, const MemoryImageFile& image);

// Reads a whole image. The header, tag and comment are kept but never checked; line 6 must
// hold "START OF DATA". Only a loaded file changes image, so a damaged one leaves nothing
// half read for the caller to store.
ImageFileStatus read_memory_image(std::istream& in, MemoryImageFile& image,
                                  ImageValueRange range = ImageValueRange::through_end);
ImageFileStatus read_memory_image_file(const std::string& path, MemoryImageFile& image,
                                       ImageValueRange range = ImageValueRange::through_end);

// Reads only lines 1-5 (header, start, end, tag, comment), as the module lists do; values
// stays empty. Damaged when a line is missing or a number does not fit.
ImageFileStatus read_memory_image_heading_file(const std::string& path, MemoryImageFile& image);

}  // namespace ondrakite

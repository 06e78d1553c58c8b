/*
 * Reads a whole-ROM image from a stream, or from a path that open_regular_file accepts. Both ways
 * share one line reader, which takes the two leading lines before the values.
 */
#include "common/whole_rom_file.h"

#include <fstream>

#include "common/file_paths.h"

namespace ondrakite {

ImageFileStatus read_whole_rom(std::istream& in, std::vector<int32_t>& values) {
    ImageLineReader lines(in);
    std::string line;
    if (!lines.next(line) || !lines.next(line))
        return lines.failed() ? ImageFileStatus::unreadable : ImageFileStatus::damaged;
    if (!holds_start_of_data(line)) return ImageFileStatus::damaged;
    std::vector<int32_t> read;
    const ImageFileStatus status = read_image_values(lines, whole_rom_first_address, whole_rom_last_address,
                                                     ImageValueRange::through_end, read);
    if (status == ImageFileStatus::loaded) values = std::move(read);
    return status;
}

ImageFileStatus read_whole_rom_file(const std::string& path, std::vector<int32_t>& values) {
    std::ifstream file;
    if (!open_regular_file(path, file)) return ImageFileStatus::unreadable;
    return read_whole_rom(file, values);
}

}  // namespace ondrakite

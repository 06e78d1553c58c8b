/*
 * Turns an EPROM image into text and back, leaning on the shared line helpers for everything below
 * the layout. Writing formats the whole text in memory first, so a refused image never opens the
 * target file. Reading takes the lines strictly in order from one ImageLineReader, since each call
 * consumes the next line, and fills a local image that replaces the caller's at the end.
 */
#include "common/eprom_file.h"

#include <fstream>

#include "common/file_paths.h"
#include "common/text_numbers.h"

namespace ondrakite {

std::optional<std::string> format_eprom_file(const EpromFile& eprom) {
    check_image_value_count(eprom.start_address, eprom.end_address, eprom.values);
    if (!fits_one_line(eprom.header)) return std::nullopt;
    std::string text;
    text.reserve(64 + eprom.header.size() + eprom.values.size() * 6);
    append_image_line(text, eprom.header);
    append_image_line(text, printed_number(eprom.start_address));
    append_image_line(text, printed_number(eprom.end_address));
    append_image_line(text, start_of_data_line);
    append_image_values(text, eprom.values);
    return text;
}

bool write_eprom_file(const std::string& path, const EpromFile& eprom) {
    const std::optional<std::string> text = format_eprom_file(eprom);
    return text && write_image_text(path, *text);
}

ImageFileStatus read_eprom(std::istream& in, EpromFile& eprom) {
    ImageLineReader lines(in);
    EpromFile read;
    std::string line;
    // Running out of lines counts as damaged; unreadable is kept for a stream that reports a read
    // error.
    if (!lines.next(read.header) || !read_start_and_end(lines, read.start_address, read.end_address) ||
        !lines.next(line))
        return lines.failed() ? ImageFileStatus::unreadable : ImageFileStatus::damaged;
    if (!holds_start_of_data(line)) return ImageFileStatus::damaged;

    // The end address is included: 0x1000 to 0x3FFF takes 12288 value lines.
    const ImageFileStatus status = read_image_values(lines, read.start_address, read.end_address,
                                                     ImageValueRange::through_end, read.values);
    if (status == ImageFileStatus::loaded) eprom = std::move(read);
    return status;
}

ImageFileStatus read_eprom_file(const std::string& path, EpromFile& eprom) {
    std::ifstream file;
    if (!open_regular_file(path, file)) return ImageFileStatus::unreadable;
    return read_eprom(file, eprom);
}

}  // namespace ondrakite

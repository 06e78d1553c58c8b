/*
 * Reads and writes memory images, whose heading carries a tag and a comment line between the end
 * address and the start-of-data line. The full reader and the heading-only reader share
 * read_heading, so both see the same line order. Each fills a local image and moves it to the
 * caller only on success, leaving the caller's image alone on failure.
 */
#include "common/memory_image_file.h"

#include <fstream>

#include "common/file_paths.h"
#include "common/text_numbers.h"

namespace ondrakite {

namespace {

bool read_heading(ImageLineReader& lines, MemoryImageFile& heading) {
    // The && chain fixes the reading order and stops at the first line that is missing or holds a
    // bad number.
    return lines.next(heading.header) &&
           read_start_and_end(lines, heading.start_address, heading.end_address) &&
           lines.next(heading.tag) && lines.next(heading.comment);
}

ImageFileStatus read_heading_only(std::istream& in, MemoryImageFile& image) {
    ImageLineReader lines(in);
    MemoryImageFile heading;
    if (!read_heading(lines, heading))
        return lines.failed() ? ImageFileStatus::unreadable : ImageFileStatus::damaged;
    // Replaces the whole image, so values the caller held before are gone and the list is empty.
    // The address range and the start-of-data line are not checked on this path.
    image = std::move(heading);
    return ImageFileStatus::loaded;
}

}  // namespace

std::optional<std::string> format_memory_image(const MemoryImageFile& image) {
    // A wrong number of values throws, even when a text field would also be refused; the
    // line-break check comes second and returns nullopt.
    check_image_value_count(image.start_address, image.end_address, image.values);
    if (!fits_one_line(image.header) || !fits_one_line(image.tag) || !fits_one_line(image.comment))
        return std::nullopt;
    std::string text;
    text.reserve(32 + image.header.size() + image.tag.size() + image.comment.size() +
                 image.values.size() * 6);
    append_image_line(text, image.header);
    append_image_line(text, printed_number(image.start_address));
    append_image_line(text, printed_number(image.end_address));
    append_image_line(text, image.tag);
    append_image_line(text, image.comment);
    append_image_line(text, start_of_data_line);
    append_image_values(text, image.values);
    return text;
}

bool write_memory_image_file(const std::string& path, const MemoryImageFile& image) {
    const std::optional<std::string> text = format_memory_image(image);
    return text && write_image_text(path, *text);
}

ImageFileStatus read_memory_image(std::istream& in, MemoryImageFile& image, ImageValueRange range) {
    ImageLineReader lines(in);
    MemoryImageFile read;
    std::string line;
    if (!read_heading(lines, read) || !lines.next(line))
        return lines.failed() ? ImageFileStatus::unreadable : ImageFileStatus::damaged;
    if (!holds_start_of_data(line)) return ImageFileStatus::damaged;

    // With before_end the list is one short of the stated range: addresses 0 to 3 give 3 values,
    // while format_memory_image expects 4 and would throw on that image.
    const ImageFileStatus status =
        read_image_values(lines, read.start_address, read.end_address, range, read.values);
    if (status == ImageFileStatus::loaded) image = std::move(read);
    return status;
}

ImageFileStatus read_memory_image_file(const std::string& path, MemoryImageFile& image,
                                       ImageValueRange range) {
    std::ifstream file;
    if (!open_regular_file(path, file)) return ImageFileStatus::unreadable;
    return read_memory_image(file, image, range);
}

ImageFileStatus read_memory_image_heading_file(const std::string& path, MemoryImageFile& image) {
    std::ifstream file;
    if (!open_regular_file(path, file)) return ImageFileStatus::unreadable;
    return read_heading_only(file, image);
}

}  // namespace ondrakite

/*
 * Holds the line-level steps that the image formats are built from: taking lines off a stream,
 * checking and reading numbers, and building the CR LF text that is written back. Readers share
 * one ImageLineReader, whose stream position is the only state, so the calls must follow the order
 * of the lines in the file. Values are parsed only after the address range has been checked.
 */
#include "common/image_lines.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "common/text_numbers.h"

namespace ondrakite {

bool ImageLineReader::next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    // Lines split at LF, so a CR LF file leaves one CR at the end; a last line with no line break
    // is still returned.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool read_start_and_end(ImageLineReader& lines, int32_t& start, int32_t& end) {
    std::string line;
    if (!lines.next(line)) return false;
    const auto start_number = leading_number(line);
    if (!lines.next(line)) return false;
    const auto end_number = leading_number(line);
    // Neither output is set unless both numbers parse.
    if (!start_number || !end_number) return false;
    start = *start_number;
    end = *end_number;
    return true;
}

bool holds_start_of_data(std::string_view line) {
    return line.find(start_of_data_line) != std::string_view::npos;
}

ImageFileStatus read_image_values(ImageLineReader& lines, int32_t start, int32_t end, ImageValueRange range,
                                  std::vector<int32_t>& values) {
    values.clear();
    const auto in_table = [](int32_t address) {
        return address >= image_lowest_address && address <= image_highest_address;
    };
    // Both ends must lie in 0 to 65536, which keeps the subtraction below from overflowing and
    // limits the reserve to 65537 values, whatever numbers a file claims.
    if (!in_table(start) || !in_table(end)) return ImageFileStatus::damaged;
    // For 0x1000 to 0x3FFF this gives 12288 values through the end, 12287 before it. A reversed
    // range gives 0 and still returns loaded.
    const int32_t count = std::max(0, end - start + (range == ImageValueRange::through_end ? 1 : 0));

    std::vector<int32_t> read;
    read.reserve(static_cast<std::size_t>(count));
    std::string line;
    for (int32_t i = 0; i < count; ++i) {
        if (!lines.next(line))
            return lines.failed() ? ImageFileStatus::unreadable : ImageFileStatus::damaged;
        // "END OF DATA" where a value belongs means the file is short, not a value of 0.
        if (line.find(end_of_data_line) != std::string::npos) return ImageFileStatus::damaged;
        const auto value = leading_number(line);
        if (!value) return ImageFileStatus::damaged;
        read.push_back(*value);
    }
    values = std::move(read);
    return ImageFileStatus::loaded;
}

void append_image_line(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

bool fits_one_line(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

std::string line_breaks_as_blanks(std::string_view text) {
    std::string one_line;
    one_line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skipping this CR lets the LF after it supply the one blank: "A\r\nB" becomes "A B".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one break
        one_line += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return one_line;
}

void append_image_values(std::string& out, const std::vector<int32_t>& values) {
    for (int32_t value : values) append_image_line(out, value_line(value));
    append_image_line(out, end_of_data_line);
}

void check_image_value_count(int32_t start, int32_t end, const std::vector<int32_t>& values) {
    // Widened to 64 bits because start and end are not range-checked here, and their difference
    // may not fit 32 bits.
    const int64_t expected = std::max<int64_t>(0, int64_t{end} - start + 1);
    if (static_cast<int64_t>(values.size()) != expected)
        throw std::invalid_argument("memory image: one value per address from start to end");
}

bool write_image_text(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes buffered text, so it must come before the failure check to catch a late
    // write error.
    file.close();
    return !file.fail();
}

}  // namespace ondrakite

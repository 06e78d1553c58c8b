#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace ondrakite {

// The pieces that the memory image and EPROM layouts share: CR LF lines, printed start and
// end numbers, the "START OF DATA" check and the value lines.

enum class ImageFileStatus {
    loaded,      // every line that the layout needs was read and checked
    unreadable,  // the file could not be opened or read
    damaged,     // the file opened but does not hold a complete, valid image
};

inline constexpr const char* start_of_data_line = "START OF DATA";
inline constexpr const char* end_of_data_line = "END OF DATA";

// Lowest and highest address a file may name: the whole cell table.
inline constexpr int32_t image_lowest_address = 0;
inline constexpr int32_t image_highest_address = 0x10000;

// Reads one whole line at a time, with its CR LF (or a bare LF) taken off.
class ImageLineReader {
public:
    explicit ImageLineReader(std::istream& in) : in_(in) {}
    // False when the file has ended (or cannot be read) before the line.
    bool next(std::string& line);
    bool failed() const { return in_.bad(); }

private:
    std::istream& in_;
};

// Reads the start and end lines. False when a line is missing or its number is damaged.
bool read_start_and_end(ImageLineReader& lines, int32_t& start, int32_t& end);

// True when the line holds "START OF DATA" anywhere, in exactly that case.
bool holds_start_of_data(std::string_view line);

// Which value lines a reader takes: every address through end, or (the EPROM burner's way)
// the addresses before end only.
enum class ImageValueRange { through_end, before_end };

// Checks the range before anything is read, then reads the value lines into values. Start
// and end must lie inside the cell table; end < start reads no line and loads nothing. Every
// value line must be present ("END OF DATA" in its place is a missing line) and its number
// fit 32 bits: memory holds what programs compute (unset RAM shifted is 512), and a file
// saved from it must load again. Unless the whole range was read, values is left empty.
ImageFileStatus read_image_values(ImageLineReader& lines, int32_t start, int32_t end, ImageValueRange range,
                                  std::vector<int32_t>& values);

// Appends the line and its CR LF.
void append_image_line(std::string& out, std::string_view line);

// False when the text holds a CR or LF: written as a text line, it would become lines of
// its own and move every line after it.
bool fits_one_line(std::string_view text);

// The text with each line break (CR LF, a lone CR, a lone LF) as one blank: a name or
// comment that a file keeps on one line.
std::string line_breaks_as_blanks(std::string_view text);

// Appends the value lines and "END OF DATA".
void append_image_values(std::string& out, const std::vector<int32_t>& values);

// Throws std::invalid_argument unless values has exactly one entry for each address from
// start to end (none when end < start).
void check_image_value_count(int32_t start, int32_t end, const std::vector<int32_t>& values);

// Writes text to the file in one go, replacing any file of that name; false on failure.
bool write_image_text(const std::string& path, const std::string& text);

}  // namespace ondrakite

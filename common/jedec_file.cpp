#include "common/jedec_file.h"

#include "common/file_paths.h"
#include "common/hex_format.h"
#include "common/text_numbers.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <string>

namespace ondrakite {

void fill_inverse_images(GlyphTable& table) {
    for (int code = 0; code < glyph_count / 2; ++code)
        for (int r = 0; r < glyph_row_count; ++r)
            table[code + glyph_count / 2][r] = full_glyph_row & ~table[code][r];
}

int32_t jedec_row_value(std::string_view line) {
    // A line is read as one field: a comma would end it. A number too big for 32 bits
    // reads as 0, as a line without one does.
    return leading_number(line.substr(0, line.find(','))).value_or(0);
}

namespace {

// One line without its CR LF (or LF) end; false past the end of the file.
bool next_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        line.clear();
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

enum class BlockRows { complete, cut_short };

// Reads the blocks after the header by position: a label, then 15 rows. Missing rows read
// as 0; the answer says whether every row was there.
BlockRows read_glyph_blocks(std::istream& in, GlyphTable& table) {
    bool complete = true;
    std::string line;
    for (auto& glyph : table) {
        next_line(in, line);  // the label: blocks are taken by position alone
        for (auto& row : glyph) {
            if (!next_line(in, line) || line.find("END OF DATA") != std::string::npos) complete = false;
            row = jedec_row_value(line);
        }
    }
    return complete ? BlockRows::complete : BlockRows::cut_short;
}

bool holds_header(std::istream& in) {
    std::string line;
    next_line(in, line);
    return line.find(jedec_header) != std::string::npos;
}

}  // namespace

bool read_jedec(std::istream& in, GlyphTable& table) {
    if (!holds_header(in)) return false;
    read_glyph_blocks(in, table);
    return true;
}

bool read_jedec_file(const std::string& path, GlyphTable& table) {
    std::ifstream in;
    return open_regular_file(path, in) && read_jedec(in, table);
}

GlyphFileStatus load_glyph_file(std::istream& in, GlyphTable& table) {
    if (!holds_header(in)) return in.bad() ? GlyphFileStatus::unreadable : GlyphFileStatus::not_a_glyph_file;
    GlyphTable read{};
    if (read_glyph_blocks(in, read) == BlockRows::cut_short)
        return in.bad() ? GlyphFileStatus::unreadable : GlyphFileStatus::cut_short;
    table = read;
    return GlyphFileStatus::loaded;
}

GlyphFileStatus load_glyph_file(const std::string& path, GlyphTable& table) {
    std::ifstream in;
    if (!open_regular_file(path, in)) return GlyphFileStatus::unreadable;
    return load_glyph_file(in, table);
}

void write_jedec(std::ostream& out, const GlyphTable& table) {
    out << jedec_header << "\r\n";
    for (int g = 0; g < glyph_count; ++g) {
        out << "Character Code " << hex_text(g) << "\r\n";
        for (const int32_t row : table[g]) {
            if (row >= 0) out << ' ';
            out << row << " \r\n";
        }
    }
    out << "END OF DATA\r\n";
}

bool write_jedec_file(const std::string& path, const GlyphTable& table) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    write_jedec(out, table);
    out.close();
    return static_cast<bool>(out);
}

}  // namespace ondrakite

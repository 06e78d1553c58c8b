#include "common/jedec_file.h"

#include "common/hex_format.h"
#include "common/text_numbers.h"

#include <fstream>
#include <istream>
#include <ostream>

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

// One line without its CR LF (or LF) end; an empty text past the end of the file.
std::string next_line(std::istream& in) {
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

bool read_jedec(std::istream& in, GlyphTable& table) {
    if (next_line(in).find(jedec_header) == std::string::npos) return false;
    for (auto& glyph : table) {
        next_line(in);  // the label: blocks are taken by position alone
        for (auto& row : glyph) row = jedec_row_value(next_line(in));
    }
    return true;
}

bool read_jedec_file(const std::string& path, GlyphTable& table) {
    std::ifstream in(path, std::ios::binary);
    return in && read_jedec(in, table);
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

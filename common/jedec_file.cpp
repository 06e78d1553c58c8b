#include "common/jedec_file.h"

#include "common/hex_format.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>

namespace ondrakite {

void fill_inverse_images(GlyphTable& table) {
    for (int code = 0; code < glyph_count / 2; ++code)
        for (int r = 0; r < glyph_row_count; ++r)
            table[code + glyph_count / 2][r] = full_glyph_row & ~table[code][r];
}

int32_t jedec_row_value(std::string_view line) {
    line = line.substr(0, line.find(','));
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
    bool any_digit = false;
    bool seen_point = false;
    for (; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch >= '0' && ch <= '9') {
            any_digit = true;
        } else if (ch == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    if (!any_digit) return 0;
    // from_chars, not stod: the reading must not follow the user's locale.
    std::string_view number = line.substr(start, i - start);
    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-') number.remove_prefix(1);
    double magnitude = 0;
    std::from_chars(number.data(), number.data() + number.size(), magnitude);
    const double value = std::nearbyint(negative ? -magnitude : magnitude);
    if (value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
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

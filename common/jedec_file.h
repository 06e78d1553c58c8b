#pragma once
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ondrakite {

// The character generator's glyphs: 256 codes of 10 x 15 pixels, then their inverse images.
// A row value holds the pixel of column c (1..10) in bit c - 1; row 1 is the top row.
constexpr int glyph_count = 512;
constexpr int glyph_row_count = 15;
constexpr int glyph_column_count = 10;
constexpr int32_t full_glyph_row = 1023;

using GlyphRows = std::array<int32_t, glyph_row_count>;
using GlyphTable = std::array<GlyphRows, glyph_count>;

// The header line a glyph file must carry somewhere in its first line.
inline constexpr std::string_view jedec_header = "ONDRAKITE JEDEC FILE Version 1.0.0.0";

// Glyph 256 + k := the 10-bit complement of glyph k, for every code k.
void fill_inverse_images(GlyphTable& table);

// The number a value line stands for: its leading decimal number (blanks skipped, optional
// sign and decimal point), rounded half to even; 0 when the line holds none. A comma ends
// the field. A value beyond 32 bits reads as 0.
int32_t jedec_row_value(std::string_view line);

// Reads a glyph file into the table. Without the header in the first line nothing is read,
// the table keeps what it held and the answer is false. A file that ends early reads its
// missing lines as empty ones (0).
bool read_jedec(std::istream& in, GlyphTable& table);
bool read_jedec_file(const std::string& path, GlyphTable& table);

enum class GlyphFileStatus {
    loaded,            // the header and all 512 glyphs' rows were read
    unreadable,        // no regular file that can be opened
    not_a_glyph_file,  // the first line lacks the header
    cut_short,         // the file ends (or says "END OF DATA") before the last glyph's last row
};

// The strict reading, for a reader that must not take blank glyphs for missing ones: only a
// loaded file changes the table.
GlyphFileStatus load_glyph_file(std::istream& in, GlyphTable& table);
GlyphFileStatus load_glyph_file(const std::string& path, GlyphTable& table);

// Writes all 512 glyphs in index order, CR LF lines, each value with a sign place and a
// trailing blank. False when the file cannot be written.
void write_jedec(std::ostream& out, const GlyphTable& table);
bool write_jedec_file(const std::string& path, const GlyphTable& table);

}  // namespace ondrakite

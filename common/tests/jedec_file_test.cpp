/*
 * Checks the glyph file format: its written layout, how a row's text becomes a number, and the two
 * ways of reading it back. read_jedec is lenient and takes missing rows as zero, while
 * load_glyph_file refuses a file that ends early and leaves the table alone. Most inputs start as
 * the text of a uniform table from table_of, passed through written() and then cut or altered.
 * Tables to be read into hold a different value beforehand, so untouched rows can be told from
 * loaded ones.
 */
#include "common/jedec_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/testing/special_files.h"

using namespace ondrakite;

namespace {

GlyphTable table_of(int32_t codes, int32_t inverses) {
    GlyphTable table;
    // Glyphs 0-255 get the first value and 256-511, the inverse images, the second.
    for (int g = 0; g < glyph_count; ++g) table[g].fill(g < 256 ? codes : inverses);
    return table;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // ASSERT_EQ cannot stand here: on failure it returns without a value, and this function has
    // one to return.
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

std::string written(const GlyphTable& table) {
    std::ostringstream out;
    write_jedec(out, table);
    return out.str();
}

}  // namespace

TEST(JedecFile, WrittenLayoutHasHeaderLabelsSignPlaceAndEndLine) {
    const auto lines = lines_of(written(table_of(0, full_glyph_row)));
    ASSERT_EQ(lines.size(), 8194u);
    EXPECT_EQ(lines[0], "ONDRAKITE JEDEC FILE Version 1.0.0.0");
    EXPECT_EQ(lines[1], "Character Code 0");
    EXPECT_EQ(lines[1 + 16 * 0xFF], "Character Code FF");
    EXPECT_EQ(lines[1 + 16 * 0x100], "Character Code 100");
    EXPECT_EQ(lines[1 + 16 * 0x1FF], "Character Code 1FF");
    for (int g = 0; g < glyph_count; ++g)
        for (int r = 1; r <= 15; ++r)
            ASSERT_EQ(lines[1 + 16 * g + r], g < 256 ? " 0 " : " 1023 ") << g << " row " << r;
    EXPECT_EQ(lines.back(), "END OF DATA");
}

TEST(JedecFile, NegativeValueTakesTheSignPlace) {
    GlyphTable table = table_of(0, 0);
    table[0][0] = -5;
    EXPECT_EQ(lines_of(written(table))[2], "-5 ");
}

TEST(JedecFile, RoundTripKeepsEveryRowOfEveryGlyph) {
    GlyphTable table;
    // Neighbouring rows differ by 7 and neighbouring glyphs by 31 (modulo 1024), so a row read
    // into the wrong place shows up.
    for (int g = 0; g < glyph_count; ++g)
        for (int r = 0; r < glyph_row_count; ++r) table[g][r] = (g * 31 + r * 7) % 1024;
    table[3][4] = 5000;  // bits above the tenth are carried along
    const auto path = std::filesystem::path(testing::TempDir()) / "round_trip.jed";
    ASSERT_TRUE(write_jedec_file(path.string(), table));
    GlyphTable back = table_of(-1, -1);
    ASSERT_TRUE(read_jedec_file(path.string(), back));
    EXPECT_EQ(back, table);
}

TEST(JedecFile, RowValueIsTheLeadingNumberRoundedHalfToEven) {
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Reading stops at the
    // first character that cannot continue the number ("12,34" is 12), and text without a number,
    // or one too large for int32_t, gives 0.
    const struct { const char* line; int32_t value; } cases[] = {
        {" 1023 ", 1023}, {"5", 5}, {"letters", 0}, {"", 0}, {"2.5", 2}, {"3.5", 4},
        {" -7 ", -7}, {"+12", 12}, {"  42abc", 42}, {"12,34", 12}, {".5", 0}, {"1.6", 2},
        {"-", 0}, {"99999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(jedec_row_value(c.line), c.value) << '"' << c.line << '"';
}

TEST(JedecFile, HeaderMayStandInsideOtherText) {
    std::string text = written(table_of(9, 1014));
    text.insert(0, "my glyphs: ");
    std::istringstream in(text);
    GlyphTable table = table_of(0, 0);
    ASSERT_TRUE(read_jedec(in, table));
    EXPECT_EQ(table, table_of(9, 1014));
}

TEST(JedecFile, FirstLineWithoutTheHeaderLeavesTheTableAlone) {
    for (const char* first : {"ONDRAKITE JEDEC FILE Version 1.0.0.1", "", "ondrakite jedec file version 1.0.0.0"}) {
        std::string text = written(table_of(1, 2));
        text.replace(0, text.find("\r\n"), first);
        std::istringstream in(text);
        GlyphTable table = table_of(7, 7);
        EXPECT_FALSE(read_jedec(in, table)) << first;
        EXPECT_EQ(table, table_of(7, 7)) << first;
    }
}

TEST(JedecFile, LabelsAreSkippedByPositionAndLfLinesRead) {
    std::string text = std::string(jedec_header) + "\n";
    for (int g = 0; g < glyph_count; ++g) {
        text += "Character Code 41\n";  // names another code: ignored
        for (int r = 0; r < glyph_row_count; ++r) text += std::to_string(g % 3) + "\n";
    }
    std::istringstream in(text);
    GlyphTable table = table_of(-1, -1);
    ASSERT_TRUE(read_jedec(in, table));
    EXPECT_EQ(table[0][0], 0);
    // 65 % 3 is 2 and 511 % 3 is 1: the value follows the glyph's position, although each label
    // names code 41.
    EXPECT_EQ(table[0x41][14], 0x41 % 3);
    EXPECT_EQ(table[511][14], 511 % 3);
}

TEST(JedecFile, FileEndingEarlyReadsTheRestAsZero) {
    std::string text = written(table_of(3, 3));
    // Glyphs 0 and 1 stay whole; everything from glyph 2 on is missing and must replace the old 8
    // with 0.
    text.resize(text.find("Character Code 2\r\n"));
    std::istringstream in(text);
    GlyphTable table = table_of(8, 8);
    ASSERT_TRUE(read_jedec(in, table));
    EXPECT_EQ(table[1][14], 3);
    EXPECT_EQ(table[2][0], 0);
    EXPECT_EQ(table[511][14], 0);
}

TEST(JedecFile, StrictLoadRefusesACutShortFileAndChangesNothing) {
    const std::string whole = written(table_of(3, 3));
    // Taking 20 bytes off the end removes the end line (13 bytes), the last row (5) and the line
    // end of the row before it, so one row is missing. The misplaced end line goes in 18 bytes
    // after the start of glyph 2's label, which is that label with its CR LF. A missing end line
    // alone is no fault, since all rows are there.
    const struct { const char* why; std::string text; GlyphFileStatus status; } cases[] = {
        {"whole file", whole, GlyphFileStatus::loaded},
        {"without its end line", whole.substr(0, whole.find("END OF DATA")), GlyphFileStatus::loaded},
        {"ends in the last glyph", whole.substr(0, whole.size() - 20), GlyphFileStatus::cut_short},
        {"ends after glyph 1", whole.substr(0, whole.find("Character Code 2\r\n")), GlyphFileStatus::cut_short},
        {"end line where a row belongs",
         whole.substr(0, whole.find("Character Code 2\r\n") + 18) + "END OF DATA\r\n" +
             whole.substr(whole.find("Character Code 2\r\n") + 18),
         GlyphFileStatus::cut_short},
        {"header only", std::string(jedec_header) + "\r\n", GlyphFileStatus::cut_short},
        {"no header", "Character Code 0\r\n 1 \r\n", GlyphFileStatus::not_a_glyph_file},
        {"empty", "", GlyphFileStatus::not_a_glyph_file},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        GlyphTable table = table_of(8, 8);
        EXPECT_EQ(load_glyph_file(in, table), c.status) << c.why;
        EXPECT_EQ(table, c.status == GlyphFileStatus::loaded ? table_of(3, 3) : table_of(8, 8)) << c.why;
    }
}

TEST(JedecFile, AFifoIsNoGlyphFileAndIsNeverOpened) {
    const auto path = (std::filesystem::path(testing::TempDir()) / "pipe.jed").string();
    // One-digit rows keep this text at 48419 bytes, within the FIFO's 64 KB. A row value such as
    // 1023 would add 3 bytes to each of the 7680 rows and no longer fit.
    const testing_support::FilledFifo fifo(path, written(table_of(1, 1)));
    ASSERT_TRUE(fifo.ok());
    GlyphTable table = table_of(4, 4);
    EXPECT_FALSE(read_jedec_file(path, table));
    EXPECT_EQ(load_glyph_file(path, table), GlyphFileStatus::unreadable);
    EXPECT_EQ(table, table_of(4, 4));
}

TEST(JedecFile, MissingFileReadsNothing) {
    GlyphTable table = table_of(4, 4);
    EXPECT_FALSE(read_jedec_file("/nonexistent/folder/x.jed", table));
    EXPECT_EQ(table, table_of(4, 4));
    EXPECT_FALSE(write_jedec_file("/nonexistent/folder/x.jed", table));
}

TEST(JedecFile, InverseImagesAreTheTenBitComplement) {
    GlyphTable table = table_of(0, 0);
    // The complement is 1023 minus the row: 1 becomes 1022, $3F0 becomes $00F, and an empty row
    // becomes 1023.
    table[0x41][0] = 1;
    table[0x41][14] = 0x3F0;
    fill_inverse_images(table);
    EXPECT_EQ(table[256 + 0x41][0], 1022);
    EXPECT_EQ(table[256 + 0x41][14], 0x00F);
    EXPECT_EQ(table[256][7], 1023);
}

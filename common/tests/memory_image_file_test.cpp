/*
 * Checks the memory image format from both ends: the text the writer produces, and what the reader
 * accepts, refuses and leaves untouched. crlf() builds files line by line, read_text() passes them
 * to the stream reader, and ram_image() makes images whose end address fits their values. Tests
 * that go through the disk use a TempFolder and compare bytes. The reader tests rely on one rule:
 * the two addresses fix how many value lines are read, and the range argument decides whether the
 * end address itself counts.
 */
#include "common/memory_image_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "common/testing/special_files.h"
#include "common/testing/temp_folder.h"

using namespace ondrakite;
using testing_support::TempFolder;

namespace {

// The lines of a file joined with CR LF, each line ended.
std::string crlf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

ImageFileStatus read_text(const std::string& text, MemoryImageFile& image,
                          ImageValueRange range = ImageValueRange::through_end) {
    std::istringstream in(text);
    return read_memory_image(in, image, range);
}

// The end address follows from the number of values: three from $4000 end at 16384 + 3 - 1 =
// 16386. With no values it is one below the start. Braced members are evaluated from left to
// right, so size() is taken before the vector is moved from.
MemoryImageFile ram_image(int32_t start, std::vector<int32_t> values, std::string comment = " ") {
    return {ram_file_header, start, start + static_cast<int32_t>(values.size()) - 1, ram_file_tag,
            std::move(comment), std::move(values)};
}

}  // namespace

TEST(MemoryImageFile, ThreeValueRamFileIsNineLinesByteForByte) {
    const std::string expected =
        "ONDRAKITE RAM FILE Version 1.0.0.0\r\n 16384 \r\n 16386 \r\nondrakite\r\n \r\n"
        "START OF DATA\r\n 0\r\n 255\r\n 256\r\nEND OF DATA\r\n";
    EXPECT_EQ(format_memory_image(ram_image(0x4000, {0, 255, 256})), expected);
}

TEST(MemoryImageFile, RoundTripOfARamRangeReproducesTheFile) {
    // A stretch of RAM as memory holds it: bytes, unset RAM and an empty ROM marker.
    std::vector<int32_t> cells(0x200, 256);
    // Each third cell gets a byte value, for example i = 258 gives 2, and the rest stay 256. Index
    // 7 is not a multiple of 3, so the 257 set next replaces an unset cell.
    for (std::size_t i = 0; i < cells.size(); i += 3) cells[i] = static_cast<int32_t>(i % 256);
    cells[7] = 257;
    // Commas and quotes in the comment would reveal a reader that splits lines at commas or strips
    // quotes.
    const std::string written = format_memory_image(ram_image(0x4000, cells, "loop, \"fast\" version")).value();

    TempFolder folder;
    const std::string path = folder.write("module.ram", written);
    MemoryImageFile read;
    ASSERT_EQ(read_memory_image_file(path, read), ImageFileStatus::loaded);
    EXPECT_EQ(read.values, cells);
    EXPECT_EQ(read.comment, "loop, \"fast\" version");

    const std::string again = folder.file("again.ram");
    ASSERT_TRUE(write_memory_image_file(again, read));
    EXPECT_EQ(TempFolder::read(again), written);
}

TEST(MemoryImageFile, WriterReplacesAnExistingFile) {
    TempFolder folder;
    // The old file is far longer than the new one, so a writer that did not truncate it would
    // leave a tail of x.
    const std::string path = folder.write("old.ram", std::string(5000, 'x'));
    ASSERT_TRUE(write_memory_image_file(path, ram_image(0x4000, {1})));
    EXPECT_EQ(TempFolder::read(path), format_memory_image(ram_image(0x4000, {1})));
}

TEST(MemoryImageFile, WriterRefusesValuesThatDoNotMatchTheRange) {
    MemoryImageFile image = ram_image(0x4000, {1, 2});
    // $4000 to $4002 names three addresses for two values. That is a caller's mistake and throws,
    // whereas a folder that does not exist makes the file writer answer false.
    image.end_address = 0x4002;
    EXPECT_THROW(format_memory_image(image), std::invalid_argument);
    TempFolder folder;
    EXPECT_FALSE(write_memory_image_file(folder.file("missing/x.ram"), ram_image(0x4000, {1})));
}

// A header, tag or comment holding a line break would put lines of its own into the file
// (a comment "c", CR LF, "START OF DATA" shifts every value by one line): the writer refuses
// it and leaves the file as it was. Text on its one line reads back as it was written.
TEST(MemoryImageFile, ATextLineHoldingALineBreakIsRefusedAndTheFileKept) {
    const struct { const char* why; std::string text; bool refused; } texts[] = {
        {"CR LF and the check's words", "c\r\nSTART OF DATA", true},
        {"a lone LF", "two\nlines", true},
        {"a lone CR", "two\rlines", true},
        {"a CR at the end", "c\r", true},
        {"a LF alone", "\n", true},
        {"one line with the check's words", "c START OF DATA", false},
        {"blanks, commas and quotes", " a, \"b\" ", false},
        {"empty", "", false},
    };
    using Field = std::string MemoryImageFile::*;
    // Pointers to members let one loop put each text into each of the three text lines.
    const struct { const char* name; Field field; } fields[] = {
        {"header", &MemoryImageFile::header}, {"tag", &MemoryImageFile::tag}, {"comment", &MemoryImageFile::comment}};
    TempFolder folder;
    for (const auto& field : fields) {
        for (const auto& t : texts) {
            const std::string why = std::string(field.name) + ": " + t.why;
            MemoryImageFile image = ram_image(0x4000, {1, 2});
            image.*field.field = t.text;
            // Each round starts from the old file again, because an accepted text has overwritten
            // it.
            const std::string path = folder.write("module.ram", "old file");
            EXPECT_EQ(format_memory_image(image).has_value(), !t.refused) << why;
            EXPECT_EQ(write_memory_image_file(path, image), !t.refused) << why;
            if (t.refused) {
                EXPECT_EQ(TempFolder::read(path), "old file") << why;
                continue;
            }
            MemoryImageFile read;
            ASSERT_EQ(read_memory_image_file(path, read), ImageFileStatus::loaded) << why;
            // The comparison covers the whole struct, so it would also notice an address or value
            // moved by a text line.
            EXPECT_EQ(read, image) << why;
        }
    }
}

TEST(MemoryImageFile, ReaderKeepsEveryLineAndIgnoresTheHeader) {
    MemoryImageFile image;
    // The addresses stand here with and without surrounding blanks, and neither the header nor the
    // tag is one that the writer uses. Both forms must load, with the text lines kept exactly.
    ASSERT_EQ(read_text(crlf({"anything at all, even \"quoted\"", "16384", " 16385 ", "tag, with comma",
                              "a \"comment\"", "START OF DATA", "12", " 34 ", "END OF DATA"}),
                        image),
              ImageFileStatus::loaded);
    EXPECT_EQ(image.header, "anything at all, even \"quoted\"");
    EXPECT_EQ(image.start_address, 0x4000);
    EXPECT_EQ(image.end_address, 0x4001);
    EXPECT_EQ(image.tag, "tag, with comma");
    EXPECT_EQ(image.comment, "a \"comment\"");
    EXPECT_EQ(image.values, (std::vector<int32_t>{12, 34}));
}

TEST(MemoryImageFile, ReaderTakesLinesWithBareLineFeedsAndNoLastLineEnd) {
    MemoryImageFile image;
    // The last value ends with the file itself, and a line cut off in that way still counts as a
    // line.
    ASSERT_EQ(read_text("h\n 100 \n 101 \nt\nc\nSTART OF DATA\n 1\n 2", image), ImageFileStatus::loaded);
    EXPECT_EQ(image.values, (std::vector<int32_t>{1, 2}));
}

TEST(MemoryImageFile, ValueLinesAreTheirLeadingNumbers) {
    MemoryImageFile image;
    // Addresses 0 to 5 ask for six values. The empty line and "words" have no leading number and
    // give 0, 2.5 and 3.5 round to the even neighbours 2 and 4, and text after a number is
    // dropped.
    ASSERT_EQ(read_text(crlf({"h", " 0 ", " 5 ", "t", "c", "START OF DATA", "", "words", " 2.5", "3.5",
                              "257", "  256 and more"}),
                        image),
              ImageFileStatus::loaded);
    EXPECT_EQ(image.values, (std::vector<int32_t>{0, 0, 2, 4, 257, 256}));
}

TEST(MemoryImageFile, StartOfDataCheck) {
    // The check looks for the exact words anywhere in the line, so text around them is accepted,
    // but other case or a second blank inside is not.
    const struct { const char* line; ImageFileStatus status; } cases[] = {
        {"START OF DATA", ImageFileStatus::loaded},
        {"xx START OF DATA yy", ImageFileStatus::loaded},
        {"start of data", ImageFileStatus::damaged},
        {"START  OF DATA", ImageFileStatus::damaged},
        {"", ImageFileStatus::damaged},
    };
    for (const auto& c : cases) {
        MemoryImageFile image;
        EXPECT_EQ(read_text(crlf({"h", " 1 ", " 1 ", "t", "c", c.line, " 9", "END OF DATA"}), image), c.status)
            << c.line;
    }
}

TEST(MemoryImageFile, LinesBeyondTheAnnouncedCountAreNeverRead) {
    MemoryImageFile plain, padded;
    ASSERT_EQ(read_text(crlf({"h", " 10 ", " 11 ", "t", "c", "START OF DATA", " 1", " 2", "END OF DATA"}), plain),
              ImageFileStatus::loaded);
    // 11 - 10 + 1 = 2 values are due, so reading stops after " 2" and neither " 3" nor the junk
    // line can do harm.
    ASSERT_EQ(read_text(crlf({"h", " 10 ", " 11 ", "t", "c", "START OF DATA", " 1", " 2", " 3", "junk 999999",
                              "END OF DATA"}),
                        padded),
              ImageFileStatus::loaded);
    EXPECT_EQ(padded.values, plain.values);
}

TEST(MemoryImageFile, DamagedFilesLeaveTheCallersImageAlone) {
    const std::string start_of_data = "START OF DATA";
    // The addresses must lie in the table even when the end comes before the start and no value
    // would be read. 4294967296 is 2 to the power 32, which would turn into 0 if it were cut to 32
    // bits. Where a third value is due, "END OF DATA" is damage, although other words on a value
    // line read as 0; the tail after it shows that the line itself is refused and not the end of
    // the file.
    const struct { const char* why; std::string text; } cases[] = {
        {"end before start, below the table", crlf({"h", " 5 ", "-1 ", "t", "c", start_of_data, "END OF DATA"})},
        {"end before start, start past the table",
         crlf({"h", " 70000 ", " 3 ", "t", "c", start_of_data, "END OF DATA"})},
        {"start below the table", crlf({"h", "-1 ", " 0 ", "t", "c", start_of_data, " 1", " 1", "END OF DATA"})},
        {"end past the table", crlf({"h", " 65536 ", " 65537 ", "t", "c", start_of_data, " 1", " 1"})},
        {"start does not fit", crlf({"h", " 99999999999 ", " 1 ", "t", "c", start_of_data, " 1"})},
        {"value line missing", crlf({"h", " 10 ", " 12 ", "t", "c", start_of_data, " 1", " 2"})},
        {"end of data counted", crlf({"h", " 10 ", " 12 ", "t", "c", start_of_data, " 1", " 2", "END OF DATA"}) +
                                    "tail"},
        {"value does not fit", crlf({"h", " 10 ", " 10 ", "t", "c", start_of_data, " 4294967296"})},
        {"file ends in the heading", crlf({"h", " 10 ", " 11 ", "t"})},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        // The old image has a value and a start address that none of the texts contain, so any
        // partial load would show.
        MemoryImageFile image = ram_image(0x4000, {7});
        EXPECT_EQ(read_text(c.text, image), ImageFileStatus::damaged) << c.why;
        EXPECT_EQ(image.values, (std::vector<int32_t>{7})) << c.why;
        EXPECT_EQ(image.start_address, 0x4000) << c.why;
    }
}

TEST(MemoryImageFile, EndBeforeStartLoadsNothingAndIsNoDamage) {
    MemoryImageFile image = ram_image(0x4000, {7});
    // 16384 - 16385 + 1 = 0 values are due. Both addresses are inside the table, which is what
    // separates this case from the damaged ones with a reversed range.
    ASSERT_EQ(read_text(crlf({"h", " 16385 ", " 16384 ", "t", "c", "START OF DATA", "END OF DATA"}), image),
              ImageFileStatus::loaded);
    EXPECT_EQ(image.start_address, 16385);
    EXPECT_EQ(image.end_address, 16384);
    EXPECT_TRUE(image.values.empty());
    // The burner's range reads nothing for start = end either.
    ASSERT_EQ(read_text(crlf({"h", " 4096 ", " 4096 ", "t", "c", "START OF DATA"}), image,
                        ImageValueRange::before_end),
              ImageFileStatus::loaded);
    EXPECT_TRUE(image.values.empty());
}

TEST(MemoryImageFile, WhatMemoryHoldsBeyondAByteIsSavedAndReadBackCellForCell) {
    // Unset RAM shifted left is 512; a program's subtraction can leave -1; the 32-bit ends.
    const std::vector<int32_t> cells = {512, -1, 0, 255, 256, 257, 2147483647, -2147483647 - 1};
    TempFolder folder;
    const std::string path = folder.file("wide.ram");
    ASSERT_TRUE(write_memory_image_file(path, ram_image(0x4000, cells)));
    MemoryImageFile read;
    ASSERT_EQ(read_memory_image_file(path, read), ImageFileStatus::loaded);
    EXPECT_EQ(read.values, cells);
}

TEST(MemoryImageFile, TheWholeTableMayBeNamed) {
    MemoryImageFile image;
    // 65536 is the highest address the reader accepts; 65537 is already damage. A range with equal
    // ends holds one value.
    ASSERT_EQ(read_text(crlf({"h", " 65536 ", " 65536 ", "t", "c", "START OF DATA", " 257"}), image),
              ImageFileStatus::loaded);
    EXPECT_EQ(image.values, (std::vector<int32_t>{257}));
}

TEST(MemoryImageFile, BurnersRangeStopsBeforeTheEndAddress) {
    const std::string text = crlf({"h", " 4096 ", " 4098 ", "t", "c", "START OF DATA", " 1", " 2", "END OF DATA"});
    MemoryImageFile image;
    // Without the end address, 4096 to 4098 needs two values and the file has them. Counting it
    // asks for a third, and the next line is the end line, so the same text is damaged.
    ASSERT_EQ(read_text(text, image, ImageValueRange::before_end), ImageFileStatus::loaded);
    EXPECT_EQ(image.values, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(read_text(text, image, ImageValueRange::through_end), ImageFileStatus::damaged);
}

TEST(MemoryImageFile, HeadingReadTakesLinesOneToFiveOnly) {
    TempFolder folder;
    MemoryImageFile image;
    // The file stops after the comment, without even the check line, so a heading read that looked
    // any further would fail here.
    ASSERT_EQ(read_memory_image_heading_file(folder.write("m.rom", crlf({"ROM", " 4096 ", " 4351 ", "tag", "c"})),
                                             image),
              ImageFileStatus::loaded);
    EXPECT_EQ(image.start_address, 4096);
    EXPECT_EQ(image.end_address, 4351);
    EXPECT_EQ(image.tag, "tag");
    EXPECT_TRUE(image.values.empty());
    // Two lines are not a heading. The image still holds the start address of the earlier read, so
    // the failed one has changed nothing there.
    EXPECT_EQ(read_memory_image_heading_file(folder.write("short.rom", crlf({"ROM", " 4096 "})), image),
              ImageFileStatus::damaged);
    EXPECT_EQ(image.start_address, 4096);
}

TEST(MemoryImageFile, AFifoOrDeviceIsNoFileAndIsNeverOpened) {
    TempFolder folder;
    const testing_support::FilledFifo fifo(folder.file("pipe.ram"),
                                           format_memory_image(ram_image(0x4000, {1, 2})).value());
    ASSERT_TRUE(fifo.ok());
    // The two paths would fail in different ways if opened: the FIFO holds a valid file and would
    // load, while /dev/null is empty and would be damaged. Both must be unreadable instead.
    for (const std::string& path : {fifo.path(), std::string("/dev/null")}) {
        MemoryImageFile image = ram_image(0x4000, {7});
        EXPECT_EQ(read_memory_image_file(path, image), ImageFileStatus::unreadable) << path;
        EXPECT_EQ(read_memory_image_heading_file(path, image), ImageFileStatus::unreadable) << path;
        EXPECT_EQ(image.values, (std::vector<int32_t>{7})) << path;
    }
}

TEST(MemoryImageFile, MissingFileIsUnreadable) {
    TempFolder folder;
    MemoryImageFile image;
    // A missing file is told apart from a damaged one, by the full read and the heading read
    // alike.
    EXPECT_EQ(read_memory_image_file(folder.file("none.ram"), image), ImageFileStatus::unreadable);
    EXPECT_EQ(read_memory_image_heading_file(folder.file("none.ram"), image), ImageFileStatus::unreadable);
}

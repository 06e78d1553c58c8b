/*
 * Checks the EPROM file writer and reader against each other and against text spelled out by hand.
 * read_text feeds the stream reader from a string, while the functions that take a path work in a
 * TempFolder that goes away with its test. Several tests first put recognisable old content into
 * the EpromFile or the file on disk and look for it afterwards, so a half-finished load or write
 * would show. The expected status also separates damaged text from a path that cannot be read.
 */
#include "common/eprom_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/memory_image_file.h"
#include "common/testing/special_files.h"
#include "common/testing/temp_folder.h"

using namespace ondrakite;
using testing_support::TempFolder;

namespace {

ImageFileStatus read_text(const std::string& text, EpromFile& eprom) {
    std::istringstream in(text);
    return read_eprom(in, eprom);
}

// The range $1000-$3FFF has 16383 - 4096 + 1 = 12288 cells, and each holds 257, the value of an
// unburned cell.
EpromFile empty_eprom() {
    return {eprom_file_header, eprom_start_address, eprom_end_address, std::vector<int32_t>(12288, 257)};
}

}  // namespace

TEST(EpromFile, LayoutByteForByte) {
    const EpromFile eprom{eprom_file_header, 4096, 4097, {0, 255}};
    EXPECT_EQ(format_eprom_file(eprom),
              "ONDRAKITE EPROM FILE Version 1.0.0.0\r\n 4096 \r\n 4097 \r\nSTART OF DATA\r\n 0\r\n 255\r\n"
              "END OF DATA\r\n");
}

TEST(EpromFile, FreshlyBurnedFileHasItsLinesAndReadsBack) {
    TempFolder folder;
    const std::string path = folder.file("system.sro");
    ASSERT_TRUE(write_eprom_file(path, empty_eprom()));
    const std::string text = TempFolder::read(path);
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    // Four lines stand before the data (header, start, end, check) and one after it: 4 + 12288 + 1
    // = 12293.
    EXPECT_EQ(lines, 12293u);

    EpromFile read;
    ASSERT_EQ(read_eprom_file(path, read), ImageFileStatus::loaded);
    EXPECT_EQ(read.start_address, 0x1000);
    EXPECT_EQ(read.end_address, 0x3FFF);
    EXPECT_EQ(read.values, empty_eprom().values);
    EXPECT_EQ(format_eprom_file(read), text);
}

// The header is the one text line; a line break in it would move "START OF DATA" off line 4.
TEST(EpromFile, AHeaderHoldingALineBreakIsRefusedAndTheFileKept) {
    const struct { std::string header; bool refused; } cases[] = {
        {"EPROM\r\nSTART OF DATA", true}, {"two\nlines", true}, {"two\rlines", true},
        {eprom_file_header, false},         {"", false},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        const EpromFile eprom{c.header, 4096, 4097, {1, 2}};
        // The old content is put back for each case, because an accepted case overwrites it.
        const std::string path = folder.write("system.sro", "old file");
        EXPECT_EQ(format_eprom_file(eprom).has_value(), !c.refused) << c.header;
        EXPECT_EQ(write_eprom_file(path, eprom), !c.refused) << c.header;
        if (c.refused) {
            EXPECT_EQ(TempFolder::read(path), "old file") << c.header;
            continue;
        }
        EpromFile read;
        ASSERT_EQ(read_eprom_file(path, read), ImageFileStatus::loaded) << c.header;
        EXPECT_EQ(read, eprom) << c.header;
    }
}

TEST(EpromFile, TheFileDecidesItsStretch) {
    EpromFile eprom;
    // Addresses 16384 and 16385 lie just past the usual end $3FFF, and the text stops without an
    // end line; the two announced values are enough.
    ASSERT_EQ(read_text("x\r\n 16384 \r\n 16385 \r\nSTART OF DATA\r\n 1\r\n 2\r\n", eprom), ImageFileStatus::loaded);
    EXPECT_EQ(eprom.start_address, 0x4000);
    EXPECT_EQ(eprom.values, (std::vector<int32_t>{1, 2}));
}

TEST(EpromFile, AMemoryImageFileIsDamagedBecauseLineFourIsItsTag) {
    EpromFile eprom;
    EXPECT_EQ(read_text(format_memory_image({ram_file_header, 0x4000, 0x4000, ram_file_tag, " ", {1}}).value(), eprom),
              ImageFileStatus::damaged);
}

TEST(EpromFile, DamagedFilesLeaveTheCallersImageAlone) {
    // Among the faults, 4096 to 4098 asks for three values and finds two, 2147483648 is one more
    // than int32_t holds, and 65537 is one past the last address accepted.
    const struct { const char* why; const char* text; } cases[] = {
        {"ends early", "h\r\n 4096 \r\n 4098 \r\nSTART OF DATA\r\n 1\r\n 2\r\n"},
        {"value does not fit", "h\r\n 4096 \r\n 4096 \r\nSTART OF DATA\r\n 2147483648\r\n"},
        {"end past the table", "h\r\n 65536 \r\n 65537 \r\nSTART OF DATA\r\n 1\r\n 1\r\n"},
        {"lower case check", "h\r\n 4096 \r\n 4096 \r\nstart of data\r\n 1\r\n"},
        {"no check line", "h\r\n 4096 \r\n 4096 \r\n"},
    };
    for (const auto& c : cases) {
        EpromFile eprom{"kept", 1, 1, {5}};
        EXPECT_EQ(read_text(c.text, eprom), ImageFileStatus::damaged) << c.why;
        EXPECT_EQ(eprom.header, "kept") << c.why;
        EXPECT_EQ(eprom.values, (std::vector<int32_t>{5})) << c.why;
    }
}

TEST(EpromFile, EndBeforeStartPassesAndLoadsNothing) {
    EpromFile eprom{"kept", 1, 1, {5}};
    // The count is 4095 - 4096 + 1 = 0, so the load succeeds without reading a value and must
    // still clear the old 5.
    ASSERT_EQ(read_text("h\r\n 4096 \r\n 4095 \r\nSTART OF DATA\r\nEND OF DATA\r\n", eprom),
              ImageFileStatus::loaded);
    EXPECT_EQ(eprom.start_address, 4096);
    EXPECT_TRUE(eprom.values.empty());
}

TEST(EpromFile, ValuesOutsideTheByteRangeAreKeptAsRead) {
    EpromFile eprom;
    ASSERT_EQ(read_text("h\r\n 4096 \r\n 4098 \r\nSTART OF DATA\r\n 300\r\n-1\r\n 512\r\n", eprom),
              ImageFileStatus::loaded);
    EXPECT_EQ(eprom.values, (std::vector<int32_t>{300, -1, 512}));
}

TEST(EpromFile, AFifoIsNoFileAndIsNeverOpened) {
    TempFolder folder;
    // The FIFO holds a complete, valid file, so a reader that opened it would answer loaded
    // instead of unreadable.
    const testing_support::FilledFifo fifo(folder.file("pipe.sro"),
                                           format_eprom_file({eprom_file_header, 4096, 4096, {1}}).value());
    ASSERT_TRUE(fifo.ok());
    EpromFile eprom{"kept", 1, 1, {5}};
    EXPECT_EQ(read_eprom_file(fifo.path(), eprom), ImageFileStatus::unreadable);
    EXPECT_EQ(eprom.header, "kept");
}

TEST(EpromFile, MissingFileIsUnreadable) {
    TempFolder folder;
    EpromFile eprom;
    EXPECT_EQ(read_eprom_file(folder.file("gone.sro"), eprom), ImageFileStatus::unreadable);
}

/*
 * Checks the whole-ROM reader on generated text, through a stream and through a path, for the
 * answers loaded, damaged and unreadable. One builder makes the images, and the tests vary the
 * length, the second line or the kind of path. Where the values must be left alone, the vector
 * starts with a 7 that has to survive.
 */
#include "common/whole_rom_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/testing/special_files.h"
#include "common/testing/temp_folder.h"

using namespace ondrakite;
using testing_support::TempFolder;

namespace {

// A whole-ROM image of `count` value lines, value i on line i.
std::string whole_rom_text(int count, const std::string& second_line = "START OF DATA") {
    std::string text = "ONDRAKITE EPROM FILE Version 1.0.0.0\r\n" + second_line + "\r\n";
    for (int i = 0; i < count; ++i) text += " " + std::to_string(i % 256) + "\r\n";
    return text + "END OF DATA\r\n";
}

ImageFileStatus read_text(const std::string& text, std::vector<int32_t>& values) {
    std::istringstream in(text);
    return read_whole_rom(in, values);
}

}  // namespace

TEST(WholeRomFile, ReadsOneValueForEachAddressUpToThreeFFE) {
    std::vector<int32_t> values;
    ASSERT_EQ(read_text(whole_rom_text(16383), values), ImageFileStatus::loaded);
    ASSERT_EQ(values.size(), 16383u);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[300], 300 % 256);
    EXPECT_EQ(values.back(), 16382 % 256);
}

TEST(WholeRomFile, AShortOrUncheckedFileLeavesTheValuesAlone) {
    struct Case { const char* what; std::string text; };
    // One value short, END OF DATA stands where the last value belongs; it must not pass for a
    // value, though leading_number would read it as 0.
    const std::vector<Case> cases = {
        {"one value short", whole_rom_text(16382)},
        {"no START OF DATA on line 2", whole_rom_text(16383, "ondrakite")},
        {"only a header", "ONDRAKITE EPROM FILE Version 1.0.0.0\r\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> values{7};
        EXPECT_EQ(read_text(c.text, values), ImageFileStatus::damaged) << c.what;
        EXPECT_EQ(values, std::vector<int32_t>{7}) << c.what;
    }
}

TEST(WholeRomFile, AMissingFileIsUnreadable) {
    TempFolder folder;
    std::vector<int32_t> values;
    EXPECT_EQ(read_whole_rom_file(folder.file("none.epr"), values), ImageFileStatus::unreadable);
    EXPECT_EQ(read_whole_rom_file(folder.write("rom.epr", whole_rom_text(16383)), values), ImageFileStatus::loaded);
    EXPECT_EQ(values.size(), 16383u);
}

TEST(WholeRomFile, AFifoOrDeviceIsNoFileAndIsNeverOpened) {
    TempFolder folder;
    const testing_support::FilledFifo fifo(folder.file("pipe.epr"), whole_rom_text(100));  // fits the pipe
    ASSERT_TRUE(fifo.ok());
    // Read as a file, /dev/null would be empty and so damaged; unreadable shows that the kind of
    // path decided.
    for (const std::string& path : {fifo.path(), std::string("/dev/null")}) {
        std::vector<int32_t> values{7};
        EXPECT_EQ(read_whole_rom_file(path, values), ImageFileStatus::unreadable) << path;
        EXPECT_EQ(values, std::vector<int32_t>{7}) << path;
    }
}

/*
 * Checks how paths are cut into folder and name, and which paths count as readable regular files.
 * The cutting tests are tables of plain strings and touch no disk, with both slash and backslash
 * as separators. The FileExists tests share a fixture that gives each of them its own TempFolder.
 * There -1 stands for a file that can be read and 0 for everything else, including folders, FIFOs
 * and devices.
 */
#include "common/file_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/testing/special_files.h"
#include "common/testing/temp_folder.h"

using namespace ondrakite;
namespace fs = std::filesystem;

TEST(FilePaths, ParentPathCutsAtTheLastSeparator) {
    // A separator at the very end counts as the last one, so "/home/a/" loses just its slash. With
    // no separator, or a single leading one, the parent is empty.
    const struct { const char* path; const char* parent; } cases[] = {
        {"/home/a/b.txt", "/home/a"}, {"/home/a/", "/home/a"}, {"/home", ""}, {"/", ""},
        {"b.txt", ""}, {"", ""}, {"/root/bin/zelko", "/root/bin"}, {"a.b.c/d.e.f", "a.b.c"},
        // names in the Windows form cut the same way
        {"C:\\a\\b.txt", "C:\\a"}, {"C:\\a\\", "C:\\a"}, {"C:\\", "C:"}, {"data/sub\\x.ram", "data/sub"},
        {"data\\sub/x.ram", "data\\sub"},
    };
    for (const auto& c : cases) EXPECT_EQ(parent_path(c.path), c.parent) << c.path;
}

TEST(FilePaths, InstallRootIsTheProgramPathCutTwice) {
    EXPECT_EQ(parent_path(parent_path("/opt/ondrakite/bin/zelko")), "/opt/ondrakite");
}

TEST(FilePaths, FileNamePartIsTheTextAfterTheLastSeparator) {
    const struct { const char* path; const char* name; } cases[] = {
        {"/home/a/b.jed", "b.jed"}, {"b.jed", "b.jed"}, {"/home/a/", ""}, {"", ""},
        {"C:\\a\\b.jed", "b.jed"}, {"C:\\a\\", ""}, {"x/y\\z.tar.gz", "z.tar.gz"},
    };
    for (const auto& c : cases) {
        // The old text shows that the result is replaced even when the name part is empty, as for
        // "/home/a/".
        std::string name = "left over";
        file_name_part(c.path, name);
        EXPECT_EQ(name, c.name) << c.path;
    }
}

class FileExists : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
};

namespace {

// Counts this process's open files through Linux's /proc. The listing's own descriptor is counted
// too, but in both counts alike, so comparing two of them still works.
std::size_t open_descriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

}  // namespace

TEST_F(FileExists, AReadableFileIsMinusOneAndIsClosedAgain) {
    const std::string path = folder.write("present.txt", "text\n");
    const std::size_t before = open_descriptors();
    EXPECT_EQ(file_exists(path), -1);
    EXPECT_EQ(open_descriptors(), before);
    EXPECT_EQ(file_exists(path), -1);
}

TEST_F(FileExists, FoldersEmptyAndMissingPathsAreZero) {
    EXPECT_EQ(file_exists(folder.path().string()), 0);
    EXPECT_EQ(file_exists(""), 0);
    EXPECT_EQ(file_exists(folder.file("missing.txt")), 0);
    EXPECT_EQ(file_exists(folder.file("missing/deeper.txt")), 0);
}

TEST_F(FileExists, AFileThatMayNotBeReadIsZero) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string path = folder.write("locked.txt", "text\n");
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(file_exists(path), 0);
}

TEST_F(FileExists, AFifoOrDeviceIsZeroWithoutBeingOpened) {
    const testing_support::FilledFifo fifo(folder.file("pipe.prj"), "x\n");
    ASSERT_TRUE(fifo.ok());
    EXPECT_FALSE(names_regular_file(fifo.path()));
    EXPECT_EQ(file_exists(fifo.path()), 0);
    EXPECT_EQ(file_exists("/dev/null"), 0);
    EXPECT_TRUE(names_regular_file(folder.write("plain.prj", "x\n")));
    EXPECT_FALSE(names_regular_file(folder.path().string()));
    EXPECT_FALSE(names_regular_file(""));
    // One stream serves the refused and the accepted path, so a refusal must leave it closed and
    // still fit to open the next file.
    std::ifstream opened;
    EXPECT_FALSE(open_regular_file(fifo.path(), opened));
    EXPECT_FALSE(opened.is_open());
    EXPECT_TRUE(open_regular_file(folder.write("plain.prj", "x\n"), opened));
}

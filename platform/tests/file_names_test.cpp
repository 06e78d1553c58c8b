#include "platform/file_names.h"

#include "platform/process.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// The temporary QFile closes at the end of the statement and leaves an empty file.
void touch(const QString& path) { QFile(path).open(QIODevice::WriteOnly); }

TEST(FileNames, FindsAFileWithoutRegardToCase) {
    QTemporaryDir dir;
    touch(dir.filePath("zelko.ini"));
    QDir(dir.path()).mkdir("Default.cro");  // a folder is no file
    EXPECT_EQ(find_file_no_case(dir.path(), "ZELKO.INI"), dir.filePath("zelko.ini"));
    EXPECT_EQ(find_file_no_case(dir.path(), "zelko.ini"), dir.filePath("zelko.ini"));
    EXPECT_EQ(find_file_no_case(dir.path(), "default.cro"), dir.filePath("default.cro"));
    // Without a match the path comes back as asked for, not empty.
    EXPECT_EQ(find_file_no_case(dir.path(), "new.ini"), dir.filePath("new.ini"));
    EXPECT_EQ(resolve_path_no_case(dir.filePath("Zelko.Ini")), dir.filePath("zelko.ini"));
    EXPECT_EQ(resolve_path_no_case(dir.filePath("none/zelko.ini")), dir.filePath("none/zelko.ini"));
}

TEST(FileNames, AnExactNameComesFirst) {
    QTemporaryDir dir;
    touch(dir.filePath("ZELKO.INI"));
    touch(dir.filePath("zelko.ini"));
    EXPECT_EQ(find_file_no_case(dir.path(), "zelko.ini"), dir.filePath("zelko.ini"));
    EXPECT_EQ(find_file_no_case(dir.path(), "ZELKO.INI"), dir.filePath("ZELKO.INI"));
    // Neither spelling: always the same one of the two.
    EXPECT_EQ(find_file_no_case(dir.path(), "Zelko.ini"), find_file_no_case(dir.path(), "zELKO.ini"));
}

// Every folder on the path matches without regard to case as well as the file; a folder that
// is really missing, or a file where a folder should be, leaves the path as given.
TEST(FileNames, FoldersOnThePathMatchWithoutRegardToCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Video/theatre/lab1");
    touch(dir.filePath("Video/theatre/lab1/Intro.avi"));
    touch(dir.filePath("Video/notes"));
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"video/THEATRE/LAB1/intro.AVI", "Video/theatre/lab1/Intro.avi"},
        {"VIDEO/Theatre/lab1/Intro.avi", "Video/theatre/lab1/Intro.avi"},
        {"video/theatre/LAB1/new.avi", "Video/theatre/lab1/new.avi"},
        {"video/THEATRE/LAB2/intro.avi", "Video/theatre/LAB2/intro.avi"},
        {"video/NOTES/intro.avi", "Video/NOTES/intro.avi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolve_path_no_case(dir.filePath(c.asked)).toStdString(), dir.filePath(c.found).toStdString());
}

TEST(ProgramPath, InstallRootIsTheParentOfTheProgramFolder) {
    EXPECT_EQ(install_root_of("/opt/ondrakite/bin/zelko"), "/opt/ondrakite");
    // The path is cleaned before the program name and its folder are taken off, so the detour
    // through ".." changes nothing.
    EXPECT_EQ(install_root_of("/opt/ondrakite/bin/../bin/zelko"), "/opt/ondrakite");
    EXPECT_EQ(install_root_of(""), "");
    EXPECT_TRUE(module_file_name().endsWith("/platform_tests"));
}

}  // namespace
}  // namespace ondrakite

/*
 * Checks the lookup of the settings file and the reading of its multimedia setting against real
 * files, in a temporary folder that each test makes for itself. Two tests store the root through
 * write_private_profile_string; the file-system-name test writes the section and a quoted value
 * itself, so there the reader meets text that the profile writer did not produce. The expected
 * pairs follow one pattern: the root without its closing separators, then that root with
 * "/Theatre/".
 */
#include "workbench/settings/settings_file.h"

#include "platform/profile.h"
#include "platform/testing/file_name_cases.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(SettingsFile, IsFoundWithoutRegardToCase) {
    QTemporaryDir config;
    // With no file in the folder the lookup still answers a path, under the upper-case name.
    EXPECT_EQ(settings_file_path(config.path()), config.filePath("ZELKO.INI"));
    QFile(config.filePath("zelko.ini")).open(QIODevice::WriteOnly);
    EXPECT_EQ(settings_file_path(config.path()), config.filePath("zelko.ini"));
}

TEST(SettingsFile, MultimediaSettingComesFromTheMediaRoot) {
    QTemporaryDir config;
    const QString settings = config.filePath("zelko.ini");
    EXPECT_EQ(read_multimedia_setting(settings), std::nullopt);  // no file
    const struct {
        const char* cd_drive;
        std::optional<MultimediaSetting> expected;
    } cases[] = {
        {"Not Used", std::nullopt},
        {"D:\\", MultimediaSetting{"D:", "D:/Theatre/"}},
        {"/media/cdrom/", MultimediaSetting{"/media/cdrom", "/media/cdrom/Theatre/"}},
        {"/srv/lessons", MultimediaSetting{"/srv/lessons", "/srv/lessons/Theatre/"}},
        {"/", MultimediaSetting{"", "/Theatre/"}},
    };
    for (const auto& c : cases) {
        // One file serves all cases, so from the second case on the write replaces the value
        // before it.
        ASSERT_TRUE(write_private_profile_string("multimedia", "cd_drive", c.cd_drive, settings));
        EXPECT_EQ(read_multimedia_setting(settings), c.expected) << c.cd_drive;
    }
}

// The media root is a folder under any name the file system holds, written in its bytes.
TEST(SettingsFile, TheMediaRootIsAFileSystemName) {
    for (const FileNameCase& c : file_name_cases) {
        QTemporaryDir config;
        const QString settings = config.filePath("zelko.ini");
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The quotes and the closing "/" are in the file but not in the expected root, so the read
        // has to drop both.
        file.write("[multimedia]\r\ncd_drive=\"/media/" + c.name.toUtf8() + "/\"\r\n");
        file.close();
        const QString root = "/media/" + c.name;
        EXPECT_EQ(read_multimedia_setting(settings), (MultimediaSetting{root, root + "/Theatre/"})) << c.why;
    }
}

// The build writes its own media folder here, at whatever depth the install root lies: the
// root is read whole.
TEST(SettingsFile, ALongMediaRootIsReadWhole) {
    QTemporaryDir config;
    const QString settings = config.filePath("zelko.ini");
    for (const int length : long_name_lengths) {
        const QString root = path_of_length("/srv", length);
        // A value cut short anywhere would lose the end of the root and fail the comparison.
        ASSERT_TRUE(write_private_profile_string("multimedia", "cd_drive", root + "/", settings));
        EXPECT_EQ(read_multimedia_setting(settings), (MultimediaSetting{root, root + "/Theatre/"})) << length;
    }
}

}  // namespace
}  // namespace ondrakite

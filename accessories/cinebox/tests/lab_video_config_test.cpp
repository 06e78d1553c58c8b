// The lab's entry of mmc.cfg and the clip paths it may name.
#include "accessories/cinebox/lab_video_config.h"
#include "platform/testing/file_name_cases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// Writes each entry to the same file and compares every field that read_lab_video_config() fills.
TEST(LabVideoConfig, ReadsTheLabsEntry) {
    struct Case {
        const char* entry;
        int number;
        QStringList videos;
        int sleep_begin;
        int sleep_end;
    };
    // The rows pin the edge cases. number=4 keeps the 4 and the pause but reads no names, 2.5
    // counts as 2, and an empty Video2 is left out. An empty number stops the reading, so
    // SLEEP_BEGIN=5 gives 0. Pauses of 40 and -3 become 32 and 0, and a missing Video1 comes back
    // as the name "Not Used".
    const Case cases[] = {
        {"[lab1]\nnumber=1\nVideo1=a.avi\nVideo2=b.avi\nSLEEP_BEGIN=2\n", 1, {"a.avi"}, 2, 0},
        {"[lab1]\nnumber=3\nVideo1=a.avi\nVideo2=b.avi\nVideo3=c.avi\nSLEEP_END=1\n", 3, {"a.avi", "b.avi", "c.avi"}, 0, 1},
        {"[LAB1]\nNUMBER=2\nvideo1=a.avi\nvideo2=b.avi\n", 2, {"a.avi", "b.avi"}, 0, 0},
        {"[lab1]\nnumber=4\nVideo1=a.avi\nSLEEP_BEGIN=3\n", 4, {}, 3, 0},
        {"[lab1]\nnumber=2\nVideo1=a.avi\nVideo2=\n", 2, {"a.avi"}, 0, 0},
        {"[lab1]\nnumber=2.5\nVideo1=a.avi\nVideo2=b.avi\nVideo3=c.avi\n", 2, {"a.avi", "b.avi"}, 0, 0},
        {"[lab1]\nnumber=\nVideo1=a.avi\nSLEEP_BEGIN=5\n", 0, {}, 0, 0},
        {"[lab1]\nnumber=1\nVideo1=a.avi\nSLEEP_BEGIN=40\nSLEEP_END=-3\n", 1, {"a.avi"}, 32, 0},
        {"[lab1]\nnumber=1\nSLEEP_BEGIN=soon\n", 1, {"Not Used"}, 0, 0},
        {"[lab2]\nnumber=1\nVideo1=a.avi\n", 0, {}, 0, 0},
    };
    QTemporaryDir dir;
    const QString mmc = dir.filePath("mmc.cfg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        QFile file(mmc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.entry);
        // Closed before the read so that the buffered text is on disk when the entry is looked up.
        file.close();
        const LabVideoConfig config = read_lab_video_config("lab1", mmc);
        EXPECT_EQ(config.number, c.number);
        EXPECT_EQ(config.videos, c.videos);
        EXPECT_EQ(config.sleep_begin, c.sleep_begin);
        EXPECT_EQ(config.sleep_end, c.sleep_end);
    }
    // A file that does not exist reads like one without the section: the count is 0.
    EXPECT_EQ(read_lab_video_config("lab1", dir.filePath("none.cfg")).number, 0);
}

// Checks the path as text; none of the clips has to exist for a path to be returned.
TEST(LabVideoConfig, ClipsStayInsideTheLabsFolder) {
    // The slash at the end is doubled when the path is joined, and cleanPath() reduces it to one.
    const QString theatre = "/media/Theatre/";
    EXPECT_EQ(lab_clip_path(theatre, "lab1", "intro.avi"), "/media/Theatre/lab1/intro.avi");
    EXPECT_EQ(lab_clip_path(theatre, "Lab One", "part 2/intro.avi"), "/media/Theatre/Lab One/part 2/intro.avi");
    EXPECT_EQ(lab_clip_path(theatre, "lab1", "part\\intro.avi"), "/media/Theatre/lab1/part/intro.avi");
    // One name for each way out of the folder: empty, a ".." part at the start, in the middle or
    // alone, a leading separator of either kind, and a drive colon. Any ".." part is refused, even
    // where the whole path would end up inside again.
    for (const char* clip : {"", "../other/intro.avi", "a/../../x.avi", "..", "/etc/passwd", "\\x.avi", "C:x.avi"})
        EXPECT_EQ(lab_clip_path(theatre, "lab1", clip), std::nullopt) << clip;
    // The lab name is held to a stricter rule than the clip: a clip may have subfolders, a lab may
    // not contain a separator at all.
    for (const char* lab : {"", ".", "..", "a/b", "a\\b", "D:"}) {
        EXPECT_FALSE(is_plain_lab_name(lab)) << lab;
        EXPECT_EQ(lab_clip_path(theatre, lab, "intro.avi"), std::nullopt) << lab;
    }
    EXPECT_TRUE(is_plain_lab_name("Lab One"));
}

// `cinebox LAB1` with the folder lab1: the folders of the lab and of the clip match without
// regard to case, as the clip's own name does; a folder that is missing still fails.
TEST(LabVideoConfig, TheLabsFoldersMatchWithoutRegardToCase) {
    QTemporaryDir dir;
    const QString theatre = dir.filePath("Theatre");
    QDir().mkpath(theatre + "/lab1/Part 2");
    // Empty files are enough, since only their names are looked up.
    for (const char* clip : {"/lab1/intro.avi", "/lab1/Part 2/Outro.avi"}) {
        QFile file(theatre + clip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The found column shows how far the matching goes: parts that exist take the spelling on
    // disk, and from the first missing part on the name stays as asked. LAB1 with Part 3/outro.avi
    // thus gives lab1/Part 3/outro.avi, which does not exist.
    const struct {
        const char* lab;
        const char* clip;
        const char* found;
        bool exists;
    } cases[] = {
        {"LAB1", "intro.avi", "/lab1/intro.avi", true},
        {"Lab1", "PART 2/outro.AVI", "/lab1/Part 2/Outro.avi", true},
        {"lab1", "part 2\\OUTRO.avi", "/lab1/Part 2/Outro.avi", true},
        {"LAB2", "intro.avi", "/LAB2/intro.avi", false},
        {"LAB1", "Part 3/outro.avi", "/lab1/Part 3/outro.avi", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        // A refusal would show up as the text "none" in the comparison instead of ending the test
        // on an empty optional.
        const QString path = lab_clip_path(theatre, c.lab, c.clip).value_or("none");
        EXPECT_EQ(path.toStdString(), (theatre + c.found).toStdString());
        EXPECT_EQ(QFile::exists(path), c.exists);
    }
    // The Theatre folder's own name is matched in the same way, not just the parts below it.
    EXPECT_EQ(lab_clip_path(dir.filePath("THEATRE"), "LAB1", "part 2/outro.avi").value_or("none").toStdString(),
              (theatre + "/lab1/Part 2/Outro.avi").toStdString());
}

// Runs against the install root named by the environment, so it fails if the sample's mmc.cfg and
// its clip files do not agree.
TEST(LabVideoConfig, TheInstallRootShipsTheSampleLab) {
    const QString root = qEnvironmentVariable("ONDRAKITE_BUILD_ROOT");
    const LabVideoConfig config = read_lab_video_config("lab1", root + "/config/mmc.cfg");
    EXPECT_EQ(config.number, 3);
    ASSERT_EQ(config.videos.size(), 3);
    for (const QString& clip : config.videos) {
        const std::optional<QString> path = lab_clip_path(root + "/video/Theatre/", "lab1", clip);
        ASSERT_TRUE(path.has_value());
        EXPECT_TRUE(QFile::exists(*path)) << path->toStdString();
    }
}

// mmc.cfg names its labs and clips in the file system's bytes: a lab and a clip beyond ASCII
// are found and the clip's path is the file on disk. (A section name has no blanks at its
// ends: the reader trims them.)
TEST(LabVideoConfig, LabsAndClipsBeyondAsciiAreFound) {
    // Each name serves as both lab and clip, so the section lookup and the file lookup are tested
    // with the same characters.
    for (const FileNameCase& c : file_name_cases) {
        SCOPED_TRACE(c.why);
        QTemporaryDir dir;
        const QString lab = c.name.trimmed();
        const QString theatre = dir.filePath("Theatre");
        ASSERT_TRUE(QDir().mkpath(theatre + "/" + lab));
        QFile clip_file(theatre + "/" + lab + "/" + c.name);
        ASSERT_TRUE(clip_file.open(QIODevice::WriteOnly));
        clip_file.close();
        QFile mmc(dir.filePath("mmc.cfg"));
        ASSERT_TRUE(mmc.open(QIODevice::WriteOnly));
        // The quotes keep blanks at the ends of the clip's name, which the lab's name had to give
        // up above.
        mmc.write("[" + lab.toUtf8() + "]\r\nnumber=1\r\nVideo1=\"" + c.name.toUtf8() + "\"\r\n");
        mmc.close();
        const LabVideoConfig config = read_lab_video_config(lab, mmc.fileName());
        // Asserted before the list is indexed below, which needs at least one entry.
        ASSERT_EQ(config.videos, QStringList{c.name});
        const std::optional<QString> path = lab_clip_path(theatre, lab, config.videos[0]);
        ASSERT_TRUE(path.has_value());
        EXPECT_TRUE(QFile::exists(*path)) << path->toStdString();
    }
}

}  // namespace
}  // namespace ondrakite

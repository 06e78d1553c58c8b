/*
 * Checks starting programs and opening documents. The first two tests go to the system and start
 * real processes, while the last two declare a RecordingLauncher, which takes the calls made
 * during its lifetime and keeps them for inspection.
 */
#include "platform/launcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(Launcher, ReportsAProgramThatCannotStart) {
    QTemporaryDir dir;
    EXPECT_FALSE(start_program(dir.filePath("no_such_program")));
    EXPECT_FALSE(start_program(""));
    // A name with blanks and shell characters is one program name, not a command line.
    EXPECT_FALSE(start_program("true; false"));
    // The program exists here; the missing working folder alone makes the start fail.
    EXPECT_FALSE(start_program("/bin/true", {}, dir.filePath("no_such_folder")));
}

TEST(Launcher, StartsAProgramWithItsArgumentsInItsFolder) {
    QTemporaryDir dir;
    // sh writes its working folder and its argument, then renames the file whole.
    ASSERT_TRUE(start_program("/bin/sh", {"-c", "pwd > part; echo \"$0\" >> part; mv part out.txt", "lab 1; rm"},
                              dir.path()));
    const QString out_path = dir.filePath("out.txt");
    // Waits at most about 10 seconds, 1000 rounds of 10 ms.
    for (int i = 0; i < 1000 && !QFile::exists(out_path); ++i)
        QThread::msleep(10);  // the detached program runs on its own time
    QFile out(out_path);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(out.readAll()), dir.path() + "\nlab 1; rm\n");
}

TEST(Launcher, OpensExistingFilesAndUrlsOnly) {
    QTemporaryDir dir;
    const QString page = dir.filePath("Ondrakit.htm");
    QFile(page).open(QIODevice::WriteOnly);
    RecordingLauncher launched;
    EXPECT_TRUE(open_with_default_handler(page));
    EXPECT_FALSE(open_with_default_handler(dir.filePath("missing.htm")));
    EXPECT_TRUE(open_with_default_handler("https://example.org/lab"));
    launched.succeed = false;
    EXPECT_FALSE(open_with_default_handler(page));
    // Four calls leave three records: the missing file never reaches the launcher, but the attempt
    // that was told to fail does.
    ASSERT_EQ(launched.opened.size(), 3u);
    EXPECT_EQ(launched.opened[0], QUrl::fromLocalFile(page));
    EXPECT_EQ(launched.opened[1], QUrl("https://example.org/lab"));
}

TEST(Launcher, RecordingLauncherTakesTheStarts) {
    RecordingLauncher launched;
    EXPECT_TRUE(start_program("/root/bin/cinebox", {"lab1"}, "/root/data"));
    ASSERT_EQ(launched.started.size(), 1u);
    EXPECT_EQ(launched.started[0].program, "/root/bin/cinebox");
    EXPECT_EQ(launched.started[0].arguments, QStringList{"lab1"});
    EXPECT_EQ(launched.started[0].working_folder, "/root/data");
}

}  // namespace
}  // namespace ondrakite

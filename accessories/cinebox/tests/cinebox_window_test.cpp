// The viewer's window on an install root of its own, playing a real short clip offscreen.
// Waits for a clip are bounded: a machine that cannot play fails the test instead of hanging.
#include "accessories/cinebox/cinebox_window.h"
#include "platform/media_backend.h"
#include "platform/scripted_dialogs.h"
#include "splash/testing/window_probe.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/testing/special_files.h"

namespace ondrakite {
namespace {

// An upper bound for each wait, not a delay: QSignalSpy::wait() returns as soon as the signal
// comes.
constexpr int clip_wait_ms = 30000;

// Gives each test its own install root and media folder holding one real clip, intro.avi, in lab1.
// Message boxes are recorded in dialogs instead of being answered by a person, so tests can count
// them and read their texts.
class CineboxTest : public ::testing::Test {
protected:
    CineboxTest() {
        prefer_gstreamer_media();
        QDir().mkpath(root + "/config");
        QDir().mkpath(theatre + "/lab1");
        // The settings name the media folder, not Theatre itself; the viewer finds the clips in
        // the Theatre folder below it.
        write(root + "/config/ZELKO.INI", "[multimedia]\r\ncd_drive=" + media.toUtf8() + "/\r\n");
        // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor
        // does not allow that.
        EXPECT_TRUE(QFile::copy(qEnvironmentVariable("ONDRAKITE_SOURCE_DIR") + "/data/Theatre/lab1/intro.avi",
                                theatre + "/lab1/intro.avi"));
    }
    // Returns void because ASSERT_TRUE needs it. A failed open therefore ends only this helper,
    // not the test that called it.
    static void write(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Replaces the whole mmc.cfg, so a test may call it again to give the next window another
    // entry.
    void lab(const QByteArray& entry) { write(root + "/config/mmc.cfg", "[lab1]\r\n" + entry); }
    QStringList message_texts() const {
        QStringList texts;
        for (const MessageBoxRequest& box : dialogs.message_boxes) texts << box.text;
        return texts;
    }

    // Declared first because root and media are built from it, and theatre from media; members are
    // initialised in this order, before the constructor's body uses them.
    QTemporaryDir dir;
    QString root = dir.filePath("root");
    QString media = dir.filePath("media");
    QString theatre = media + "/Theatre";
    ScriptedDialogs dialogs;
};

// Follows one clip through start, pause, resumption and end, then checks that the window stays
// open until Exit is clicked.
TEST_F(CineboxTest, PlaysAClipToItsEndAndWaitsForExit) {
    // With number=1 the second name is not read, so never.avi causes no failure.
    lab("number=1\r\nVideo1=intro.avi\r\nVideo2=never.avi\r\n");
    CineboxWindow window("lab1", root);
    window.load();
    EXPECT_EQ(window.windowTitle(), "Ondrakite Multi-Media Viewer");
    EXPECT_EQ(window.size(), QSize(618, 492));
    ASSERT_NE(window.sequence(), nullptr);
    // The spies can be attached after load() because the first clip starts from a timer event,
    // even when the pause is 0 ms, and events run only once the test waits.
    QSignalSpy started(window.sequence(), &ClipSequence::clip_started);
    QSignalSpy finished(window.sequence(), &ClipSequence::sequence_finished);
    EXPECT_EQ(window.sequence()->pause_timer().interval(), 0);
    ASSERT_TRUE(started.wait(clip_wait_ms));
    EXPECT_EQ(window.player().source(), QUrl::fromLocalFile(theatre + "/lab1/intro.avi"));

    // Pause holds the clip, Play lets it run on to its end.
    window.findChild<QPushButton*>("AniPushButton2")->click();
    EXPECT_EQ(window.player().playbackState(), QMediaPlayer::PausedState);
    window.findChild<QPushButton*>("AniPushButton3")->click();
    ASSERT_TRUE(finished.wait(clip_wait_ms)) << message_texts().join("\n").toStdString();
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(dialogs.message_boxes.empty()) << message_texts().join("\n").toStdString();
    EXPECT_TRUE(window.player().source().isEmpty()) << "the clip is closed after it played";
    EXPECT_TRUE(window.isVisible());

    window.findChild<QPushButton*>("AniPushButton1")->click();
    EXPECT_FALSE(window.isVisible());
}

// Three clips take three routes: a missing file fails, a name that leaves the folder is refused,
// and the last one plays although its case differs from the file's.
TEST_F(CineboxTest, ClipsThatCannotPlayAreSkippedInOrderWithTheirPauses) {
    lab("number=3\r\nVideo1=missing.avi\r\nVideo2=../escape.avi\r\nVideo3=INTRO.AVI\r\n"
        "SLEEP_BEGIN=2\r\nSLEEP_END=40\r\n");
    CineboxWindow window("LAB1", root);
    // Renamed after construction, which is early enough because the clip paths are resolved in
    // load(). The section is still [lab1], so it too has to match LAB1 without regard to case.
    QDir(theatre).rename("lab1", "LAB1");
    window.load();
    ASSERT_NE(window.sequence(), nullptr);
    ClipSequence& sequence = *window.sequence();
    QSignalSpy failed(&sequence, &ClipSequence::clip_failed);
    QSignalSpy finished(&sequence, &ClipSequence::sequence_finished);
    // SLEEP_BEGIN=2 in milliseconds; it applies to the first clip only.
    EXPECT_EQ(sequence.pause_timer().interval(), 2000);
    EXPECT_TRUE(sequence.pausing());
    // The pauses are ticked instead of waited out: the later ones last 32 s each, longer than
    // clip_wait_ms.
    testing::tick(sequence.pause_timer());
    // The player reports a missing file through the event loop, so this needs a wait. The refused
    // name below fails within the tick itself, and its count is checked at once.
    ASSERT_TRUE(failed.wait(clip_wait_ms));
    EXPECT_EQ(failed[0][0].toInt(), 0);
    EXPECT_EQ(sequence.pause_timer().interval(), 32000) << "the pause is clamped to 32 seconds";
    testing::tick(sequence.pause_timer());
    ASSERT_EQ(failed.size(), 2) << "a name outside the lab's folder is never opened";
    // A refused clip has no path, so the signal carries the name as mmc.cfg gives it.
    EXPECT_EQ(failed[1][1].toString(), "../escape.avi");
    testing::tick(sequence.pause_timer());
    ASSERT_TRUE(finished.wait(clip_wait_ms));
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);
    EXPECT_TRUE(dialogs.message_boxes[0].text.contains("missing.avi"));
    EXPECT_TRUE(dialogs.message_boxes[1].text.contains("../escape.avi"));
    // Still two after the end, so the third clip, INTRO.AVI, was found and played.
    EXPECT_EQ(failed.size(), 2);
}

// A FIFO named as a clip is skipped without being given to the player, whose open would
// block the program until a writer came.
TEST_F(CineboxTest, AFifoInTheLabIsSkippedWithoutBeingOpened) {
    const testing_support::FilledFifo fifo((theatre + "/lab1/pipe.avi").toStdString(), "RIFF");
    ASSERT_TRUE(fifo.ok());
    lab("number=1\r\nVideo1=pipe.avi\r\n");
    CineboxWindow window("lab1", root);
    window.load();
    ASSERT_NE(window.sequence(), nullptr);
    ClipSequence& sequence = *window.sequence();
    QSignalSpy failed(&sequence, &ClipSequence::clip_failed);
    testing::tick(sequence.pause_timer());
    // Checked without a wait: the sequence turns the FIFO down during the tick, before the player
    // could report anything.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][1].toString().toStdString(), fifo.path());
    EXPECT_TRUE(sequence.finished());
    EXPECT_TRUE(window.player().source().isEmpty());
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_TRUE(dialogs.message_boxes[0].text.contains("pipe.avi (It is not a file.). It is skipped."))
        << dialogs.message_boxes[0].text.toStdString();
}

// Ends the viewer in its two waiting states: in the 30 s pause before a clip by Exit, and during a
// clip by the close box.
TEST_F(CineboxTest, ExitAndTheCloseBoxEndEveryWaitAtOnce) {
    lab("number=2\r\nVideo1=intro.avi\r\nVideo2=intro.avi\r\nSLEEP_BEGIN=30\r\n");
    {
        CineboxWindow window("lab1", root);
        window.load();
        ASSERT_TRUE(window.sequence()->pausing());
        window.findChild<QPushButton*>("AniPushButton1")->click();
        EXPECT_FALSE(window.sequence()->pausing());
        EXPECT_TRUE(window.sequence()->finished());
        EXPECT_FALSE(window.isVisible());
    }
    lab("number=2\r\nVideo1=intro.avi\r\nVideo2=intro.avi\r\n");
    CineboxWindow window("lab1", root);
    window.load();
    QSignalSpy started(window.sequence(), &ClipSequence::clip_started);
    ASSERT_TRUE(started.wait(clip_wait_ms));
    window.close();
    EXPECT_TRUE(window.sequence()->finished());
    EXPECT_EQ(window.player().playbackState(), QMediaPlayer::StoppedState);
    EXPECT_TRUE(window.player().source().isEmpty());
    EXPECT_FALSE(window.isVisible());
}

// Covers a count above the limit, a count of 0, a lab with no section and settings without a media
// folder. Only the last of these shows a message.
TEST_F(CineboxTest, ALabWithoutPlayableClipsShowsTheWindowAndPlaysNothing) {
    for (const QByteArray& entry : {QByteArray("number=4\r\nVideo1=intro.avi\r\n"), QByteArray("number=0\r\n")}) {
        lab(entry);
        CineboxWindow window("lab1", root);
        window.load();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.sequence(), nullptr);
    }
    CineboxWindow window("no_such_lab", root);
    window.load();
    EXPECT_EQ(window.sequence(), nullptr);
    EXPECT_TRUE(dialogs.message_boxes.empty());

    // Without a media root there is nothing to play, and the viewer says so.
    lab("number=1\r\nVideo1=intro.avi\r\n");
    write(root + "/config/ZELKO.INI", "[multimedia]\r\ncd_drive=Not Used\r\n");
    CineboxWindow unconfigured("lab1", root);
    unconfigured.load();
    EXPECT_EQ(unconfigured.sequence(), nullptr);
    // The list gathers boxes from all the windows of this test, so one means that the unconfigured
    // window alone spoke.
    EXPECT_EQ(dialogs.message_boxes.size(), 1u);
}

// Needs no load(), since the constructor starts both timers.
TEST_F(CineboxTest, TheEyeBlinks) {
    lab("number=0\r\n");
    CineboxWindow window("lab1", root);
    auto* eye = window.findChild<QLabel*>("eye");
    auto* open_timer = window.findChild<QTimer*>("Timer1");
    auto* shut_timer = window.findChild<QTimer*>("Timer2");
    ASSERT_NE(open_timer, nullptr);
    ASSERT_NE(shut_timer, nullptr);
    EXPECT_EQ(open_timer->interval(), 1200);
    EXPECT_EQ(shut_timer->interval(), 10000);
    EXPECT_TRUE(open_timer->isActive() && shut_timer->isActive());
    // Compared as images because QPixmap has no equality operator.
    const QImage open = window.findChild<QLabel*>("hold_eye1")->pixmap().toImage();
    const QImage shut = window.findChild<QLabel*>("hold_eye5")->pixmap().toImage();
    EXPECT_NE(open, shut);
    // Shut comes first: the eye starts open, so ticking the opening first would prove no change.
    testing::tick(*shut_timer);
    EXPECT_EQ(eye->pixmap().toImage(), shut);
    testing::tick(*open_timer);
    EXPECT_EQ(eye->pixmap().toImage(), open);
}

}  // namespace
}  // namespace ondrakite

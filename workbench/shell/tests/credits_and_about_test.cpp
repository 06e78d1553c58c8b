// Help's "Credits..." and "About..." in the whole workbench: the credits clip plays in its
// child window, and the about box comes from the splash component kept since start-up.
#include "platform/component_registry.h"
#include "platform/media_backend.h"
#include "platform/scripted_dialogs.h"
#include "splash/testing/window_probe.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/shell/about_box.h"
#include "workbench/shell/credits_window.h"
#include "workbench/shell/workbench_program.h"
#include "workbench/testing/workbench_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "common/testing/special_files.h"

namespace ondrakite {
namespace {

// An upper limit only: the waits return as soon as their condition holds, so the full 30 seconds
// pass only on failure.
constexpr int clip_wait_ms = 30000;

// Runs commands through a real WorkbenchProgram on a temporary install root, while the clip is
// read from the build's video folder. Tests that need a different clip point multimedia_drive
// elsewhere before running the command.
class CreditsAndAboutTest : public ::testing::Test {
protected:
    CreditsAndAboutTest() {
        prefer_gstreamer_media();
        state.folders = install_folders_of(install.root);
        state.multimedia_drive = testing::build_root() + "/video";
    }
    // The destructor body runs before the members are destroyed, so windows waiting for deletion
    // go while the program and the main window still exist.
    ~CreditsAndAboutTest() override { settle(); }
    // Looks the window up afresh on each call, since a closed window is deleted later and an old
    // pointer would dangle. The answer is nullptr when no such window is registered as open or the
    // frame holds another type.
    CreditsWindow* credits() {
        QMdiSubWindow* frame = program.windows().frame(credits_form_name);
        return frame != nullptr ? qobject_cast<CreditsWindow*>(frame->widget()) : nullptr;
    }
    static void settle() {
        // processEvents() does not deliver deferred deletions by itself, so they are sent
        // explicitly, here for all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Waits, bounded, until the player has its clip playing.
    static bool playing(QMediaPlayer& player) {
        return QTest::qWaitFor(
            [&] {
                // The playing state alone can be reported before the clip has advanced, so the
                // position must have moved as well.
                return player.playbackState() == QMediaPlayer::PlayingState && player.position() > 0;
            },
            clip_wait_ms);
    }

    InstallRootFixture install;
    ScriptedDialogs dialogs;
    WorkbenchState state;
    MainWindow window;
    // Declared after state and window because it holds on to both; members are destroyed in
    // reverse order, so it goes first.
    WorkbenchProgram program{state, window};
};

TEST_F(CreditsAndAboutTest, CreditsPlayTheClipUntilCancelAndAgainFromTheStart) {
    program.run_command("Credits");
    CreditsWindow* shown = credits();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "The Crew....");
    EXPECT_EQ(shown->size(), QSize(380, 164));
    EXPECT_EQ(shown->clip_path(), testing::build_root() + "/video/Theatre/about/about.avi");
    ASSERT_TRUE(playing(shown->player()));
    // isHidden() looks at the label's own setting, so the answer does not depend on whether the
    // windows around it are shown.
    EXPECT_TRUE(shown->findChild<QLabel*>("clip_failure")->isHidden());

    shown->findChild<QPushButton*>("Cancel_command")->click();
    // The window is still in memory after the click, so the player can be examined here. After
    // settle() below, shown must not be used again.
    EXPECT_EQ(shown->player().playbackState(), QMediaPlayer::StoppedState);
    EXPECT_TRUE(shown->player().source().isEmpty()) << "closing releases the clip";
    EXPECT_FALSE(program.windows().is_open(credits_form_name));
    settle();
    EXPECT_TRUE(window.mdi_area()->subWindowList().isEmpty()) << "Cancel closes the child window";

    program.run_command("Credits");
    ASSERT_NE(credits(), nullptr);
    // The second run has a new window and player, which starts at position 0 and does not resume
    // where Cancel stopped the first.
    EXPECT_EQ(credits()->player().position(), 0);
    ASSERT_TRUE(playing(credits()->player()));

    // Closing the window any other way (a project's unload) also releases the player.
    QMediaPlayer& player = credits()->player();
    // The next check still reads the player, so closing must release the clip at once but leave
    // the deletion to later event processing.
    EXPECT_TRUE(program.windows().close(credits_form_name));
    EXPECT_TRUE(player.source().isEmpty());
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

// A FIFO in the credits clip's place is never given to the player, whose open would block
// the workbench until a writer came.
TEST_F(CreditsAndAboutTest, AFifoAsTheCreditsClipIsSaidInThePicture) {
    state.multimedia_drive = install.root + "/media";
    ASSERT_TRUE(QDir().mkpath(state.multimedia_drive + "/Theatre/about"));
    // The pipe has the expected name and begins with RIFF as an AVI file does, so only its file
    // type gives it away.
    const testing_support::FilledFifo fifo((state.multimedia_drive + "/Theatre/about/about.avi").toStdString(), "RIFF");
    ASSERT_TRUE(fifo.ok());
    program.run_command("Credits");
    ASSERT_NE(credits(), nullptr);
    EXPECT_FALSE(credits()->findChild<QLabel*>("clip_failure")->isHidden());
    // An empty source shows that the path was never handed to the player.
    EXPECT_TRUE(credits()->player().source().isEmpty());
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(CreditsAndAboutTest, AMissingCreditsClipIsSaidInThePicture) {
    state.multimedia_drive = install.root + "/no-media";
    program.run_command("Credits");
    ASSERT_NE(credits(), nullptr);
    QLabel* failure = credits()->findChild<QLabel*>("clip_failure");
    QSignalSpy errors(&credits()->player(), &QMediaPlayer::errorOccurred);
    // The failure may already be on show before the spy is connected, so the label is checked
    // first and the wait is used only if it is still hidden.
    ASSERT_TRUE(!failure->isHidden() || errors.wait(clip_wait_ms));
    EXPECT_TRUE(!failure->isHidden());
    EXPECT_TRUE(failure->text().contains("no-media/Theatre/about/about.avi"));
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(CreditsAndAboutTest, AboutShowsTheWorkbenchsBoxThroughTheKeptComponent) {
    program.run_command("About");  // no component: nothing happens
    state.splash_component = create_object("splash.screen", testing::build_root());
    QString caption, name_line, version_line;
    // done() is checked right after the command, so the probe must be set up beforehand and act
    // while the box is open. It returns false until the box is visible, then copies the texts and
    // clicks the button that closes it.
    testing::WindowProbe probe("ABOUT", [&](QWidget& about) {
        if (!about.isVisible()) return false;
        caption = about.windowTitle();
        name_line = about.findChild<QLabel*>("info_string1")->text();
        version_line = about.findChild<QLabel*>("Info_string2")->text();
        about.findChild<QPushButton*>("Command1")->click();
        return true;
    });
    program.run_command("About");
    EXPECT_TRUE(probe.done());
    EXPECT_EQ(caption, "About Ondrakite Computer Simulator");
    EXPECT_EQ(name_line, "Ondrakite Computer");
    EXPECT_EQ(version_line, "Version :0.0");
}

TEST(AboutBoxVersion, MajorAndMinorWithoutLeadingZeros) {
    EXPECT_EQ(about_box_version("00.00.08.00"), "0.0");
    EXPECT_EQ(about_box_version("01.05.03.00"), "1.5");
    EXPECT_EQ(about_box_version("12.3"), "12.3");
    EXPECT_EQ(about_box_version(""), "0.0");
}

}  // namespace
}  // namespace ondrakite

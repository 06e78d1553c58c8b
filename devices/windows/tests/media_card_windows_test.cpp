/*
 * Drives the sound and video cards by storing entry numbers into their ports, $F025 and $F026, and
 * checks what the fakes recorded. The fixture writes config files and media first; a store then
 * looks its number up, raises the card's busy cell, plays the file and drops the cell. A video
 * store holds its caller until playing is over, so tests register a `when` action beforehand to
 * act during the wait. In `busy_cells` the first of a pair is the sound card's cell at $F005, the
 * second the video card's at $F006.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTimer>

#include "devices/core/media_cards.h"
#include "devices/windows/sound_card_window.h"
#include "devices/windows/testing/device_test_fixture.h"
#include "devices/windows/video_card_window.h"
#include "platform/testing/file_name_cases.h"

namespace ondrakite {
namespace {

class MediaCardWindows : public DeviceTest {
protected:
    MediaCardWindows() {
        // Entry 3 is good, blanks and all. Entry 4 names a file that is not written, and 5 one
        // that exists but lies outside the sound folder, so its refusal is not just a missing
        // file.
        write_file(folder("config") + "/Sound.CFG", "[wave_files]\r\n 3 = chime.wav\r\n4=gone.wav\r\n5=../x.wav\r\n");
        write_file(folder("config") + "/video.cfg", "[Video_Files]\r\n2=clip.avi\r\n");
        write_file(folder("sound") + "/chime.wav", "RIFF....WAVE");
        write_file(folder("video") + "/clip.avi", "not a clip at all");
        write_file(folder("x.wav"), "RIFF....WAVE");
        power_on_bare();
        machine.windows.port_monitor_open = 0;
    }
};

TEST_F(MediaCardWindows, TheSoundCardPlaysItsEntryWithTheBusyCellShown) {
    auto* card = open<SoundCardWindow>("Sound_card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->windowTitle(), "Sound Card");
    EXPECT_TRUE(machine.output_plugged(5));
    store(0xF025, 3);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].file, folder("sound") + "/chime.wav");
    EXPECT_EQ(sounds.played[0].flags & snd::async, 0u);
    EXPECT_EQ(memory_views.busy_cells,
              (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {0, 0}}));

    // 65539 is 65536 + 3: cut down to 16 bits it would play entry 3 again. The count of 1 is left
    // from the first store.
    for (int32_t value : {4, 5, 9, 65539}) store(0xF025, value);
    EXPECT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(machine.memory_cells[0xF005].cell_value, 0);
    EXPECT_TRUE(dialogs.message_boxes.empty());

    // Without power the open sound card gives the device error and drops to step; the video card
    // stays silent in the same case.
    machine.power_on = 0;
    store(0xF025, 3);
    EXPECT_EQ(machine.machine_mode, MachineMode::step);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Output Device Error");
}

TEST_F(MediaCardWindows, ClosedCardsGiveTheDeviceError) {
    for (int32_t port : {0xF025, 0xF026}) {
        // The first port's error leaves the machine in step, so run is set again for the second
        // port to show its own change.
        machine.machine_mode = MachineMode::run;
        store(port, 3);
        EXPECT_EQ(machine.machine_mode, MachineMode::step) << port;
    }
    EXPECT_EQ(dialogs.message_boxes.size(), 2u);
    EXPECT_TRUE(sounds.played.empty());
}

// sound.cfg names its sounds in the file system's bytes: each name is found and played (the
// card takes the blanks around a name off).
TEST_F(MediaCardWindows, TheSoundCardFindsANameBeyondAscii) {
    auto* card = open<SoundCardWindow>("Sound_card");
    ASSERT_NE(card, nullptr);
    for (const FileNameCase& c : file_name_cases) {
        const QString sound = folder("sound") + "/" + c.name.trimmed();
        // The file is rewritten while the card is open, so the name is found only if the card
        // reads the file at the store. The entry keeps the blanks inside the quotes; the sound on
        // disk has the trimmed name.
        write_file(folder("config") + "/Sound.CFG", "[wave_files]\r\n6=\"" + c.name.toUtf8() + "\"\r\n");
        write_file(sound, "RIFF....WAVE");
        sounds.played.clear();
        store(0xF025, 6);
        ASSERT_EQ(sounds.played.size(), 1u) << c.why;
        EXPECT_EQ(sounds.played[0].file, sound) << c.why;
    }
}

// The clip is no real clip: the media back end takes it, then reports it damaged, which is
// one way out of the wait; the others cut the wait short. Each leaves the card idle with
// the views refreshed.
TEST_F(MediaCardWindows, TheVideoWaitEndsOnEveryWayOut) {
    struct Case { const char* name; std::function<void(VideoCardWindow*)> during; bool window_stays; };
    const Case cases[] = {
        {"clip ends or fails", [](VideoCardWindow*) {}, true},
        {"power off", [this](VideoCardWindow*) { machine.power_on = 0; }, true},
        {"reset", [this](VideoCardWindow*) { machine.machine_mode = MachineMode::reset; }, true},
        {"window closed", [](VideoCardWindow* card) { card->close_form(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the power off or the machine in reset.
        power_on_bare();
        auto* card = open<VideoCardWindow>("Video_Card");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->windowTitle(), "Video Card");
        // Closing destroys the window, so checks after the store go through this pointer, which
        // turns null by itself; the raw `card` would dangle.
        const QPointer<VideoCardWindow> watched(card);
        memory_views.busy_cells.clear();
        bool seen_playing = false;
        // Registered before the store, which returns only when the wait is over. `seen_playing`
        // shows that the wait was really entered.
        when([watched] { return watched && watched->playing(); }, [&] {
            seen_playing = true;
            c.during(card);
        });
        store(0xF026, 2);
        EXPECT_TRUE(seen_playing);
        EXPECT_FALSE(watched && watched->playing());
        ASSERT_FALSE(memory_views.busy_cells.empty());
        EXPECT_EQ(memory_views.busy_cells.front().second, 1);
        // With the power on, the last refresh must show an idle 0. After a power-off the views
        // need only agree with whatever the cell holds.
        EXPECT_EQ(memory_views.busy_cells.back().second, machine.power_on == 1 ? 0 : machine.memory_cells[0xF006].cell_value);
        if (machine.power_on == 1) {
            EXPECT_EQ(machine.memory_cells[0xF006].cell_value, 0);
        }
        // The closed window goes away in a later pass of events, so its survival is checked after
        // one.
        settle();
        EXPECT_EQ(static_cast<bool>(watched), c.window_stays);
        area.closeAllSubWindows();
        settle();
    }
}

// The shipped example: its first frame shows in the card's picture; the test then resets.
TEST_F(MediaCardWindows, TheExampleClipPlaysInThePicture) {
    const QString source = QString::fromLocal8Bit(std::getenv("ONDRAKITE_SOURCE_DIR")) + "/data";
    // QFile::copy does not overwrite, so the fixture's config has to go first.
    QFile::remove(folder("config") + "/video.cfg");
    ASSERT_TRUE(QFile::copy(source + "/video.cfg", folder("config") + "/video.cfg"));
    ASSERT_TRUE(QFile::copy(source + "/video/ondrakite.avi", folder("video") + "/ondrakite.avi"));
    auto* card = open<VideoCardWindow>("Video_Card");
    ASSERT_NE(card, nullptr);
    const QImage black = card->tvpicture();
    bool shown = false;
    // The picture differs from the black copy once a frame is drawn. The reset then ends the wait
    // without playing the clip out.
    when([&] { return card->tvpicture() != black; }, [&] {
        shown = true;
        EXPECT_EQ(machine.memory_cells[0xF006].cell_value, 1);
        machine.machine_mode = MachineMode::reset;
    });
    store(0xF026, 1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(machine.memory_cells[0xF006].cell_value, 0);
    EXPECT_EQ(card->tvpicture(), black);  // closed again
}

TEST_F(MediaCardWindows, TheVideoCardIgnoresMissingEntriesAndThePowerOff) {
    auto* card = open<VideoCardWindow>("Video_Card");
    ASSERT_NE(card, nullptr);
    // 65538 is 65536 + 2, which cut down to 16 bits would start the good entry 2.
    for (int32_t value : {3, 65538}) store(0xF026, value);
    EXPECT_TRUE(memory_views.busy_cells.empty());  // never busy
    machine.power_on = 0;
    machine.machine_mode = MachineMode::power_off;
    store(0xF026, 2);
    EXPECT_TRUE(memory_views.busy_cells.empty());
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_EQ(machine.machine_mode, MachineMode::power_off);
}

}  // namespace
}  // namespace ondrakite

/*
 * Drives the sound and video card handlers with a scripted card backend and checks which file each
 * port value plays. FakeCard supplies the configured names and, during play, samples both busy
 * cells, so a test sees the state the handler set around the call. The fixture wires one Machine
 * to the recording hooks and the fake; the tests then read results from the fake's lists, the hook
 * log and the cells. The two cards differ on purpose in what the tests expect: the sound card goes
 * busy even when nothing can play and reports a power-off, the video card does neither.
 */
#include "devices/core/media_cards.h"

#include <gtest/gtest.h>

#include <map>

#include "common/testing/temp_folder.h"
#include "devices/core/output_port_dispatcher.h"
#include "devices/core/port_tables.h"
#include "engine/core/testing/recording_hooks.h"

namespace ondrakite {
namespace {

using testing_support::TempFolder;

// Entries by value; play records the path and what the busy cells held meanwhile.
class FakeCard : public MediaCardBackend {
public:
    explicit FakeCard(Machine& machine) : machine_(machine) {}
    std::optional<std::string> configured_name(int32_t value) override {
        looked_up.push_back(value);
        const auto entry = entries.find(value);
        if (entry == entries.end()) return std::nullopt;
        return entry->second;
    }
    void play(const std::string& path) override {
        played.push_back(path);
        // The cells are sampled before on_play runs, so the pair (sound first, video second) holds
        // what the handler set, not what the callback changes.
        busy_while_playing.push_back({machine_.memory_cells[sound_card_busy_cell].cell_value,
                                      machine_.memory_cells[video_card_busy_cell].cell_value});
        // Calling an empty std::function throws, so tests that set no callback skip this.
        if (on_play) on_play();
    }

    std::map<int32_t, std::string> entries;
    std::vector<int32_t> looked_up;
    std::vector<std::string> played;
    std::vector<std::pair<int32_t, int32_t>> busy_while_playing;
    std::function<void()> on_play;

private:
    Machine& machine_;
};

class MediaCards : public ::testing::Test {
protected:
    // hooks and card are built from machine, so machine must stay declared above them: members are
    // constructed in declaration order.
    MediaCards() : hooks(machine), card(machine) {
        init_output_port_table(machine.output_ports);
        machine.power_on = 1;
        machine.machine_mode = MachineMode::run;
        machine.windows.port_monitor_open = -1;
        machine.windows.memory_walker_open = -1;
        // Both cells are cleared because a 1 in the sound cell makes the sound card ignore the
        // write.
        machine.memory_cells[sound_card_busy_cell].cell_value = 0;
        machine.memory_cells[video_card_busy_cell].cell_value = 0;
        // The files only have to exist; the fake records paths and opens nothing.
        folder.write("chime.wav", "RIFF");
        folder.write("clip.avi", "RIFF");
        // Only 3 and 4 can play, 4 after trimming. 5 names a file that is not on disk, 6 climbs
        // out of the folder, 7 is an absolute path to a file that does exist, and 8 comes back to
        // chime.wav by way of "..".
        card.entries = {{3, "chime.wav"}, {4, "  clip.avi  "}, {5, "gone.wav"}, {6, "../chime.wav"},
                        {7, folder.file("chime.wav")}, {8, "sub/../chime.wav"}};
    }
    void sound(int32_t value) { output_sound_card(machine, hooks, card, folder.path().string(), value); }
    void video(int32_t value) { output_video_card(machine, hooks, card, folder.path().string(), value); }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(hooks.calls.begin(), hooks.calls.end(), call));
    }

    TempFolder folder;
    Machine machine;
    RecordingHooks hooks;
    FakeCard card;
};

TEST_F(MediaCards, EntryKeysAreTheWholeValue) {
    EXPECT_EQ(media_entry_key(7), "7");
    EXPECT_EQ(media_entry_key(256), "256");
    EXPECT_EQ(media_entry_key(65539), "65539");
    EXPECT_EQ(media_entry_key(-2), "-2");
}

TEST_F(MediaCards, NamesStayInsideTheirFolder) {
    struct Case { const char* name; std::optional<std::string> path; };
    // Blanks around a name are trimmed, and a name that is blank throughout gives no path.
    // Backslashes separate parts just as slashes do. ".." is refused only as a whole part, so
    // "a..b.wav" passes.
    const Case cases[] = {
        {"a.wav", "/m/a.wav"},  {" sub/a.wav ", "/m/sub/a.wav"}, {"", std::nullopt},   {"   ", std::nullopt},
        {"/etc/a", std::nullopt}, {"\\a.wav", std::nullopt},     {"C:a.wav", std::nullopt},
        {"../a.wav", std::nullopt}, {"x/../../a", std::nullopt}, {"x\\..\\a", std::nullopt},
        {"..", std::nullopt},   {"a..b.wav", "/m/a..b.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(media_file_in("/m", c.name), c.path);
    }
}

TEST_F(MediaCards, SoundPlaysItsEntryWithTheBusyCellSet) {
    sound(3);
    // ASSERT ends the test here if nothing was played, since the next line indexes the first
    // sample.
    ASSERT_EQ(card.played, std::vector<std::string>{folder.file("chime.wav")});
    EXPECT_EQ(card.busy_while_playing[0], (std::pair<int32_t, int32_t>{1, 0}));
    EXPECT_EQ(machine.memory_cells[sound_card_busy_cell].cell_value, 0);
    EXPECT_EQ(count("refresh_port_monitor()"), 2);
    EXPECT_EQ(count("refresh_memory_views()"), 2);
    EXPECT_TRUE(hooks.message_boxes.empty());
}

TEST_F(MediaCards, SoundWithoutAPlayableEntryPlaysNothingAndEndsIdle) {
    // 9 has no entry. 65539 is 65536 + 3 and 259 is 256 + 3, so cutting either to a byte would
    // find entry 3 and play chime.wav.
    for (int32_t value : {9, 5, 6, 7, 8, 65539, 259}) {
        SCOPED_TRACE(value);
        hooks.clear_log();
        sound(value);
        EXPECT_TRUE(card.played.empty());
        EXPECT_EQ(machine.memory_cells[sound_card_busy_cell].cell_value, 0);
        EXPECT_EQ(count("refresh_port_monitor()"), 2);  // shown busy, then idle
        EXPECT_TRUE(hooks.message_boxes.empty());
    }
    EXPECT_EQ(card.looked_up.back(), 259);  // never cut to a byte
}

TEST_F(MediaCards, SoundIgnoresWritesWhileBusyAndReportsPowerOff) {
    machine.memory_cells[sound_card_busy_cell].cell_value = 1;
    sound(3);
    EXPECT_TRUE(card.looked_up.empty());
    EXPECT_EQ(machine.memory_cells[sound_card_busy_cell].cell_value, 1);

    // The busy cell still holds 1 here, yet the message appears and the mode drops from run to
    // step: the power is tested before the busy cell.
    machine.power_on = 0;
    sound(3);
    EXPECT_EQ(machine.machine_mode, MachineMode::step);
    ASSERT_EQ(hooks.message_boxes.size(), 1u);
    EXPECT_EQ(hooks.message_boxes[0].title, "Output Device Error");
}

TEST_F(MediaCards, VideoPlaysTrimmedNamesAndIsSilentWithThePowerOff) {
    video(4);
    ASSERT_EQ(card.played, std::vector<std::string>{folder.file("clip.avi")});
    EXPECT_EQ(card.busy_while_playing[0], (std::pair<int32_t, int32_t>{0, 1}));
    EXPECT_EQ(machine.memory_cells[video_card_busy_cell].cell_value, 0);

    hooks.clear_log();
    // 65540 is 65536 + 4 and would replay clip.avi if it were cut. The file is settled before the
    // busy cell is touched, so a value without one causes no refresh.
    for (int32_t value : {9, 5, 6, 65540}) video(value);
    EXPECT_EQ(card.played.size(), 1u);
    EXPECT_EQ(count("refresh_port_monitor()"), 0);  // never busy

    machine.power_on = 0;
    video(4);
    EXPECT_EQ(card.played.size(), 1u);
    EXPECT_TRUE(hooks.message_boxes.empty());
}

TEST_F(MediaCards, PowerOffDuringAPlayLeavesTheUnsetCell) {
    // Stands in for the power lever being used mid-play. The handler must not write its usual idle
    // 0 afterwards, or a powered-down cell would look like initialised RAM.
    card.on_play = [&] {
        machine.power_on = 0;
        machine.memory_cells[video_card_busy_cell].cell_value = ram_unset_value;
    };
    video(4);
    EXPECT_EQ(machine.memory_cells[video_card_busy_cell].cell_value, ram_unset_value);
}

}  // namespace
}  // namespace ondrakite

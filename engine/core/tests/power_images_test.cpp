/*
 * Checks how the machine's cell table is filled at power-on, forgotten at power-off and
 * overwritten by an EPROM file, and how the panels are put back on reset. The fixture dirties
 * chosen cells with 42, a breakpoint and a marker, so a test can tell cells that were written from
 * cells that were left alone. Calls to the hooks end up as strings in hooks.calls, and the tests
 * compare that list exactly, so the order of the calls counts as much as their presence.
 */
#include "engine/core/power_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/eprom_file.h"
#include "common/testing/temp_folder.h"
#include "engine/core/system_eprom_loader.h"
#include "engine/core/testing/engine_fixture.h"

using namespace ondrakite;
using testing_support::TempFolder;

namespace {

using CallList = std::vector<std::string>;

class PowerImages : public EngineTest {
protected:
    // A machine in the middle of a session: touched memory, breakpoints, markers. The event
    // pumps are logged as "events" among the calls, so that the tests see where they fall.
    void SetUp() override {
        // Pumps are numbered from 1 and the numbering runs on when a test clears hooks.calls. A
        // test that pumps more than twenty times would get no "events" entry for the later ones.
        for (int pump = 1; pump <= 20; ++pump)
            hooks.at_pump(pump, [](RecordingHooks& h) { h.calls.push_back("events"); });
        // 42 is none of 0, 256 and 257, the values expected below in cells without text or noise,
        // so a cell that still holds it was not written. 0x10000 is the last cell of the table.
        for (int32_t address : {0, 5, 0x2000, 0x4000, 0xD800, 0xF000, 0xF025, 0xF040, 0x10000}) {
            machine.memory_cells[address].cell_value = 42;
            machine.memory_cells[address].breakpoint_flag = breakpoint_set;
            machine.memory_cells[address].pc_marker = pc_marker_set;
        }
    }

    // Sets the flags directly, so that opening the windows leaves nothing in the call log. Both -1
    // and 1 serve as "open".
    void open_every_window() {
        machine.windows.memory_walker_open = -1;
        machine.windows.port_monitor_open = -1;
        machine.windows.register_display_open = 1;
        for (int port : {0, 1, 2, 3, 8}) machine.output_ports[port].plugged = 1;
        machine.input_ports[big_red_button_port].plugged = 1;
        machine.primary_input_devices[switch_panel_entry].plugged = 1;
        machine.primary_input_devices[keypad_entry].plugged = 1;
    }

    std::string eprom_file(int32_t start, std::vector<int32_t> values) {
        // The end address is inclusive: three values from 0x4000 give 0x4002. Braced initialisers
        // are evaluated left to right, so size() is read before the vector is moved away.
        const EpromFile eprom{eprom_file_header, start, start + static_cast<int32_t>(values.size()) - 1,
                              std::move(values)};
        return folder.write("system.sro", format_eprom_file(eprom).value());
    }

    int32_t value(int32_t address) const { return machine.memory_cells[address].cell_value; }

    // Its state carries on from one power-up to the next within a test, which is why two images
    // built with it differ.
    VideoNoise noise;
    TempFolder folder;
};

}  // namespace

TEST_F(PowerImages, PowerUpBuildsTheFreshImage) {
    power_up_memory(machine, hooks, noise, "");

    // 257 marks a ROM cell with no content and 256 a RAM cell; both lie outside a byte, so neither
    // can be mistaken for stored data. 29, 67 and 103 are the first cells after the three filler
    // texts.
    const struct { int32_t address; int32_t value; } cells[] = {
        {0, 0}, {29, 257}, {47, 257}, {67, 257}, {79, 257}, {103, 257}, {0x2000, 257}, {0x3FFF, 257},
        {0x4000, 256}, {0xD7FF, 256}, {0xF000, 0}, {0xF01F, 0}, {0xF020, 0}, {0xF03F, 0},
        {0xF040, 42}, {0x10000, 42},  // no device there: unchanged
    };
    for (const auto& c : cells) EXPECT_EQ(value(c.address), c.value) << std::hex << c.address;

    for (const FillerLine& line : rom_filler_lines)
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            // The cast below keeps a character from turning negative where char is signed; the
            // range check then holds the text to printable ASCII.
            const int32_t code = value(line.first_address + static_cast<int32_t>(i));
            EXPECT_EQ(code, static_cast<unsigned char>(line.text[i]));
            EXPECT_TRUE(code >= 32 && code <= 126) << code;
        }
    // One more character in the first text would make this sum 30 and put a letter into cell 29,
    // where the table above expects 257.
    EXPECT_EQ(rom_filler_lines[0].first_address + rom_filler_lines[0].text.size(), 29u);
    EXPECT_EQ(rom_filler_lines[1].first_address + rom_filler_lines[1].text.size(), 67u);
    EXPECT_EQ(rom_filler_lines[2].first_address + rom_filler_lines[2].text.size(), 103u);

    // ASSERT stops at the first bad cell instead of reporting up to 6144 of them. 0 is as wrong
    // here as 256.
    for (int32_t address = 0xD800; address <= 0xEFFF; ++address)
        ASSERT_TRUE(value(address) >= 1 && value(address) <= 255) << std::hex << address;
}

// Power-up rewrites the value at 0x4000 but not the flags beside it; clearing those is the work of
// power_down_memory.
TEST_F(PowerImages, PowerUpLeavesBreakpointsAndMarkers) {
    power_up_memory(machine, hooks, noise, "");
    EXPECT_EQ(machine.memory_cells[0x4000].breakpoint_flag, breakpoint_set);
    EXPECT_EQ(machine.memory_cells[0x4000].pc_marker, pc_marker_set);
}

TEST_F(PowerImages, VideoRamIsTheSameEveryProgramStartAndNewAtEveryPowerOn) {
    auto video_ram = [this] {
        // The end iterator is exclusive, so this copies 0xD800 to 0xEFFF. A copy is needed because
        // the next power-up overwrites the cells.
        return std::vector<MemoryCell>(machine.memory_cells.begin() + 0xD800, machine.memory_cells.begin() + 0xF000);
    };
    auto same_values = [](const std::vector<MemoryCell>& a, const std::vector<MemoryCell>& b) {
        // Compares values alone, since the flags are not part of the noise. This form of
        // std::equal needs b to be at least as long as a.
        return std::equal(a.begin(), a.end(), b.begin(), [](auto& x, auto& y) { return x.cell_value == y.cell_value; });
    };
    power_up_memory(machine, hooks, noise, "");
    const auto first = video_ram();
    power_up_memory(machine, hooks, noise, "");
    const auto second = video_ram();
    EXPECT_FALSE(same_values(first, second));

    // A second machine with a newly built VideoNoise stands for a new program start: the sequence
    // begins again, so the image must match the first one, not the second.
    Machine other;
    RecordingHooks other_hooks(other);
    VideoNoise fresh;
    power_up_memory(other, other_hooks, fresh, "");
    EXPECT_TRUE(std::equal(first.begin(), first.end(), other.memory_cells.begin() + 0xD800,
                           [](auto& x, auto& y) { return x.cell_value == y.cell_value; }));
}

TEST(VideoNoise, CellValuesCoverOneTo255AndNothingElse) {
    VideoNoise noise;
    std::set<int32_t> seen;
    for (int i = 0; i < 200000; ++i) seen.insert(noise.next_cell_value());
    // 255 different integers with 1 as the smallest and 255 as the largest leave no gap. With
    // 200000 draws each value has about 784 chances to turn up.
    EXPECT_EQ(seen.size(), 255u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 255);
}

TEST_F(PowerImages, PowerUpRefreshesTheOpenViewsOnce) {
    power_up_memory(machine, hooks, noise, "");
    EXPECT_EQ(hooks.calls, (CallList{"events", "events"}));

    open_every_window();
    hooks.calls.clear();
    power_up_memory(machine, hooks, noise, "");
    // The refreshes fall between the two pumps. The register display is open as well but gets no
    // call on power-up.
    EXPECT_EQ(hooks.calls, (CallList{"events", "refresh_memory_views()", "refresh_port_monitor()", "events"}));
}

TEST_F(PowerImages, PowerUpLoadsTheChosenEpromOverTheFreshImage) {
    machine.windows.memory_walker_open = -1;
    // 12288 is 0x3000, so the file covers 0x1000 to 0x3FFF and values[12287] lands in the last ROM
    // cell.
    std::vector<int32_t> values(12288, 257);
    values[0] = 0xA5;
    values[12287] = 7;
    const std::string path = eprom_file(0x1000, values);

    power_up_memory(machine, hooks, noise, path);
    EXPECT_EQ(value(0x0FFF), 257);
    EXPECT_EQ(value(0x1000), 0xA5);
    EXPECT_EQ(value(0x2000), 257);
    EXPECT_EQ(value(0x3FFF), 7);
    EXPECT_EQ(value(1), 'O');  // below the EPROM the filler stays
    // The first refresh comes from the loader, before any pump; the second is the one power-up
    // makes for itself.
    EXPECT_EQ(hooks.calls, (CallList{"refresh_memory_views()", "events", "refresh_memory_views()", "events"}));
}

TEST_F(PowerImages, EpromNamingRamReplacesTheUnsetCells) {
    // The loader is not confined to ROM: three values fill 0x4000 to 0x4002, and 0x4003 keeps the
    // 256 of the fresh image.
    power_up_memory(machine, hooks, noise, eprom_file(0x4000, {1, 2, 3}));
    EXPECT_EQ(value(0x4000), 1);
    EXPECT_EQ(value(0x4002), 3);
    EXPECT_EQ(value(0x4003), 256);
}

TEST_F(PowerImages, MissingOrEmptyEpromChoiceIsSkippedSilently) {
    // No choice, a file that does not exist, and a directory. Each gets its own machine, so an
    // image from an earlier round cannot hide a failure.
    for (const std::string& path : {std::string(), folder.file("gone.sro"), folder.path().string()}) {
        Machine fresh;
        RecordingHooks fresh_hooks(fresh);
        VideoNoise fresh_noise;
        power_up_memory(fresh, fresh_hooks, fresh_noise, path);
        EXPECT_EQ(fresh.memory_cells[0x1000].cell_value, 257) << path;
        EXPECT_TRUE(fresh_hooks.calls.empty()) << path;
        EXPECT_TRUE(fresh_hooks.message_boxes.empty()) << path;
        // SetUp registered its logging on the fixture's hooks and not on these, so the pumps show
        // up in the count while calls stays empty.
        EXPECT_EQ(fresh_hooks.pumps(), 2) << path;
    }
}

TEST_F(PowerImages, PowerDownForgetsMemoryBreakpointsAndMarkers) {
    power_down_memory(machine, hooks);
    EXPECT_EQ(value(0), 42);  // cell 0 is left alone
    for (int32_t address = 1; address <= 0x3FFF; ++address) ASSERT_EQ(value(address), 257) << address;
    // Unlike power-up, this runs straight through the video RAM and the device addresses up to the
    // last cell.
    for (int32_t address = 0x4000; address <= 0x10000; ++address) ASSERT_EQ(value(address), 256) << address;
    // The flags are cleared in cell 0 too, although its value is kept.
    for (const MemoryCell& cell : machine.memory_cells) {
        ASSERT_EQ(cell.breakpoint_flag, 0) << cell.cell_address;
        ASSERT_EQ(cell.pc_marker, 0) << cell.cell_address;
    }
}

TEST_F(PowerImages, ABreakpointSetBeforePowerOffIsGoneAfterPowerOn) {
    power_down_memory(machine, hooks);
    power_up_memory(machine, hooks, noise, "");
    EXPECT_EQ(machine.memory_cells[0x4000].breakpoint_flag, 0);
}

TEST_F(PowerImages, PowerDownWithEverythingClosedTouchesOnlyTheStatusBarAndTheLatch) {
    machine.big_red_latched = -1;
    power_down_memory(machine, hooks);
    // Arguments are logged with a bare comma between them, so the text put in the status bar is a
    // single space.
    EXPECT_EQ(hooks.calls, (CallList{"events", "set_status_text(message, )", "events", "events"}));
    EXPECT_EQ(machine.big_red_latched, 0);
}

TEST_F(PowerImages, PowerDownBlanksThePluggedDevicesInOrder) {
    open_every_window();
    machine.big_red_latched = -1;
    power_down_memory(machine, hooks);
    // The views are refreshed between the first and second pump, the devices blanked between the
    // second and third. The button is released because it is plugged in; the test above shows the
    // latch cleared without that call.
    EXPECT_EQ(hooks.calls, (CallList{
                               "events", "set_status_text(message, )", "refresh_port_monitor()", "refresh_memory_views()",
                               "update_register_display()", "events", "blank_memory_mapped_display()",
                               "output_led_display(0)", "show_segment_digit(1,1,8000)", "show_segment_digit(2,1,117)",
                               "show_segment_digit(3,1,117)", "show_segment_digit(3,2,117)", "release_big_red_button()",
                               "events",
                           }));
    EXPECT_EQ(machine.big_red_latched, 0);
}

TEST_F(PowerImages, ResetPanelsActsOnlyWithThePowerOn) {
    open_every_window();
    machine.power_on = 0;
    // Either condition alone must keep it silent: here all is open with the power off, below the
    // power is on with nothing open.
    reset_panels(machine, hooks);
    EXPECT_TRUE(hooks.calls.empty());

    Machine closed;
    RecordingHooks closed_hooks(closed);
    closed.power_on = 1;
    reset_panels(closed, closed_hooks);
    EXPECT_TRUE(closed_hooks.calls.empty());
}

TEST_F(PowerImages, ResetPanelsPutsTheOpenPanelsBack) {
    open_every_window();
    machine.power_on = 1;
    reset_panels(machine, hooks);
    // The walker comes first, then the switches, then the keypad. The port monitor and the
    // register display are open too, but have no entry here.
    EXPECT_EQ(hooks.calls, (CallList{
                               "set_memory_walker_background(16777215)",
                               "set_control_enabled(reset_switch,0)", "set_control_picture(reset_switch,2000)", "set_control_picture(enter_switch,2010)",
                               "set_control_picture(run_switch,2010)", "set_control_picture(step_switch,2010)", "set_control_enabled(run_switch,1)",
                               "set_control_enabled(step_switch,1)", "set_control_enabled(enter_switch,1)",
                               "set_control_enabled(key_reset,1)", "set_control_enabled(key_run,1)", "set_control_enabled(key_step,1)", "set_control_enabled(key_enter,1)",
                               "set_control_enabled(key_clear,1)", "set_control_enabled(address_switch,1)", "set_control_enabled(data_switch,1)",
                               "set_control_colour(key_reset,255)", "set_control_colour(key_run,600)", "set_control_colour(key_step,600)",
                               "set_control_colour(address_switch,255)", "set_control_colour(data_switch,600)", "set_control_colour(key_clear,600)",
                               "clear_keypad_display()", "return_keypad_to_address_entry()",
                           }));
}

// Takes over the fixture with its dirty cells, so "nothing stored" can be seen as 42 left in
// place.
class SystemEpromLoader : public PowerImages {};

TEST_F(SystemEpromLoader, ASingleBlankPathLoadsAndShowsNothing) {
    load_system_eprom_file(machine, hooks, " ");
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(SystemEpromLoader, AFileThatCannotBeReadIsSkippedWithoutAWord) {
    // With the walker open a completed load would log a refresh, so an empty log shows that the
    // loader gave up before that point.
    machine.windows.memory_walker_open = -1;
    load_system_eprom_file(machine, hooks, folder.file("vanished.sro"));
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(SystemEpromLoader, DamagedFilesShowTheBoxAndStoreNothing) {
    machine.windows.memory_walker_open = -1;
    // The second file promises three values (4096 to 4098) and holds two; 4294967296 is 2 to the
    // power 32; 65537 is one past the last cell.
    const struct { const char* why; std::string text; } cases[] = {
        {"memory image file", "ONDRAKITE RAM FILE Version 1.0.0.0\r\n 16384 \r\n 16384 \r\nondrakite\r\n \r\n"
                              "START OF DATA\r\n 1\r\nEND OF DATA\r\n"},
        {"ends early", "h\r\n 4096 \r\n 4098 \r\nSTART OF DATA\r\n 1\r\n 2\r\n"},
        {"value beyond 32 bits", "h\r\n 4096 \r\n 4097 \r\nSTART OF DATA\r\n 1\r\n 4294967296\r\n"},
        {"address past the table", "h\r\n 65536 \r\n 65537 \r\nSTART OF DATA\r\n 1\r\n 1\r\n"},
    };
    for (const auto& c : cases) {
        hooks.calls.clear();
        load_system_eprom_file(machine, hooks, folder.write("bad.sro", c.text));
        EXPECT_EQ(hooks.calls, (CallList{"show_message_box(16,Swap System EPROM)"})) << c.why;
        // ASSERT, because the next check reads element 0.
        ASSERT_EQ(hooks.message_boxes.size(), 1u) << c.why;
        EXPECT_EQ(hooks.message_boxes[0].text,
                  "An unexpected error occured when reading the EPROM file. Please check the source and try again");
        // The boxes are kept in a list of their own, which clearing hooks.calls does not empty.
        hooks.message_boxes.clear();
        // In the middle two files the first value is a valid 1 for 0x1000, so 257 here shows that
        // nothing is stored before the whole file has been accepted.
        EXPECT_EQ(value(0x1000), 257) << c.why;
        EXPECT_EQ(value(0x4000), 42) << c.why;
        EXPECT_EQ(value(0x10000), 42) << c.why;
    }
}

TEST_F(SystemEpromLoader, EndBeforeStartPassesTheCheckAndLoadsNothing) {
    machine.windows.memory_walker_open = -1;
    // 4095 is one below the start, which makes a stretch of zero values; that counts as a complete
    // load, so the refresh still comes.
    load_system_eprom_file(machine, hooks, folder.write("empty.sro", "h\r\n 4096 \r\n 4095 \r\nSTART OF DATA\r\n"));
    EXPECT_EQ(hooks.calls, (CallList{"refresh_memory_views()"}));
    EXPECT_EQ(value(0x2000), 42);
    EXPECT_EQ(value(0x4000), 42);
}

TEST_F(SystemEpromLoader, ValuesBeyondAByteAreStoredAsRead) {
    // Nothing is cut to eight bits: 512 does not become 0, nor -1 become 255.
    load_system_eprom_file(machine, hooks, eprom_file(0x4000, {512, -1}));
    EXPECT_EQ(value(0x4000), 512);
    EXPECT_EQ(value(0x4001), -1);
}

TEST_F(SystemEpromLoader, ACompleteLoadStoresTheFilesStretchAndThenRefreshes) {
    // Two values from 0xFFFF reach 0x10000, the highest address a file may name.
    load_system_eprom_file(machine, hooks, eprom_file(0xFFFF, {9, 10}));
    EXPECT_EQ(value(0xFFFF), 9);
    EXPECT_EQ(value(0x10000), 10);
    EXPECT_TRUE(hooks.calls.empty());  // walker closed

    machine.windows.memory_walker_open = -1;
    load_system_eprom_file(machine, hooks, eprom_file(0x2000, {0, 257}));
    EXPECT_EQ(value(0x2000), 0);
    EXPECT_EQ(value(0x2001), 257);
    EXPECT_EQ(hooks.calls, (CallList{"refresh_memory_views()"}));
}

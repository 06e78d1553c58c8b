/*
 * Runs the paper tape trap against real files in a temporary folder, with the window's part played
 * by FakeMechanism. A test scripts the dialog answers, puts the program counter on an entry point
 * and calls the trap; it then compares files, memory, messages and the number of frames, sounds
 * and pauses. The during_pause callback lets a test change the machine in the middle of an
 * operation, as window events would. The PaperTape under test keeps references to the fixture's
 * machine and mechanism, so both are reset in place and never replaced.
 */
#include "devices/core/paper_tape.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "common/port_tables.h"
#include "common/testing/temp_folder.h"
#include "devices/core/port_tables.h"
#include "engine/core/machine.h"
#include "engine/core/power_images.h"
#include "engine/core/testing/recording_hooks.h"

namespace ondrakite {
namespace {

using testing_support::TempFolder;

// Answers the dialogs from a script and records what the machine shows and sounds.
class FakeMechanism : public PaperTapeMechanism {
public:
    std::optional<std::string> choose_tape_to_punch() override { return take(punch_answer, "save"); }
    std::optional<std::string> choose_tape_to_read() override { return take(read_answer, "open"); }
    void show_frame(int picture_id) override { frames.push_back(picture_id); }
    void pause(int milliseconds) override {
        paused_ms += milliseconds;
        // The count advances only while a callback is set, so pauses stays 0 in the other tests;
        // paused_ms adds up in both cases. The first pause is number 1.
        if (during_pause) during_pause(++pauses);
    }
    void play_tape_sound() override { ++sounds; }
    void show_message(std::string_view text, std::string_view title) override {
        messages.push_back({std::string(title), std::string(text)});
    }
    void refresh_memory_views() override { ++refreshes; }

    std::optional<std::string> punch_answer;
    std::optional<std::string> read_answer;
    std::vector<std::string> dialogs;
    std::vector<int> frames;
    int paused_ms = 0;
    int pauses = 0;
    std::function<void(int pause)> during_pause;  // what the window's events do meanwhile
    int sounds = 0;
    int refreshes = 0;
    std::vector<std::pair<std::string, std::string>> messages;  // title, text

private:
    // The request is logged even when the answer is a cancel, so an empty dialogs list proves that
    // no operation began. The answer is not used up and serves repeated calls.
    std::optional<std::string> take(const std::optional<std::string>& answer, const char* kind) {
        dialogs.push_back(kind);
        return answer;
    }
};

class PaperTapeTrap : public ::testing::Test {
protected:
    // tape binds to machine and mechanism, so it has to be declared after them.
    PaperTapeTrap() : tape(machine, mechanism) {
        init_output_port_table(machine.output_ports);
        machine.output_ports[paper_tape_port].plugged = 1;
        machine.power_on = 1;
        machine.machine_mode = MachineMode::run;
        // Each cell gets the low byte of its address: $4000 holds 0, $40FF holds 255, $4100 holds
        // 0 again and $41FF holds 255.
        for (int32_t address = 0x4000; address <= 0x41FF; ++address)
            machine.memory_cells[address].cell_value = address & 0xFF;
        // One cell keeps the unset marker, which is no byte value, to show that it survives
        // punching and reading.
        machine.memory_cells[0x4001].cell_value = ram_unset_value;
    }
    void call(int32_t entry) {
        machine.cpu.program_counter = entry;
        // A finished operation leaves the mode at reset, so run is set again before each call.
        machine.machine_mode = MachineMode::run;
        tape.trap_paper_tape_calls();
    }
    void expect_reset() const {
        EXPECT_EQ(machine.cpu.program_counter, 0);
        EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    }
    // The power lever's off: the mode, then the powered-down memory.
    void switch_power_off() {
        machine.power_on = 0;
        machine.machine_mode = MachineMode::power_off;
        RecordingHooks hooks(machine);
        power_down_memory(machine, hooks);
    }
    // The full path serves as the dialog's answer and so becomes the tape's label.
    std::string punch(const std::string& name) {
        mechanism.punch_answer = folder.file(name);
        call(paper_tape_punch_entry);
        return folder.file(name);
    }

    TempFolder folder;
    Machine machine;
    FakeMechanism mechanism;
    PaperTape tape;
};

TEST_F(PaperTapeTrap, PunchWritesTheTapeLineForLine) {
    const std::string path = punch("tape.pta");
    expect_reset();
    EXPECT_TRUE(mechanism.messages.empty());
    EXPECT_TRUE(tape.label().empty());

    // getline removes only the line feed, so the carriage return of each CR LF ending stays in the
    // expected strings.
    std::istringstream text(TempFolder::read(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // Six lines come before the data, then 512 values and the end line: 6 + 512 + 1 = 519. The
    // value of $4000 + n is therefore at index 6 + n, and $41FF (n = 511) at 517.
    ASSERT_EQ(lines.size(), 519u);
    EXPECT_EQ(lines[0], "ONDRAKITE PAPER TAPE FILE Version 1.0.0.0\r");
    EXPECT_EQ(lines[1], " 16384 \r");
    EXPECT_EQ(lines[2], " 16895 \r");
    EXPECT_EQ(lines[3], "Paper Tape File " + path + "\r");
    EXPECT_EQ(lines[4], "Paper Tape File\r");
    EXPECT_EQ(lines[5], "START OF DATA\r");
    EXPECT_EQ(lines[6], " 0\r");
    // This is $4001: the unset marker is written as its number, 256, and not as a blank or a 0.
    EXPECT_EQ(lines[7], " 256\r");
    EXPECT_EQ(lines[517], " 255\r");
    EXPECT_EQ(lines[518], "END OF DATA\r");

    // The animation: run-in, two sounded frames, then 20 punch pairs and the run-out.
    EXPECT_EQ(mechanism.frames.size(), 7u + 2 + 40 + 3);
    EXPECT_EQ(mechanism.frames.front(), 400);
    EXPECT_EQ(mechanism.frames.back(), 540);
    // 45 of the 52 frames are sounded; the seven of the run-in are silent.
    EXPECT_EQ(mechanism.sounds, 2 + 40 + 3);
    EXPECT_EQ(mechanism.paused_ms, 900 + 2175);
    // The working file beside the tape has been renamed into place, so nothing of that name
    // remains.
    EXPECT_FALSE(std::filesystem::exists(path + ".punching"));
}

TEST_F(PaperTapeTrap, ReadingBackRestoresMemoryAndReports) {
    const std::string path = punch("round.pta");
    // Memory is overwritten with 9 first; otherwise the checks below would pass even if nothing
    // were loaded.
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) machine.memory_cells[address].cell_value = 9;
    // Assigning a fresh value clears counters, messages and answers, but the object stays where it
    // is, so the reference held by tape remains valid.
    mechanism = {};
    mechanism.read_answer = path;
    call(paper_tape_read_entry);
    expect_reset();
    EXPECT_EQ(machine.memory_cells[0x4001].cell_value, ram_unset_value);
    EXPECT_EQ(machine.memory_cells[0x41FF].cell_value, 0xFF);
    ASSERT_EQ(mechanism.messages.size(), 1u);
    EXPECT_EQ(mechanism.messages[0].first, "Paper Tape Reader");
    EXPECT_EQ(mechanism.messages[0].second,
              " 512 Bytes of RAM data have been loaded starting at address $4000");
    EXPECT_EQ(mechanism.paused_ms, 700 + 790);
    EXPECT_EQ(mechanism.refreshes, 1);
    EXPECT_TRUE(tape.label().empty());
}

TEST_F(PaperTapeTrap, ReaderTakesTheTapesOwnRangeAndChecksItWhole) {
    struct Case { const char* name; std::string text; bool loads; const char* report; };
    const std::string head = "any header\r\n";
    // 20480 is $5000, so "two" fills $5000 and $5001. "lower" spells the start line in small
    // letters, "short" gives one value for two addresses, "outside" begins just past $FFFF and
    // "negative" begins below 0. report is null for tapes that must be refused, and is then not
    // read.
    const Case cases[] = {
        {"two", head + " 20480 \r\n 20481 \r\nt\r\nc\r\nSTART OF DATA\r\n 7\r\n 8\r\nEND OF DATA\r\n", true,
         " 2 Bytes of RAM data have been loaded starting at address $5000"},
        {"lower", head + " 20480 \r\n 20481 \r\nt\r\nc\r\nstart of data\r\n 7\r\n 8\r\n", false, nullptr},
        {"short", head + " 20480 \r\n 20481 \r\nt\r\nc\r\nSTART OF DATA\r\n 7\r\nEND OF DATA\r\n", false, nullptr},
        {"outside", head + " 65536 \r\n 65537 \r\nt\r\nc\r\nSTART OF DATA\r\n 7\r\n 8\r\n", false, nullptr},
        {"negative", head + " -1 \r\n 0 \r\nt\r\nc\r\nSTART OF DATA\r\n 7\r\n 8\r\n", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cells start at 1, which differs from the tape's 7 and 8, so a partial load would
        // show. "short" is the telling case: its 7 is valid, yet $5000 must keep its 1.
        machine.memory_cells[0x5000].cell_value = 1;
        machine.memory_cells[0x5001].cell_value = 1;
        // Cell 0 is watched because 65536 cut to 16 bits is 0, and because the range -1 to 0 ends
        // there.
        machine.memory_cells[0].cell_value = 0;
        mechanism = {};
        mechanism.read_answer = folder.write(std::string(c.name) + ".pta", c.text);
        call(paper_tape_read_entry);
        expect_reset();
        ASSERT_EQ(mechanism.messages.size(), 1u);
        if (c.loads) {
            EXPECT_EQ(mechanism.messages[0].second, c.report);
            EXPECT_TRUE(tape.label().empty());
        } else {
            EXPECT_EQ(mechanism.messages[0].first, "Paper Tape Reader Error");
            EXPECT_EQ(mechanism.messages[0].second, " The Paper Tape has been damaged, sorry ");
            // A refused tape stays selected, while a successful load clears the label.
            EXPECT_EQ(tape.label(), folder.file(std::string(c.name) + ".pta"));  // kept
            EXPECT_EQ(machine.memory_cells[0].cell_value, 0);
        }
        const bool two = std::string(c.name) == "two";
        EXPECT_EQ(machine.memory_cells[0x5000].cell_value, two ? 7 : 1);
        EXPECT_EQ(machine.memory_cells[0x5001].cell_value, two ? 8 : 1);
    }
}

// Values are not cut to a byte: 65539 does not become 3, nor -1 become 255. The -1 also has no
// leading space, so that space is not required when reading.
TEST_F(PaperTapeTrap, ValuesAreStoredAsReadLikeEveryModule) {
    mechanism.read_answer = folder.write(
        "wide.pta", "h\r\n 20480 \r\n 20481 \r\nt\r\nc\r\nSTART OF DATA\r\n 65539\r\n-1\r\nEND OF DATA\r\n");
    call(paper_tape_read_entry);
    EXPECT_EQ(machine.memory_cells[0x5000].cell_value, 65539);
    EXPECT_EQ(machine.memory_cells[0x5001].cell_value, -1);
    ASSERT_EQ(mechanism.messages.size(), 1u);
    EXPECT_EQ(mechanism.messages[0].first, "Paper Tape Reader");
}

TEST_F(PaperTapeTrap, CancelledOrMissingTapesChangeNothing) {
    const std::string old = folder.write("old.pta", "keep me");
    // No answer means the dialog was cancelled. The machine is still reset, so the program does
    // not run on from the entry address.
    mechanism.punch_answer = std::nullopt;
    call(paper_tape_punch_entry);
    expect_reset();
    ASSERT_EQ(mechanism.messages.size(), 1u);
    EXPECT_EQ(mechanism.messages[0].first, "Paper Taper Write Error");
    EXPECT_EQ(mechanism.messages[0].second, "Before you can write a Paper Tape you need to give it a label.");
    // The label is settled before the animation starts, so a cancel shows no frame.
    EXPECT_TRUE(mechanism.frames.empty());
    EXPECT_EQ(TempFolder::read(old), "keep me");

    mechanism = {};
    call(paper_tape_read_entry);  // cancelled
    expect_reset();
    ASSERT_EQ(mechanism.messages.size(), 1u);
    EXPECT_EQ(mechanism.messages[0].first, "Paper Taper Load Error");
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(mechanism.messages[0].second.rfind("Before you can Load a Paper Tape", 0), 0u);

    mechanism = {};
    mechanism.read_answer = folder.file("absent.pta");
    call(paper_tape_read_entry);
    expect_reset();
    ASSERT_EQ(mechanism.messages.size(), 1u);
    EXPECT_EQ(mechanism.messages[0].second, "The Paper Tape Lable you selected does not exist. Try again.");
    // The missing file is noticed after a single frame, before any of the run-in is shown.
    EXPECT_EQ(mechanism.frames, std::vector<int>{410});
    EXPECT_EQ(tape.label(), folder.file("absent.pta"));
}

TEST_F(PaperTapeTrap, AFailedPunchIsReportedAndKeepsTheOldTape) {
    const std::string old = folder.write("old.pta", "keep me");
    // A missing folder fails the write, a folder in the tape's place the rename.
    std::filesystem::create_directory(folder.file("folder.pta"));
    // The folder must not be empty: std::filesystem::remove would delete an empty one, and the
    // rename could then succeed.
    folder.write("folder.pta/inside", "x");
    for (const std::string& path : {folder.file("no/such/folder.pta"), folder.file("folder.pta")}) {
        SCOPED_TRACE(path);
        mechanism = {};
        mechanism.punch_answer = path;
        call(paper_tape_punch_entry);
        expect_reset();
        ASSERT_EQ(mechanism.messages.size(), 1u);
        EXPECT_EQ(mechanism.messages[0].first, "Paper Taper Write Error");
        EXPECT_NE(mechanism.messages[0].second.find(path), std::string::npos);
        // The two sounded frames come before the file is written, the 40 punching frames after it.
        // A count of 2 therefore shows that the animation stopped at the failed write.
        EXPECT_EQ(mechanism.sounds, 2);  // no punching after the failure
        // Tests for a regular file rather than for existence, because the second path is a folder
        // that rightly remains.
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
        EXPECT_FALSE(std::filesystem::exists(path + ".punching"));
    }
    EXPECT_EQ(TempFolder::read(old), "keep me");
}

TEST_F(PaperTapeTrap, ALabelWithALineBreakStillMakesAReadableTape) {
    // The line break stays in the file's own name; only the label inside the tape is changed. Left
    // in, it would split the label line in two and push every later line down by one, including
    // the start of the data.
    const std::string path = punch("odd\nname.pta");
    MemoryImageFile image;
    ASSERT_EQ(read_memory_image_file(path, image), ImageFileStatus::loaded);
    EXPECT_EQ(image.tag, "Paper Tape File " + folder.file("odd?name.pta"));
    EXPECT_EQ(image.values.size(), 512u);
}

// The power switched off during the operation (a sound lets the lever act): off before the
// transfer, nothing is punched over the old tape and nothing is loaded; off during the
// read-out, the load is gone with the memory and not reported. The machine stays as the
// power-off left it.
TEST_F(PaperTapeTrap, APowerOffDuringTheOperationPunchesLoadsAndReportsNothing) {
    // first_off and last_off bound the pause at which the power goes off; pauses is the total
    // expected whichever of them it is.
    struct Case { const char* name; int32_t entry; int first_off; int last_off; int pauses; };
    // The punch has 9 pauses before its transfer and the read has 7. A power-off in any of them
    // still lets the run-in finish, and the operation then stops, so the totals are 9 and 7. Off
    // at 8 to 20 falls in the read-out, after the load, and all 20 pauses take place.
    const Case cases[] = {
        {"punch run-in", paper_tape_punch_entry, 1, 9, 9},
        {"read run-in", paper_tape_read_entry, 1, 7, 7},
        {"read-out", paper_tape_read_entry, 8, 20, 20},
    };
    for (const Case& c : cases) {
        for (int off_at = c.first_off; off_at <= c.last_off; ++off_at) {
            SCOPED_TRACE(std::string(c.name) + ", off at pause " + std::to_string(off_at));
            // The previous round ended with the power off and the memory unset, so both are
            // restored before the full tape is punched.
            machine.power_on = 1;
            for (int32_t address = 0x4000; address <= 0x41FF; ++address)
                machine.memory_cells[address].cell_value = address & 0xFF;
            const std::string old = folder.write("old.pta", "keep me");
            mechanism = {};
            const std::string tape_path = punch("full.pta");
            // The second reset drops the counts of the preparatory punch, so that pause numbers
            // start again at 1 for the operation under test.
            mechanism = {};
            mechanism.punch_answer = old;
            mechanism.read_answer = tape_path;
            mechanism.during_pause = [&](int pause) {
                // Switching off at exactly one pause gives each round a single event; the pauses
                // after it run with the power already off.
                if (pause == off_at) switch_power_off();
            };
            machine.cpu.program_counter = c.entry;
            machine.machine_mode = MachineMode::run;
            tape.trap_paper_tape_calls();

            EXPECT_EQ(TempFolder::read(old), "keep me");
            EXPECT_FALSE(std::filesystem::exists(old + ".punching"));
            EXPECT_TRUE(mechanism.messages.empty());
            EXPECT_EQ(mechanism.pauses, c.pauses);
            EXPECT_EQ(machine.power_on, 0);
            EXPECT_EQ(machine.machine_mode, MachineMode::power_off);
            // A completed operation would set the counter to 0 and the mode to reset. Both are
            // left alone here, so the power-off state is not overwritten.
            EXPECT_EQ(machine.cpu.program_counter, c.entry);
            // The tape holds 0, 2 and 255 for these cells, so a load made after the power-off
            // would replace the unset marker and show up here.
            for (int32_t address : {0x4000, 0x4002, 0x41FF})
                EXPECT_EQ(machine.memory_cells[address].cell_value, ram_unset_value) << address;
            // A power-off drops the label even though the operation did not complete, unlike a
            // missing or damaged tape, whose label is kept.
            EXPECT_TRUE(tape.label().empty());
        }
    }
}

TEST_F(PaperTapeTrap, OnlyTheEntryPointsWithPowerAndTapeTrap) {
    struct Case { int32_t pc; int16_t power; int16_t plugged; };
    // The second and third rows each fail one condition at a real entry point: power off at $0030,
    // tape unplugged at $0050. The other two have power and tape but an ordinary address; $0031
    // shows that the match is exact.
    const Case cases[] = {{0x0031, 1, 1}, {0x0030, 0, 1}, {0x0050, 1, 0}, {0x0000, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pc);
        machine.power_on = c.power;
        machine.output_ports[paper_tape_port].plugged = c.plugged;
        call(c.pc);
        EXPECT_EQ(machine.cpu.program_counter, c.pc);
        EXPECT_EQ(machine.machine_mode, MachineMode::run);
        // Both operations begin by asking for a tape, so an empty list means neither was entered.
        EXPECT_TRUE(mechanism.dialogs.empty());
    }
}

}  // namespace
}  // namespace ondrakite

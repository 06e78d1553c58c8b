#include <gtest/gtest.h>

#include <QFile>

#include "devices/core/paper_tape.h"
#include "devices/windows/paper_tape_window.h"
#include "devices/windows/testing/device_test_fixture.h"
#include "engine/panels/panel_sounds.h"

namespace ondrakite {
namespace {

class PaperTapeWindowTest : public DeviceTest {
protected:
    PaperTapeWindow* open_tape() { return open<PaperTapeWindow>("PaperT"); }
    // The seam's trap, as the run loop calls it before an instruction.
    void trap_at(int32_t address) {
        machine.cpu.program_counter = address;
        machine.machine_mode = MachineMode::run;
        hooks.trap_paper_tape_calls();
    }
    // Compares each recorded wave with the paper tape one, so other panel sounds played during a
    // test don't disturb the count.
    int tape_sounds() const {
        int count = 0;
        for (const auto& played : sounds.played) count += played.image == panel_sound_wave(PanelSound::paper_tape);
        return count;
    }
};

TEST_F(PaperTapeWindowTest, PunchAndReadBackThroughTheDialogs) {
    PaperTapeWindow* tape = open_tape();
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->windowTitle(), "Paper Tape");
    EXPECT_TRUE(machine.output_plugged(10));
    EXPECT_EQ(tape->frame(), 400);
    power_on_bare();
    // Fills $4000 to $41FF, both ends included: 0x200 cells, the 512 bytes that the reader's
    // message reports later.
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) machine.memory_cells[address].cell_value = 0x5A;

    const QString path = folder("data") + "/mine.pta";
    dialogs.answer_file(path);
    trap_at(0x0030);
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    const FileDialogRequest& save = dialogs.file_dialogs[0];
    EXPECT_EQ(save.kind, FileDialogKind::save);
    EXPECT_EQ(save.title, " Set the Paper Tape Label Name");
    EXPECT_EQ(save.filter, "Paper Tape(*.pta)|*.pta");
    EXPECT_EQ(save.flags, 2054);
    EXPECT_TRUE(save.initial_name.isEmpty());
    EXPECT_EQ(save.initial_folder, folder("data"));
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.cpu.program_counter, 0);
    EXPECT_EQ(tape->frame(), 540);
    EXPECT_EQ(tape_sounds(), 45);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 519);

    // Wipes the punched range, so that a 0x5A found afterwards can only have come from the file.
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) machine.memory_cells[address].cell_value = 0;
    // Drops the refreshes recorded so far; the count of one below then belongs to the load alone.
    memory_views.busy_cells.clear();
    dialogs.answer_file(path);
    trap_at(0x0050);
    ASSERT_EQ(dialogs.file_dialogs.size(), 2u);
    EXPECT_EQ(dialogs.file_dialogs[1].kind, FileDialogKind::open);
    EXPECT_EQ(dialogs.file_dialogs[1].title, " Select the Paper Tape to Load");
    EXPECT_EQ(dialogs.file_dialogs[1].flags, 4);
    // The last cell of the range shows that the load ran to its end and did not stop short of byte
    // 512.
    EXPECT_EQ(machine.memory_cells[0x41FF].cell_value, 0x5A);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Paper Tape Reader");
    EXPECT_EQ(dialogs.message_boxes[0].text, " 512 Bytes of RAM data have been loaded starting at address $4000");
    EXPECT_EQ(dialogs.message_boxes[0].style, 64);
    EXPECT_EQ(memory_views.busy_cells.size(), 1u);  // the views show the loaded tape
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
}

// A program that jumps to the punch's entry point: the run loop's trap punches the tape and
// the run ends in RESET, the instruction at $0030 never executed.
TEST_F(PaperTapeWindowTest, ARunningProgramPunchesThroughTheTrap) {
    open_tape();
    SwitchPanel* panel = power_on_switch_panel();
    const int32_t program[] = {0xC1, 0x00, 0x30};  // JMP $0030
    for (int32_t i = 0; i < 3; ++i) machine.memory_cells[0x4000 + i].cell_value = program[i];
    set_switches(panel, 0x4000, 0);
    dialogs.answer_file(folder("data") + "/run.pta");
    // The click returns only when the run has ended, so the results can be checked at once, and
    // the file name had to be queued before it.
    control(panel, "Run_Switch")->click();
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.cpu.program_counter, 0);
    EXPECT_TRUE(QFile::exists(folder("data") + "/run.pta"));
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(PaperTapeWindowTest, AnEmptyDialogAnswerIsACancel) {
    open_tape();
    power_on_bare();
    dialogs.answer_file("");
    trap_at(0x0030);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Paper Taper Write Error");
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(tape_sounds(), 0);
}

TEST_F(PaperTapeWindowTest, ACloseDuringTheOperationWaitsForItsEnd) {
    PaperTapeWindow* tape = open_tape();
    power_on_bare();
    const QPointer<PaperTapeWindow> watched(tape);
    // The condition holds at once, so the close request arrives while the punch is still under
    // way. The full 45 sounds and the file show that the punch finished regardless.
    when([] { return true; }, [&] { tape->close_form(); });  // runs in the first pause
    dialogs.answer_file(folder("data") + "/t.pta");
    trap_at(0x0030);
    EXPECT_TRUE(QFile::exists(folder("data") + "/t.pta"));
    EXPECT_EQ(tape_sounds(), 45);
    // The window goes away only once pending events are handled; the QPointer then turns null and
    // the port reads unplugged.
    settle();
    EXPECT_FALSE(watched);
    EXPECT_FALSE(machine.output_plugged(10));

    machine.cpu.program_counter = 0x0030;  // unplugged: the trap does nothing
    machine.machine_mode = MachineMode::run;
    hooks.trap_paper_tape_calls();
    EXPECT_EQ(machine.cpu.program_counter, 0x0030);
    // Still the one dialog of the punch above: the second trap call asked for nothing.
    EXPECT_EQ(dialogs.file_dialogs.size(), 1u);
}

// The power lever thrown while the tape runs in (by a timer here: a press waits through the
// pauses, but a sound's pass of events may take it): the old tape stays whole, nothing is
// loaded or reported, and the machine is as the power-off left it.
TEST_F(PaperTapeWindowTest, APowerOffDuringTheRunInPunchesAndLoadsNothing) {
    open_tape();
    SwitchPanel* panel = power_on_switch_panel();
    const QString old = folder("data") + "/old.pta";
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) machine.memory_cells[address].cell_value = 0x5A;
    dialogs.answer_file(folder("data") + "/full.pta");
    trap_at(0x0030);
    ASSERT_TRUE(QFile::copy(folder("data") + "/full.pta", old));
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) machine.memory_cells[address].cell_value = 7;

    for (const int32_t entry : {0x0030, 0x0050}) {
        SCOPED_TRACE(entry);
        if (machine.power_on != 1) control(panel, "Power_Switch")->click();
        QFile before(old);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray old_tape = before.readAll();
        dialogs.answer_file(old);
        when([] { return true; }, [&] { control(panel, "Power_Switch")->click(); });
        trap_at(entry);
        QFile after(old);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), old_tape);
        EXPECT_TRUE(dialogs.message_boxes.empty());
        EXPECT_EQ(machine.power_on, 0);
        EXPECT_EQ(machine.machine_mode, MachineMode::power_off);
        EXPECT_EQ(machine.cpu.program_counter, entry);
        EXPECT_EQ(machine.memory_cells[0x41FF].cell_value, ram_unset_value);
    }
}

// A quit in the run-in ends the pauses at once, and nothing is written over the tape.
TEST_F(PaperTapeWindowTest, AQuitDuringTheRunInWritesNothing) {
    open_tape();
    power_on_bare();
    devices.tape_pause_percent = 100'000;  // ended only by the quit
    when([] { return true; }, [&] { hooks.request_quit(); });
    dialogs.answer_file(folder("data") + "/quit.pta");
    trap_at(0x0030);
    EXPECT_FALSE(QFile::exists(folder("data") + "/quit.pta"));
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_EQ(machine.power_on, 0);
}

}  // namespace
}  // namespace ondrakite

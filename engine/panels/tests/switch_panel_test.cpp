/*
 * Clicks the switch panel's real buttons and checks the machine, the lamps and the status bar
 * behind them. Most tests power the panel on, key bytes in with key_bytes, set the start address
 * on the switches and click Run or Step. Such a click stays inside its handler while the program
 * runs or waits parked, so what happens meanwhile is armed beforehand with when(condition,
 * action). The action has to end the loop by Reset, power off, closing or quitting, and only then
 * do the checks after the click run.
 */
#include <QFrame>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <algorithm>

#include "engine/panels/testing/panel_fixture.h"
#include "common/eprom_file.h"
#include "platform/resource_pictures.h"

namespace ondrakite {
namespace {

using SwitchPanelTest = PanelTest;

// The buttons that share the lamp pictures: 2020 yellow with the power off, 2000 green for the
// mode in force, 2010 red otherwise. Power_Switch is left out because it has its own pair, 2030
// off and 2040 on.
const char* const button_names[] = {"Reset_Switch", "Enter_Switch", "Step_Switch", "Run_Switch"};

// What the button draws: the icon as its current state shows it.
QImage drawn_icon(QAbstractButton* button) {
    // QIcon can make a greyed pixmap for a disabled button. Asking for Normal regardless would
    // hide that greying, which the tests with disabled buttons look for.
    const QIcon::Mode mode = button->isEnabled() ? QIcon::Normal : QIcon::Disabled;
    return button->icon().pixmap(button->iconSize(), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture a button should draw, brought to the same size and pixel format as drawn_icon's
// result. QImage's == treats images of different size or format as unequal, even where they look
// alike.
QImage lamp_image(int picture_id, QSize size) {
    return resource_picture(picture_id).scaled(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(SwitchPanelTest, OpensWithTheDisplayPanelPoweredOffAndPlugged) {
    // Set beforehand so that the 0 expected below shows that opening the panel switches the power
    // off, not merely that the machine started that way.
    machine.power_on = 1;
    SwitchPanel* panel = open_switch_panel(context);
    EXPECT_EQ(panel->objectName(), "CPU_Panel");
    EXPECT_EQ(panel->windowTitle(), "Switch Panel");
    EXPECT_EQ(panel->size(), QSize(498, 118));
    EXPECT_EQ(machine.primary_input_devices[switch_panel_entry].plugged, 1);
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(machine.windows.display_panel_open, 1);
    ASSERT_NE(hooks.display_panel(), nullptr);
    EXPECT_EQ(hooks.display_panel()->objectName(), "Light_panel");
    for (const char* name : button_names) EXPECT_EQ(picture_of(control(panel, name)), 2020) << name;
    EXPECT_EQ(picture_of(control(panel, "Power_Switch")), 2030);
    EXPECT_EQ(picture_of(control(panel, "address_switch_15")), 2050);
    // A second open returns the existing window instead of building another.
    EXPECT_EQ(open_switch_panel(context), panel);  // one at a time
}

TEST_F(SwitchPanelTest, EverySwitchAndTheLeverLieOnARaisedPanel) {
    SwitchPanel* panel = open_switch_panel(context);
    // Only frames that are both Panel and Raised count. geometry() is relative to the parent
    // widget, so the containment test below relies on frames and boxes having the same parent.
    QList<QRect> raised;
    for (const QFrame* frame : panel->findChildren<QFrame*>())
        if (frame->frameShape() == QFrame::Panel && frame->frameShadow() == QFrame::Raised)
            raised << frame->geometry();
    const QList<PictureBox*> boxes = panel->findChildren<PictureBox*>();
    // Without this count, a panel with no boxes at all would pass the loop below.
    EXPECT_EQ(boxes.size(), 25);  // 16 address and 8 data switches, the lever
    for (const PictureBox* box : boxes) {
        const bool on_panel = std::any_of(raised.begin(), raised.end(),
                                          [box](const QRect& r) { return r.contains(box->geometry()); });
        EXPECT_TRUE(on_panel) << box->objectName().toStdString();
    }
}

TEST_F(SwitchPanelTest, PowerOnEndsInResetWithEveryButtonEnabled) {
    SwitchPanel* panel = open_switch_panel(context);
    // Disabled first, so that finding them enabled at the end is the work of the power on.
    for (const char* name : button_names) control(panel, name)->setEnabled(false);
    control(panel, "Power_Switch")->click();
    EXPECT_EQ(machine.power_on, 1);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    EXPECT_EQ(status_bar.texts["mode_status"], "RESET");
    EXPECT_EQ(picture_of(control(panel, "Power_Switch")), 2040);
    EXPECT_EQ(picture_of(control(panel, "Reset_Switch")), 2000);
    for (const char* name : {"Enter_Switch", "Step_Switch", "Run_Switch"})
        EXPECT_EQ(picture_of(control(panel, name)), 2010) << name;
    for (const char* name : button_names) EXPECT_TRUE(control(panel, name)->isEnabled()) << name;
    // After power on a RAM cell holds the unset marker, while the port cell at $F020 holds a plain
    // 0.
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, ram_unset_value);
    EXPECT_EQ(machine.memory_cells[0xF020].cell_value, 0);
}

TEST_F(SwitchPanelTest, PowerOnLoadsTheShellsChosenSystemEprom) {
    EpromFile eprom{eprom_file_header, eprom_start_address, eprom_end_address, {}};
    // Both end addresses belong to the EPROM, hence the + 1 in the count.
    eprom.values.assign(eprom_end_address - eprom_start_address + 1, 0xEA);
    const std::string path = config.filePath("system.epr").toStdString();
    ASSERT_TRUE(write_eprom_file(path, eprom));
    std::string chosen;  // the shell's choice, read at the moment of power on
    context.system_eprom_file = [&chosen] { return chosen; };
    SwitchPanel* panel = open_switch_panel(context);
    // The lambda holds a reference, and the path is filled in only after the panel has opened. A
    // choice read while opening would have been the empty string.
    chosen = path;
    control(panel, "Power_Switch")->click();
    EXPECT_EQ(machine.memory_cells[0x1000].cell_value, 0xEA);
    EXPECT_EQ(machine.memory_cells[0x3FFF].cell_value, 0xEA);
}

TEST_F(SwitchPanelTest, SwitchesPaintTheirLampsOnlyWhilePoweredAndReset) {
    SwitchPanel* panel = open_switch_panel(context);
    DisplayPanel* lamps = hooks.display_panel();
    control(panel, "address_switch_3")->click();  // power off: no lamp painted
    settle();
    // ADD_2 reads 2000 here although its switch is down, so with the power off the lamps say
    // nothing about the switches.
    EXPECT_EQ(picture_of(control(lamps, "ADD_3")), 2000);
    EXPECT_EQ(picture_of(control(lamps, "ADD_2")), 2000);
    EXPECT_EQ(panel->read_address_switches(), 0x0008);
    EXPECT_EQ(picture_of(control(panel, "address_switch_3")), 2060);

    control(panel, "Power_Switch")->click();  // the lamps show the switches
    settle();
    EXPECT_EQ(picture_of(control(lamps, "ADD_3")), 2000);
    // This is the lamp that shows the repaint: ADD_3 had 2000 before the power on too, but ADD_2
    // has changed from 2000 to 2010.
    EXPECT_EQ(picture_of(control(lamps, "ADD_2")), 2010);
    control(panel, "data_switch_7")->click();
    // The second click on this switch puts it back down, so its lamp goes to 2010, while data
    // switch 7 alone gives $80.
    control(panel, "address_switch_3")->click();
    settle();
    EXPECT_EQ(picture_of(control(lamps, "data_7")), 2000);
    EXPECT_EQ(picture_of(control(lamps, "ADD_3")), 2010);
    EXPECT_EQ(panel->read_data_switches(), 0x80);

    control(panel, "Power_Switch")->click();  // power off: every lamp red
    settle();
    EXPECT_EQ(picture_of(control(lamps, "data_7")), 2010);
    EXPECT_EQ(machine.machine_mode, MachineMode::power_off);
    for (const char* name : button_names) EXPECT_EQ(picture_of(control(panel, name)), 2020) << name;
}

TEST_F(SwitchPanelTest, EnterKeysTheSwitchesIntoAnyCellWithoutAdvancing) {
    SwitchPanel* panel = power_on_switch_panel();
    key_bytes(panel, 0xFFFF, {0x5A});
    key_bytes(panel, 0x0100, {0x11});  // ROM takes it too
    key_bytes(panel, 0xF020, {0x77});  // a port: stored, no device driven
    EXPECT_EQ(machine.memory_cells[0xFFFF].cell_value, 0x5A);
    EXPECT_EQ(machine.memory_cells[0x0100].cell_value, 0x11);
    EXPECT_EQ(machine.memory_cells[0xF020].cell_value, 0x77);
    // A running program that writes $F020 with the display unplugged gets a device error box. No
    // box here shows that Enter stores the byte without going through the device.
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_EQ(picture_of(control(panel, "Enter_Switch")), 2010);
    EXPECT_TRUE(control(panel, "Enter_Switch")->isEnabled());
}

TEST_F(SwitchPanelTest, ButtonsDoNothingWithThePowerOff) {
    SwitchPanel* panel = open_switch_panel(context);
    set_switches(panel, 0x4000, 0x12);
    // Counted after the switches are set, so that only a sound from the four buttons could change
    // the number.
    const std::size_t clicks = sounds.played.size();
    for (const char* name : button_names) control(panel, name)->click();
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, ram_unset_value);
    EXPECT_EQ(machine.machine_mode, MachineMode::power_off);
    EXPECT_EQ(sounds.played.size(), clicks);
}

TEST_F(SwitchPanelTest, StepRunsOneInstructionAndParksThenResetEndsTheLoop) {
    SwitchPanel* panel = power_on_switch_panel();
    // LDA takes $4000 and $4001, so one step leaves $A5 in the accumulator and the program counter
    // at $4002, on INCA.
    key_bytes(panel, 0x4000, {0x90, 0xA5, 0x80});  // LDA #$A5, INCA
    set_switches(panel, 0x4000, 0);
    // Checks inside a callback that is not called would pass unnoticed; the flag, tested after the
    // click, rules that out. Other tests here use their flags the same way.
    bool checked = false;
    // Parked and waiting: the loop has enabled Step again.
    when([&] { return parked() && control(panel, "Step_Switch")->isEnabled(); }, [&] {
        checked = true;
        EXPECT_EQ(machine.cpu.accumulator, 0xA5);
        EXPECT_EQ(machine.cpu.program_counter, 0x4002);
        EXPECT_EQ(status_bar.texts["mode_status"], "STEP");
        EXPECT_TRUE(control(panel, "Run_Switch")->isEnabled());
        EXPECT_TRUE(control(panel, "Step_Switch")->isEnabled());
        // Traced for $4002 holding $80: address bit 1 is set and bit 0 clear, so ADD_1 is 2000 and
        // ADD_0 is 2010; data bit 7 is set and bit 0 clear, so data_7 is 2000 and data_0 is 2010.
        settle();
        // The lamps show the next instruction's address and its byte.
        EXPECT_EQ(picture_of(control(hooks.display_panel(), "ADD_1")), 2000);
        EXPECT_EQ(picture_of(control(hooks.display_panel(), "ADD_0")), 2010);
        EXPECT_EQ(picture_of(control(hooks.display_panel(), "data_7")), 2000);
        EXPECT_EQ(picture_of(control(hooks.display_panel(), "data_0")), 2010);
        // Ends the parked loop, which lets the Step click below return.
        control(panel, "Reset_Switch")->click();
    });
    control(panel, "Step_Switch")->click();
    EXPECT_TRUE(checked);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    EXPECT_EQ(picture_of(control(panel, "Reset_Switch")), 2000);
    // Reset pressed out of a loop ends up disabled, unlike after a power on, where all four
    // buttons are enabled.
    EXPECT_FALSE(control(panel, "Reset_Switch")->isEnabled());
    // Disabled, the button still shows its green lamp, not a greyed one.
    QAbstractButton* reset = control(panel, "Reset_Switch");
    EXPECT_EQ(drawn_icon(reset), lamp_image(2000, reset->iconSize()));
}

// Powered off in the middle of a run, Run stays disabled until the next power on; its lamp
// is yellow all the same.
TEST_F(SwitchPanelTest, PowerOffShowsEveryButtonYellowThoughDisabled) {
    SwitchPanel* panel = power_on_switch_panel();
    key_bytes(panel, 0x4000, {0xC1, 0x40, 0x00});  // JMP $4000 forever
    set_switches(panel, 0x4000, 0);
    int passes = 0;
    // The condition counts its own evaluations and holds from the fourth on, so the power goes off
    // once the run is under way.
    when([&] { return ++passes > 3; }, [&] { control(panel, "Power_Switch")->click(); });
    control(panel, "Run_Switch")->click();
    settle();
    EXPECT_EQ(machine.power_on, 0);
    // Being disabled is what makes the drawn_icon comparison below meaningful for Run: it then
    // asks for the Disabled pixmap.
    EXPECT_FALSE(control(panel, "Run_Switch")->isEnabled());
    for (const char* name : button_names) {
        QAbstractButton* button = control(panel, name);
        EXPECT_EQ(picture_of(button), 2020) << name;
        EXPECT_EQ(drawn_icon(button), lamp_image(2020, button->iconSize())) << name;
    }
}

TEST_F(SwitchPanelTest, WritingToAnUnpluggedDisplayShowsTheDeviceErrorAndSteps) {
    SwitchPanel* panel = power_on_switch_panel();
    // LDA #$A5, STA $F020, JMP $0000. The store at $4002 is the one that meets the unplugged
    // display.
    key_bytes(panel, 0x4000, {0x90, 0xA5, 0x99, 0xF0, 0x20, 0xC1, 0x00, 0x00});
    set_switches(panel, 0x4000, 0);
    bool parked_after_error = false;
    // Step is not pressed in this test, so parked() can hold only because the error itself took
    // the run into STEP.
    when([&] { return parked(); }, [&] {
        parked_after_error = true;
        control(panel, "Reset_Switch")->click();
    });
    control(panel, "Run_Switch")->click();
    EXPECT_TRUE(parked_after_error);
    // An ASSERT, since the lines below index the first box and must not run on an empty list.
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Output Device Error");
    EXPECT_EQ(dialogs.message_boxes[0].text,
              "You are trying to write to the 8-Bit LED Display at port $F020 The device is not "
              "plugged in. I am going to put you into STEP mode for yor own protection");
    EXPECT_EQ(dialogs.message_boxes[0].style, 64);
    // The byte reaches the cell although the device is not plugged in.
    EXPECT_EQ(machine.memory_cells[0xF020].cell_value, 0xA5);
}

TEST_F(SwitchPanelTest, ASecondPressDuringASequenceIsIgnoredAndCloseWaitsForItsEnd) {
    context.timing = {1, 30};
    SwitchPanel* panel = power_on_switch_panel();
    // Becomes null once the panel is deleted, which the raw pointer could not tell.
    QPointer<SwitchPanel> watched(panel);
    set_switches(panel, 0x4000, 0x01);
    bool pressed_during = false;
    // Holds at the first check, so the action runs as soon as the Enter sequence lets events in.
    when([] { return true; }, [&] {
        pressed_during = true;
        // Qt's click() does nothing on a disabled button. Enabled again, the press gets through to
        // the panel, which then has to ignore it itself.
        panel->set_button_enabled(PanelControl::enter_switch, true);  // as a panel reset could
        set_switches(panel, 0x4001, 0x02);
        control(panel, "Enter_Switch")->click();  // ignored: the first sequence still runs
        panel->close_form();                      // waits for the sequence
        EXPECT_FALSE(panel->closed());
    });
    control(panel, "Enter_Switch")->click();
    EXPECT_TRUE(pressed_during);
    EXPECT_EQ(machine.memory_cells[0x4001].cell_value, ram_unset_value);
    // Checked before the pointer is used: at this point the panel is closed but still exists.
    ASSERT_TRUE(watched);
    EXPECT_TRUE(panel->closed());
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(machine.primary_input_devices[switch_panel_entry].plugged, 0);
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, ram_unset_value);  // powered down
    settle();
    EXPECT_FALSE(watched);  // deleted later, once the handler had returned
    EXPECT_EQ(hooks.switch_panel(), nullptr);
}

TEST_F(SwitchPanelTest, ClosingWhileRunningEndsTheLoopWithoutTouchingTheClosedPanel) {
    SwitchPanel* panel = power_on_switch_panel();
    key_bytes(panel, 0x4000, {0xC1, 0x40, 0x00});  // JMP $4000 forever
    set_switches(panel, 0x4000, 0);
    int passes = 0;
    when([&] { return ++passes > 3; }, [&] { panel->close_form(); });
    // That this click returns shows that the loop ended. From here on only the machine is
    // examined, not the closed panel.
    control(panel, "Run_Switch")->click();
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(machine.windows.display_panel_open, 0);
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, ram_unset_value);
}

TEST_F(SwitchPanelTest, QuittingEndsAParkedLoop) {
    SwitchPanel* panel = power_on_switch_panel();
    key_bytes(panel, 0x4000, {0x00});
    set_switches(panel, 0x4000, 0);
    // Nothing presses Reset here, so the quit request alone has to release the Step click.
    when([&] { return parked(); }, [&] { hooks.request_quit(); });
    control(panel, "Step_Switch")->click();
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_TRUE(hooks.quitting());
}

// Step pressed while a loop that writes a port runs, with the lamps, the registers and the
// narration open, steps one more instruction as every Step does, wherever the seam's pump
// budget lets the press in: narrated, the marker on the next and the lamps on its opcode.
TEST_F(SwitchPanelTest, StepPressedWhileALoopWritesAPortStepsNarrated) {
    SwitchPanel* panel = power_on_switch_panel();
    // LDA #$5A, STA $F029 (a port that only stores), JMP $4000
    key_bytes(panel, 0x4000, {0x90, 0x5A, 0x99, 0xF0, 0x29, 0xC1, 0x40, 0x00});
    set_switches(panel, 0x4000, 0);
    open_register_display(context);
    MessageWindow* messages = open_message_window(context);
    // Each round lets the press in one check later, from the second to the forty-first, so that it
    // falls at different points of the three-instruction loop.
    for (int passes_before = 1; passes_before <= 40; ++passes_before) {
        SCOPED_TRACE(testing::Message() << "Step after " << passes_before << " passes");
        // Emptied each round, so that text found later cannot be left over from an earlier Step.
        messages->log().clear();
        bool checked = false;
        int passes = 0;
        when([&] { return ++passes > passes_before; }, [&] {
            // Armed before Step is clicked, and both happen inside the Run click still in
            // progress, so the parked state is met in that same loop.
            when([&] { return parked(); }, [&] {
                checked = true;
                // Read from the machine because the stop may be at any of the three instructions,
                // $4000, $4002 or $4005, depending on when the press got in.
                const int32_t pc = machine.cpu.program_counter;
                EXPECT_EQ(machine.memory_cells[pc].pc_marker, pc_marker_set) << pc;
                EXPECT_FALSE(messages->log().toPlainText().isEmpty()) << pc;
                settle();
                const int32_t opcode = machine.memory_cells[pc].cell_value;
                // For example, parked at $4002 the opcode is $99, binary 10011001, so data_7,
                // data_4, data_3 and data_0 show 2000 and the other four 2010.
                for (int bit = 0; bit < 8; ++bit) {
                    EXPECT_EQ(picture_of(control(hooks.display_panel(), QString("data_%1").arg(bit).toLatin1())),
                              (opcode >> bit) & 1 ? 2000 : 2010)
                        << pc << " bit " << bit;
                }
                // Ends this round's run so that the outer Run click returns. The address switches
                // still stand at $4000 for the next round.
                control(panel, "Reset_Switch")->click();
            });
            control(panel, "Step_Switch")->click();
        });
        control(panel, "Run_Switch")->click();
        EXPECT_TRUE(checked);
    }
}

}  // namespace
}  // namespace ondrakite

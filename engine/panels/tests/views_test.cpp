/*
 * Drives the emulator's panel windows through a shared fixture: a test changes the machine or
 * presses panel controls, lets pending work settle, then reads labels, lamp pictures or log text
 * back from the widgets. The views take new contents through the hooks, so a changed machine shows
 * nothing until a hook is called. Where a program runs, clicking Step or Run keeps the engine loop
 * going inside the click; conditions and actions are therefore registered with when() beforehand,
 * and an action presses Reset so that the click can return.
 */
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include "common/hex_format.h"
#include "engine/core/narration_text.h"
#include "engine/core/testing/recording_hooks.h"
#include "engine/core/run_loop.h"
#include "engine/panels/testing/panel_fixture.h"
#include "platform/resource_pictures.h"

namespace ondrakite {
namespace {

using ViewsTest = PanelTest;

// A missing label yields a text naming it, so a wrong object name fails the comparison readably
// instead of dereferencing null.
QString label_text(QWidget* form, const char* name) {
    auto* label = form->findChild<QLabel*>(name);
    return label ? label->text() : QString("<missing %1>").arg(name);
}

// Values too wide for their field lose the dollar sign and keep all their digits: 256 gives "100"
// and 0x10000 gives "10000". The index register shows its value because its loaded flag is set;
// the stack pointer and interrupt vector hold values too, but without the flag they stay "$XXXX".
TEST(RegisterTexts, PowerOffLoadedFlagsAndMarkers) {
    CpuState cpu;
    cpu.accumulator = 256;
    cpu.program_counter = 0x10000;
    cpu.instruction_register = 0x9;
    cpu.index_register = 0x12;
    cpu.index_register_loaded = loaded;
    cpu.stack_pointer = 0xEFFF;
    cpu.interrupt_vector = 0x5000;
    cpu.carry_flag = 1;
    const RegisterTexts on = register_texts(cpu, true);
    const RegisterTexts expected_on = {"100", "10000", "$09", "$0012", "$XXXX", "$XXXX",
                                       "0",   "0",     "0",   "0",     "1"};
    EXPECT_EQ(on, expected_on);
    // The same registers with the power off: every text turns into its marker, even the index
    // register that is flagged as loaded.
    const RegisterTexts off = register_texts(cpu, false);
    const RegisterTexts expected_off = {"$XX", "$XXXX", "$XX", "$XXXX", "$XXXX", "$XXXX",
                                        "X",   "X",     "X",   "X",     "X"};
    EXPECT_EQ(off, expected_off);
}

TEST_F(ViewsTest, RegisterDisplayShowsTheRegistersOfTheLastUpdate) {
    RegisterDisplay* display = open_register_display(context);
    EXPECT_EQ(display->objectName(), "rdisplay");
    EXPECT_EQ(machine.windows.register_display_open, 1);
    // The power is still off here, so the display opens on markers.
    EXPECT_EQ(label_text(display, "PC_display"), "$XXXX");
    machine.power_on = 1;
    machine.cpu.accumulator = 0x3C;
    machine.cpu.program_counter = 0x4003;
    machine.cpu.zero_flag = 1;
    EXPECT_EQ(label_text(display, "ACC_display"), "$XX");  // no update yet
    hooks.update_register_display();
    settle();
    EXPECT_EQ(label_text(display, "ACC_display"), "$3C");
    EXPECT_EQ(label_text(display, "PC_display"), "$4003");
    EXPECT_EQ(label_text(display, "Z"), "1");
    // Nothing in this test loads the stack pointer, so its marker stays although the power is on
    // and an update has run.
    EXPECT_EQ(label_text(display, "STACK_display"), "$XXXX");
    display->close_form();
    EXPECT_EQ(machine.windows.register_display_open, 0);
    hooks.update_register_display();  // closed: nothing, no crash
    settle();
}

TEST_F(ViewsTest, DisplayPanelOpenedWithThePowerOnShowsTheSwitches) {
    SwitchPanel* panel = power_on_switch_panel();
    // 0x8001 raises address switches 15 and 0, and 0x80 raises data switch 7. Picture 2000 is a
    // lit lamp and 2010 a dark one, so ADD_14 and data_6 are the dark neighbours that show the
    // bits are not shifted.
    set_switches(panel, 0x8001, 0x80);
    // Powering on has already opened a display panel; it is closed so that the one opened below
    // must find the switch positions by itself.
    hooks.display_panel()->close_form();
    hooks.update_panel_lamps(0, 0);  // closed: nothing
    machine.machine_mode = MachineMode::idle;
    DisplayPanel* lamps = open_display_panel(context);
    settle();
    EXPECT_EQ(picture_of(control(lamps, "ADD_15")), 2000);
    EXPECT_EQ(picture_of(control(lamps, "ADD_14")), 2010);
    EXPECT_EQ(picture_of(control(lamps, "ADD_0")), 2000);
    EXPECT_EQ(picture_of(control(lamps, "data_7")), 2000);
    EXPECT_EQ(picture_of(control(lamps, "data_6")), 2010);
    // Marker values: only the low bits show.
    hooks.update_panel_lamps(rom_empty_value, 0x1FFFE);
    settle();
    // The first argument feeds the data lamps, the second the address lamps. 0x1FFFE keeps 0xFFFE
    // in its low sixteen bits, so ADD_0 goes dark while ADD_15 stays lit, and bit 16 has no lamp.
    EXPECT_EQ(picture_of(control(lamps, "data_0")), 2000);
    EXPECT_EQ(picture_of(control(lamps, "data_1")), 2010);
    EXPECT_EQ(picture_of(control(lamps, "ADD_0")), 2010);
    EXPECT_EQ(picture_of(control(lamps, "ADD_15")), 2000);
}

// Parked with the keypad as the input device: the data lamps show the data switches, all
// down; the address lamps keep their design picture.
TEST_F(ViewsTest, DisplayPanelOpenedParkedWithoutTheSwitchPanelShowsTheDataSwitchesDown) {
    // Power and mode are set straight on the machine, so no switch panel is opened that could
    // supply switch positions.
    machine.power_on = 1;
    machine.machine_mode = MachineMode::idle;
    DisplayPanel* lamps = open_display_panel(context);
    settle();
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(picture_of(control(lamps, QString("data_%1").arg(bit).toLatin1())), 2010) << bit;
    EXPECT_EQ(picture_of(control(lamps, "ADD_0")), 2000);
}

// The lamps of a group stand closer than their boxes are wide: each lamp is whole on the
// panel, its left and right rims not painted over by its neighbours' boxes.
TEST_F(ViewsTest, EveryLampIsWholeBesideItsNeighbours) {
    DisplayPanel* lamps = open_display_panel(context);
    settle();
    // The whole panel is grabbed rather than each lamp alone, because only the composed picture
    // shows what a neighbour's box has painted over a lamp.
    const QImage panel = lamps->grab().toImage();
    const QColor window_colour = lamps->palette().color(QPalette::Window);
    QStringList names;
    for (int bit = 0; bit < 16; ++bit) names << QString("ADD_%1").arg(bit);
    for (int bit = 0; bit < 8; ++bit) names << QString("data_%1").arg(bit);
    for (const QString& name : names) {
        QWidget* lamp = control<QWidget>(lamps, name.toLatin1());
        const QImage picture = resource_picture(picture_of(lamp)).toImage();
        // Counts pixels that are fully opaque in the lamp's own picture but have the window colour
        // at the same place on the panel. Transparent and half-transparent pixels are skipped,
        // since the background may show there. The count relies on the lamp pictures having no
        // opaque pixel of exactly the window colour.
        int cut = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) == 255 &&
                    panel.pixelColor(lamp->x() + x, lamp->y() + y) == window_colour)
                    ++cut;
        EXPECT_EQ(cut, 0) << name.toStdString();
    }
}

// Adds a settings file and readers of the log to the panel fixture. The tests that need message
// texts write them before they open the window.
class MessageWindowTest : public PanelTest {
protected:
    // Replaces the whole settings file. The section heading is added here, so callers pass only
    // key=value lines, each ended by CR LF. ASSERT_TRUE needs the void return type and leaves only
    // this helper, not the calling test.
    void write_settings(const QString& message_section) {
        QFile file(config.path() + "/ZELKO.INI");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[Message Section]\r\n" + message_section).toUtf8());
    }
    // A log whose text ends in a line break gives one empty string at the end of the list, which
    // the expected lists have to include.
    QStringList log_lines() {
        return window->log().toPlainText().split('\n');
    }
    // Lines count from 0, as in log_lines(). Only the first fragment's colour is read, so the line
    // must not be empty: an empty block has no fragment to ask.
    QColor colour_of_line(int line) {
        const QTextBlock block = window->log().document()->findBlockByNumber(line);
        return block.begin().fragment().charFormat().foreground().color();
    }
    // Null until a test stores the opened window here; log_lines() and colour_of_line() need it
    // set. After a close and reopen it has to be assigned again.
    MessageWindow* window = nullptr;
};

// At 15 twips to the pixel, 5000 by 3600 twips come to 333 by 240 pixels, the third of a pixel
// being dropped.
TEST_F(MessageWindowTest, OpensInItsDesignSizeWithTheToolbarsButtons) {
    area.show();
    window = open_message_window(context);
    EXPECT_EQ(window->windowTitle(), "Message Window");
    // Sizeable, yet it opens 5000 by 3600 twips, not at its layout's hint.
    EXPECT_EQ(window->size(), QSize(333, 240));
    EXPECT_FALSE(window->parentWidget()->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(control<QWidget>(window, "Toolbar1")->height(), 42);
    EXPECT_EQ(control<QWidget>(window, "StatusBar1")->height(), 20);
    const std::pair<const char*, const char*> buttons[] = {
        {"Print", "Print the Message Table"}, {"Clear", "Clear the Window"}, {"Find", "Find a string"}};
    for (const auto& [key, tooltip] : buttons) {
        const QAction* action = window->findChild<QAction*>(key);
        // Stops the test on a missing action, since the next check dereferences it.
        ASSERT_NE(action, nullptr) << key;
        EXPECT_EQ(action->toolTip(), tooltip);
    }
    EXPECT_EQ(window->log().font().family(), "Courier New");
    EXPECT_EQ(window->log().font().pointSize(), 10);
}

// A post carries the numbers of a title, a detail and a comment text, then an address. Number 0
// adds no line, while a number without a text adds an empty one. Markup in a text must appear
// literally, and only the first %d of a text is replaced.
TEST_F(MessageWindowTest, PostsAppendPlainLinesInTheirColours) {
    write_settings("Message_Field_5=Get Opcode <b>now</b>\r\nMessage_Field_6=A is %d, again %d\r\n"
                   "Message_Field_7=X %x stays\r\n");
    window = open_message_window(context);
    EXPECT_EQ(window->objectName(), "message");
    EXPECT_EQ(machine.windows.message_window_open, -1);
    machine.cpu.accumulator = 10;
    // Starts from an empty log, so the expected list holds the lines of the three posts and
    // nothing else.
    window->log().setPlainText("");
    hooks.post_step_message(5, 6, 7, 0x4000);
    hooks.post_step_message(0, 6, 0, 0);
    hooks.post_step_message(99, 0, 0, 0);  // no such text: an empty line
    // Text 5 as the title brings two empty lines and the asterisks before it; the other titles
    // posted in these tests bring none. Details are indented by four spaces and comments by six.
    // The accumulator's 10 shows as $0A. Of the last two empty strings, one is the line of text 99
    // and the other follows the final line break.
    const QStringList expected = {"", "", "**********", "Get Opcode <b>now</b>",
                                  "    A is $0A, again %d", "      X %x stays",
                                  "    A is $0A, again %d", "", ""};
    EXPECT_EQ(log_lines(), expected);
    EXPECT_EQ(colour_of_line(3), QColor(Qt::black));
    EXPECT_EQ(colour_of_line(4), QColor(0, 0, 255));
    EXPECT_EQ(colour_of_line(5), QColor(255, 0, 0));
}

TEST_F(MessageWindowTest, ToolbarClearsFindsAndPrintsWithOneInchMargins) {
    write_settings("Message_Field_1=first line\r\nMessage_Field_2=Second LINE\r\n");
    window = open_message_window(context);
    hooks.post_step_message(1, 0, 0, 0);
    hooks.post_step_message(2, 0, 0, 0);

    // The answer is queued before the button is used, because the input box is asked and answered
    // within the call. Lower-case input finding "Second LINE" shows that the search ignores case.
    dialogs.answer_input("second line");
    window->toolbar_button_clicked("Find");
    ASSERT_EQ(dialogs.input_boxes.size(), 1u);
    EXPECT_EQ(dialogs.input_boxes[0].prompt, "Find what?");
    EXPECT_EQ(window->log().textCursor().selectedText(), "Second LINE");
    dialogs.answer_input("absent");
    window->toolbar_button_clicked("Find");
    // A search without a hit keeps the earlier selection.
    EXPECT_EQ(window->log().textCursor().selectedText(), "Second LINE");

    std::vector<int> margins;
    // Stands in for the printer and records the margins, which are in twips: 1440 make one inch.
    // The lambda writes to a local by reference, so it must not be called after this test ends.
    context.print_rich_text = [&](QTextEdit& box, int left, int top, int right, int bottom) {
        EXPECT_EQ(&box, &window->log());
        margins = {left, top, right, bottom};
        return false;  // a failure is swallowed
    };
    window->findChild<QAction*>("Print")->trigger();
    EXPECT_EQ(margins, (std::vector<int>{1440, 1440, 1440, 1440}));

    // A key that belongs to none of the three buttons must simply return.
    window->toolbar_button_clicked("Other");
    window->findChild<QAction*>("Clear")->trigger();
    EXPECT_EQ(window->log().toPlainText(), "");
    hooks.post_step_message(1, 0, 0, 0);
    // After Clear the next post starts on the very first line, with no empty line left above it.
    EXPECT_EQ(log_lines(), (QStringList{"first line", ""}));
}

// After each post the newest narration is in view and the insertion point is at the end,
// even when the learner had selected an earlier line; a held scroll bar is left alone.
TEST_F(MessageWindowTest, EachPostShowsTheEndOfTheLog) {
    write_settings("Message_Field_1=a line of narration\r\n");
    // The area is shown so that the log gets a real size and layout; the scroll range below
    // depends on it.
    area.show();
    window = open_message_window(context);
    settle();
    QScrollBar* bar = window->log().verticalScrollBar();
    for (int n = 0; n < 40; ++n) hooks.post_step_message(1, 0, 0, 0);
    settle();
    // Without a scroll range, value and maximum would both be 0 and every later comparison would
    // hold without any scrolling.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    // Both the insertion point and the scroll bar are moved away from the end, as they are
    // separate states and the next post must bring back each of them.
    window->log().moveCursor(QTextCursor::Start);  // the learner clicked the first line
    bar->setValue(0);
    hooks.post_step_message(1, 0, 0, 0);
    settle();
    EXPECT_TRUE(window->log().textCursor().atEnd());
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(0);
    // Marks the bar as held without a mouse. The post must then leave the value at 0 although the
    // log has grown.
    bar->setSliderDown(true);  // reading an earlier part with the scroll bar held
    hooks.post_step_message(1, 0, 0, 0);
    settle();
    EXPECT_EQ(bar->value(), 0);
    bar->setSliderDown(false);
}

TEST_F(MessageWindowTest, ClosedWindowTakesNothingAndReopensEmpty) {
    write_settings("Message_Field_1=first line\r\n");
    window = open_message_window(context);
    hooks.post_step_message(1, 0, 0, 0);
    window->close_form();
    EXPECT_EQ(machine.windows.message_window_open, 0);
    // Posted while no window is open. Were it kept for later, it would turn up in the reopened
    // log, which has to be empty.
    hooks.post_step_message(1, 0, 0, 0);
    settle();
    window = open_message_window(context);
    EXPECT_EQ(window->log().toPlainText(), "");
}

// The log of one stepped instruction holds exactly the lines that the engine's posts give,
// in their order: the same program stepped against the recording fake gives the posts.
TEST_F(MessageWindowTest, SteppingNarratesEveryPostOfTheInstruction) {
    // Gives every number from 1 to 299 a text of its own, so a wrong or misplaced post shows up as
    // a different line. Texts 5 and 93 are set apart for the opcode title and the address marker.
    QString section = "Message_Field_5=Get Opcode\r\nMessage_Field_93=fetch at %a\r\n";
    for (int n = 1; n < 300; ++n)
        if (n != 5 && n != 93) section += QString("Message_Field_%1=text %1\r\n").arg(n);
    write_settings(section);
    // Must return the same texts as the settings written above, because the expected lines are
    // composed from this source and the logged ones from the file.
    const NarrationTextSource source = [](int number) {
        if (number == 5) return std::string("Get Opcode");
        if (number == 93) return std::string("fetch at %a");
        return "text " + std::to_string(number);
    };

    // A second machine, apart from the fixture's own, runs the same two bytes against hooks that
    // record posts instead of showing them.
    Machine reference;
    RecordingHooks recorder(reference);
    // Set by hand to the value an open message window gives it, since no window belongs to this
    // machine.
    reference.windows.message_window_open = -1;
    reference.power_on = 1;
    reference.memory_cells[0x4000].cell_value = 0x90;
    reference.memory_cells[0x4001].cell_value = 0xA5;
    // Reset is pressed at the first wait, which lets press_step() come to an end.
    recorder.at_wait(1, [](RecordingHooks& h) { h.press_reset(); });
    recorder.press_step(0x4000);
    ASSERT_FALSE(recorder.posts.empty());

    window = open_message_window(context);
    SwitchPanel* panel = power_on_switch_panel();
    key_bytes(panel, 0x4000, {0x90, 0xA5});
    set_switches(panel, 0x4000, 0);
    // Whatever powering on and keying in the program have logged is dropped, so the log starts
    // with the stepped instruction.
    window->log().clear();
    QStringList logged;
    // Registered before the click, which does not return until the loop ends. The log is copied
    // first and Reset pressed afterwards, so the reset's own narration stays out of the copy.
    when([&] { return parked() && control(panel, "Step_Switch")->isEnabled(); }, [&] {
        logged = window->log().toPlainText().split('\n');
        control(panel, "Reset_Switch")->click();
    });
    control(panel, "Step_Switch")->click();

    // The reference's registers replayed: only %a (the post's own address) is used here.
    QStringList expected;
    for (const NarrationPost& post : recorder.posts) {
        CpuState cpu;
        for (const NarrationPiece& piece :
             compose_step_message(source, post.title, post.detail, post.comment, cpu, post.address)) {
            // Each piece ends in a line break. Its CR LF pairs become single line feeds and the
            // last one is cut off, so that "a\nb\n" splits into two lines and not into three.
            QString text = QString::fromStdString(piece.text).replace("\r\n", "\n");
            text.chop(1);
            expected += text.split('\n');
        }
    }
    // The reset's narration follows the parked step in the reference too; compare the
    // instruction's part, which the log holds when the loop parks.
    ASSERT_GE(expected.size(), logged.size() - 1);
    logged.removeLast();  // the last line's end
    EXPECT_EQ(logged, expected.mid(0, logged.size()));
    // Checked by literal text as well: the comparison above composes both sides with the same
    // rules and could not show that %a became the address.
    EXPECT_TRUE(logged.contains("    fetch at $4000"));
    EXPECT_EQ(logged.mid(0, 4), (QStringList{"", "", "**********", "Get Opcode"}));
}

}  // namespace
}  // namespace ondrakite

namespace ondrakite {
namespace {

// Step pressed while a program runs: the same pass steps one more instruction, narrated,
// with the marker on the next; parked, every view shows the machine as it is, before any
// frame timer has had its turn.
TEST_F(MessageWindowTest, StepDuringARunNarratesAndParkedViewsShowTheMachine) {
    write_settings("Message_Field_5=Get Opcode\r\n");
    window = open_message_window(context);
    RegisterDisplay* registers = open_register_display(context);
    SwitchPanel* panel = power_on_switch_panel();
    // The jump's address follows its opcode high byte first. The program loops for ever, so the
    // run ends only through the buttons pressed below.
    key_bytes(panel, 0x4000, {0x80, 0xC1, 0x40, 0x00});  // INCA; JMP $4000
    set_switches(panel, 0x4000, 0);
    window->log().clear();
    int passes = 0;
    // The condition is evaluated repeatedly while the loop runs; on its 21st evaluation Step is
    // clicked in the middle of the run.
    when([&] { return ++passes > 20; }, [&] { control(panel, "Step_Switch")->click(); });
    // Proves that the action below ran; otherwise its expectations could be skipped without
    // failing the test.
    bool checked = false;
    when([&] { return parked(); }, [&] {
        checked = true;
        // Where the run is caught is not fixed, so the views are compared with the machine's
        // present registers and not with constants.
        const int32_t pc = machine.cpu.program_counter;
        EXPECT_TRUE(window->log().toPlainText().contains("Get Opcode"));
        EXPECT_EQ(machine.memory_cells[pc].pc_marker, pc_marker_set);
        EXPECT_EQ(label_text(registers, "PC_display"), QString::fromStdString(hex4(pc)));
        EXPECT_EQ(label_text(registers, "INSTR_display"),
                  QString::fromStdString(hex2(machine.cpu.instruction_register)));
        DisplayPanel* lamps = hooks.display_panel();
        // Lamp n shows bit n of the program counter: for 0x4000 only ADD_14 has picture 2000, the
        // other fifteen have 2010.
        for (int bit = 0; bit < 16; ++bit)
            EXPECT_EQ(picture_of(control(lamps, QString("ADD_%1").arg(bit).toLatin1())),
                      (pc >> bit) & 1 ? 2000 : 2010)
                << bit;
        control(panel, "Reset_Switch")->click();
    });
    control(panel, "Run_Switch")->click();
    EXPECT_TRUE(checked);
}

TEST_F(ViewsTest, ASteppedHaltShowsTheHaltedMachineWhileItWaits) {
    RegisterDisplay* registers = open_register_display(context);
    SwitchPanel* panel = power_on_switch_panel();
    key_bytes(panel, 0x4000, {0x90, 0x3C, 0x01});  // LDA #$3C; HALT
    set_switches(panel, 0x4000, 0);
    QAbstractButton* step = control(panel, "Step_Switch");
    // Once the LDA step has parked with $3C in the accumulator, the second click steps the HALT
    // from inside the first click's loop.
    when([&] { return parked() && machine.cpu.accumulator == 0x3C && step->isEnabled(); },
         [&] { step->click(); });
    // The third pass with HALT fetched is surely one of its blocking waits.
    int halted_passes = 0;
    bool checked = false;
    // The counter comes after &&, so it advances only on passes where the program counter already
    // stands behind HALT, at 0x4003.
    when([&] { return machine.cpu.program_counter == 0x4003 && ++halted_passes == 3; }, [&] {
        checked = true;
        EXPECT_EQ(label_text(registers, "PC_display"), "$4003");
        // While halted the instruction register reads $00, not HALT's opcode $01.
        EXPECT_EQ(label_text(registers, "INSTR_display"), "$00");
        EXPECT_EQ(label_text(registers, "ACC_display"), "$3C");
        control(panel, "Reset_Switch")->click();
    });
    // This one click covers both steps and the wait in HALT; it returns after the action above has
    // pressed Reset.
    step->click();
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace ondrakite

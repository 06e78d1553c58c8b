// The input device windows pressed as a learner presses them: the switch banks, the big red
// button, the QWERTY keyboard and the calculator.
#include <QLabel>

#include "devices/windows/big_red_window.h"
#include "devices/windows/calculator_window.h"
#include "devices/windows/keyboard_window.h"
#include "devices/windows/switch_bank_window.h"
#include "devices/windows/tests/input_device_fixture.h"
#include "engine/core/cpu_reset.h"
#include "engine/core/power_images.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

using InputDeviceWindows = DeviceWindowTest;

// Runs the same sequence on both banks. Each window must write its own port and leave the other
// alone, and closing it must unplug the port.
TEST_F(InputDeviceWindows, SwitchBanksStoreTheirByteAndPlugTheirPort) {
    struct Case { const char* tag; int port; int first_left; };
    for (const Case& c : {Case{"switch_8", 0, 30}, Case{"switch_8A", 1, 0}}) {
        SCOPED_TRACE(c.tag);
        // Both ports are cleared on each pass because the first bank leaves $01 in $F000, which
        // would upset the second bank's check that the other port is still 0.
        for (int32_t address : {0xF000, 0xF001}) machine.memory_cells[address].cell_value = 0;
        QWidget* bank = open(c.tag);
        EXPECT_EQ(bank->windowTitle(), "8-Bit Switch's");
        EXPECT_EQ(bank->size(), QSize(twips_to_pixels(4050), twips_to_pixels(510)));
        EXPECT_TRUE(bank->parentWidget()->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(bank->parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(machine.input_plugged(c.port));
        EXPECT_EQ(cell(0xF000 + c.port), 0);  // opening writes nothing
        EXPECT_EQ(control<QWidget>(bank, "bit7")->x(), twips_to_pixels(c.first_left));
        for (int bit = 0; bit < 8; ++bit) {
            QWidget* box = control<QWidget>(bank, QString("bit%1").arg(bit).toLatin1());
            // 2050 is a switch that is off, 2060 one that is on.
            EXPECT_EQ(picture_of(box), 2050);
            if (bit < 7) {
                EXPECT_GT(box->x(), control<QWidget>(bank, QString("bit%1").arg(bit + 1).toLatin1())->x());
            }
        }

        // Sounds pile up over both passes, so the clicks are counted from here.
        const int clicks_before = clicks();
        control(bank, "bit7")->click();
        control(bank, "bit0")->click();
        // Bit 7 is $80 and bit 0 is $01, which together make $81; turning bit 7 off again leaves
        // $01.
        EXPECT_EQ(cell(0xF000 + c.port), 0x81);
        // Subtracting the port number picks the opposite port: port 0 gives $F001 and port 1 gives
        // $F000.
        EXPECT_EQ(cell(0xF001 - c.port), 0);  // the other bank's port
        EXPECT_EQ(picture_of(control<QWidget>(bank, "bit7")), 2060);
        control(bank, "bit7")->click();
        EXPECT_EQ(cell(0xF000 + c.port), 0x01);
        EXPECT_EQ(picture_of(control<QWidget>(bank, "bit7")), 2050);
        EXPECT_EQ(clicks() - clicks_before, 3);

        close_box(bank);
        EXPECT_FALSE(machine.input_plugged(c.port));
    }
}

// With the power off a click neither turns the switch nor sounds, yet the bank still stores the
// byte its switches already make.
TEST_F(InputDeviceWindows, APowerOffClickIsSilentButStoresTheByte) {
    QWidget* bank = open("switch_8");
    control(bank, "bit3")->click();
    machine.power_on = 0;
    // The cell is overwritten so that a store can be told from a value left over from the first
    // click.
    machine.memory_cells[0xF000].cell_value = ram_unset_value;
    const int clicks_before = clicks();
    control(bank, "bit5")->click();
    EXPECT_EQ(clicks(), clicks_before);
    EXPECT_EQ(picture_of(control<QWidget>(bank, "bit5")), 2050);
    // Bit 3 alone gives $08. Had bit 5 turned as well, the cell would hold $28.
    EXPECT_EQ(cell(0xF000), 0x08);
}

// Switch states last only as long as the window. After reopening, bit 1 alone gives $02; a
// remembered bit 6 would have made it $42.
TEST_F(InputDeviceWindows, ABankReopensWithEverySwitchOff) {
    auto* bank = open<SwitchBankWindow>("switch_8");
    control(bank, "bit6")->click();
    close_box(bank);
    settle();
    bank = open<SwitchBankWindow>("switch_8");
    EXPECT_EQ(bank->switch_states(), SwitchStates{});
    EXPECT_EQ(picture_of(control<QWidget>(bank, "bit6")), 2050);
    control(bank, "bit1")->click();
    EXPECT_EQ(cell(0xF000), 0x02);
}

// A press stores 1 in $F002 and sets the latch to -1, and further presses do nothing until
// something releases the button. The processor's read, a reset and the power down each do so. The
// caption starts as "PUSH ME!" but comes back from a release as "Push ME!".
TEST_F(InputDeviceWindows, BigRedButtonLatchesUntilTheProgramReadsIt) {
    QWidget* window = open("big_red");
    EXPECT_EQ(window->windowTitle(), "Big Red");
    EXPECT_EQ(window->size(), QSize(twips_to_pixels(1680), twips_to_pixels(975)));
    QAbstractButton* button = control(window, "BUTTON");
    EXPECT_EQ(button->text(), "PUSH ME!");
    EXPECT_EQ(text_colour(button), QColor(0, 0, 0));
    EXPECT_TRUE(machine.input_plugged(2));

    button->click();
    EXPECT_EQ(button->text(), "ON");
    EXPECT_EQ(text_colour(button), QColor(255, 0, 0));
    EXPECT_EQ(cell(0xF002), 1);
    EXPECT_EQ(machine.big_red_latched, -1);
    EXPECT_EQ(clicks(), 1);
    button->click();  // latched: nothing
    EXPECT_EQ(clicks(), 1);

    // The read hands the processor the 1 and only then clears the cell, so the second read gets 0.
    // The release makes a click of its own, which brings the count to 2.
    EXPECT_EQ(processor_read(0xF002), 1);
    EXPECT_EQ(button->text(), "Push ME!");
    EXPECT_EQ(text_colour(button), QColor(0, 0, 0));
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(processor_read(0xF002), 0);

    // Reset releases the button but leaves the port; power off releases it too.
    button->click();
    reset_cpu(machine, hooks);
    EXPECT_EQ(button->text(), "Push ME!");
    EXPECT_EQ(cell(0xF002), 1);
    button->click();
    EXPECT_EQ(button->text(), "ON");
    machine.power_on = 0;
    // The power flag is dropped before the memory is powered down, and it stays off for the
    // ignored press below.
    power_down_memory(machine, hooks);
    EXPECT_EQ(button->text(), "Push ME!");
    EXPECT_EQ(machine.big_red_latched, 0);
    const int clicks_before = clicks();
    button->click();  // power off: ignored
    EXPECT_EQ(button->text(), "Push ME!");
    EXPECT_EQ(clicks(), clicks_before);
}

// The latch is held in the machine and not in the window, so a press outlives the window: the next
// read still gets the 1, then clears cell and latch without opening the window again.
TEST_F(InputDeviceWindows, BigRedClosedWhileLatchedIsReleasedByTheRead) {
    QWidget* window = open("big_red");
    control(window, "BUTTON")->click();
    close_box(window);
    settle();
    EXPECT_FALSE(machine.input_plugged(2));
    EXPECT_EQ(processor_read(0xF002), 1);
    EXPECT_EQ(cell(0xF002), 0);
    EXPECT_EQ(machine.big_red_latched, 0);
    EXPECT_FALSE(is_open("big_red"));
    // Opening clears the latch.
    machine.big_red_latched = -1;
    open("big_red");
    EXPECT_EQ(machine.big_red_latched, 0);
}

TEST_F(InputDeviceWindows, KeyboardKeysUnderTheLatchedModifiers) {
    QWidget* keyboard = open("Keyboard");
    EXPECT_EQ(keyboard->windowTitle(), "Keyboard");
    EXPECT_EQ(keyboard->size(), QSize(twips_to_pixels(6405), twips_to_pixels(2145)));
    EXPECT_FALSE(keyboard->parentWidget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(keyboard->findChildren<QPushButton*>().size(), 59);
    EXPECT_TRUE(keyboard->font().bold());
    EXPECT_TRUE(machine.input_plugged(8));
    // Red text marks a modifier that is on. CAPS is on from the start, the others are off.
    EXPECT_EQ(text_colour(key(keyboard, "CAPS")), QColor(255, 0, 0));
    for (const char* modifier : {"SHIFT", "CTRL", "ALT"}) EXPECT_EQ(text_colour(key(keyboard, modifier)), QColor(0, 0, 0));
    // The arrow keys of the bottom row stand under those of the row above.
    EXPECT_EQ(key(keyboard, "Up")->x(), key(keyboard, "Le")->x());
    EXPECT_EQ(key(keyboard, "Do")->x(), key(keyboard, "Ri")->x());
    EXPECT_LE(key(keyboard, "BSpace")->geometry().right(), keyboard->width());

    // Each step clicks the keys (a modifier toggles) and reads the port.
    struct Step { std::vector<const char*> keys; int32_t code; };
    // The order matters, as modifiers stay latched from one step to the next. CAPS starts on, so A
    // is 65; CAPS off makes it 97. SHIFT leaves 1 at 49 but makes Q 81. The seventh step turns
    // CTRL and SHIFT off and ALT on, and ALT adds 128: 65 becomes 193, and ~ goes from 126 to 254.
    // SPACE stays $20 under ALT. After the ALT of the eleventh step all four modifiers are off.
    const Step steps[] = {
        {{"A"}, 65},
        {{"CAPS", "A"}, 97},
        {{"SHIFT", "1"}, 49},
        {{"Q"}, 81},
        {{"CTRL", "C"}, 3},
        {{"CAPS", "C"}, 3},        // CTRL still wins with CAPS on and SHIFT
        {{"CTRL", "SHIFT", "ALT", "A"}, 193},
        {{"CAPS", "~"}, 254},
        {{"Up"}, 0xD0},
        {{"SPACE"}, 0x20},
        {{"ALT", "Enter"}, 0x0D},
        {{"\\"}, 92},
    };
    for (const Step& step : steps) {
        for (const char* caption : step.keys) key(keyboard, caption)->click();
        EXPECT_EQ(cell(0xF008), step.code) << step.keys.back();
        // The read takes the code and empties the port to 0, ready for the next step.
        EXPECT_EQ(processor_read(0xF008), step.code);
        EXPECT_EQ(cell(0xF008), 0);
    }
    EXPECT_EQ(text_colour(key(keyboard, "CAPS")), QColor(0, 0, 0));
    EXPECT_EQ(text_colour(key(keyboard, "ALT")), QColor(0, 0, 0));

    // Two keys before a read: only the second is seen.
    key(keyboard, "X")->click();
    key(keyboard, "Y")->click();
    // All modifiers are off by now, hence the small letter.
    EXPECT_EQ(processor_read(0xF008), 'y');
    EXPECT_EQ(processor_read(0xF008), 0);
    // No key press in this test has played a sound.
    EXPECT_EQ(clicks(), 0);

    // Every opening starts with CAPS on again.
    close_box(keyboard);
    settle();
    EXPECT_FALSE(machine.input_plugged(8));
    keyboard = open("Keyboard");
    key(keyboard, "B")->click();
    EXPECT_EQ(cell(0xF008), 66);
}

// The keypad and the display are separate paths: keys put codes in $F007 for the processor to
// read, and the display changes on writes to $F027. Port 7 holds 255 when no key waits, because 0
// is the code of a real key.
TEST_F(InputDeviceWindows, CalculatorKeypadAndDisplay) {
    auto* calc = open<CalculatorWindow>("calc");
    EXPECT_EQ(calc->windowTitle(), "Calc");
    EXPECT_EQ(calc->size(), QSize(twips_to_pixels(1800), twips_to_pixels(2310)));
    EXPECT_TRUE(machine.input_plugged(7));
    auto* display = control<QLabel>(calc, "display");
    EXPECT_EQ(display->text(), " ");
    EXPECT_EQ(display->font().family(), "Courier New");
    EXPECT_EQ(display->palette().color(QPalette::Window), QColor(128, 255, 128));
    EXPECT_TRUE(display->alignment() & Qt::AlignRight);
    EXPECT_EQ(calc->findChildren<QPushButton*>().size(), 16);

    // Opened after power on: the port holds what power on left, so keys wait for a reset.
    key(calc, "7")->click();
    EXPECT_EQ(cell(0xF007), 0);
    // The reset puts 255 in the plugged port, and from then on keys are taken.
    reset_cpu(machine, hooks);
    calc->flush_frame();
    EXPECT_EQ(display->text(), "------");
    EXPECT_EQ(cell(0xF007), 255);

    // Digits send their own value; the other keys send a code in the high half of the byte, from
    // $10 for Clr to $60 for =.
    const std::pair<const char*, int32_t> codes[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7},
        {"8", 8}, {"9", 9}, {"Clr", 0x10}, {"-", 0x20}, {"+", 0x30}, {"/", 0x40}, {"*", 0x50}, {"=", 0x60},
    };
    for (const auto& [caption, code] : codes) {
        key(calc, caption)->click();
        // The port no longer holds 255, so this 9 is lost and the read below still gets the first
        // key. That read sets the port back to 255 for the next pass.
        key(calc, "9")->click();  // dropped: a key waits
        EXPECT_EQ(processor_read(0xF007), code) << caption;
        EXPECT_EQ(cell(0xF007), 255);
    }

    struct Write { int32_t value; const char* text; int beeps; };
    // The beeps are a running total. Digits enter at the right and push the leftmost character
    // out: 1 turns six dashes into "-----1". 16 is $10 and clears, 32 is $20 and adds a minus. 112
    // leaves the text alone and beeps, while 10 and the later 48 change nothing and stay silent.
    const Write writes[] = {
        {1, "-----1", 0}, {2, "----12", 0}, {16, "", 0}, {5, "5", 0}, {112, "5", 1}, {10, "5", 1},
        {32, "5-", 1}, {48, "5-", 1},
    };
    for (const Write& write : writes) {
        hooks.write_output_port(0xF027, write.value);
        calc->flush_frame();
        EXPECT_EQ(display->text(), write.text) << write.value;
        EXPECT_EQ(beeps, write.beeps) << write.value;
        // The cell keeps the written value even when the display ignored it.
        EXPECT_EQ(cell(0xF027), write.value);
    }
    // The text is "5-" here. Digits 1 to 4 fill it to "5-1234", and 5, 6 and 7 each push one
    // character out, leaving "234567".
    for (int32_t digit = 1; digit <= 7; ++digit) hooks.write_output_port(0xF027, digit);
    calc->flush_frame();
    EXPECT_EQ(display->text(), "234567");
    // display_update appends without dropping a character, which is how the text reaches seven.
    calc->display_update("8");  // seven characters: the next key beeps
    calc->calculator_display_key("9");
    calc->flush_frame();
    EXPECT_EQ(display->text(), "2345678");
    EXPECT_EQ(beeps, 2);

    machine.power_on = 0;
    // This blanks the display to one space and sets the port to 0; as that is not 255, the key
    // below is dropped.
    hooks.reset_calculator_display();
    calc->flush_frame();
    EXPECT_EQ(display->text(), " ");
    EXPECT_EQ(cell(0xF007), 0);
    key(calc, "4")->click();
    EXPECT_EQ(cell(0xF007), 0);
}

// With the window closed, the port's memory behaviour goes on: a read still turns $F007 back to
// 255 and a write still reaches $F027, though no driver is registered for port 7.
TEST_F(InputDeviceWindows, ClosedCalculatorTakesNothingButItsPorts) {
    auto* calc = open<CalculatorWindow>("calc");
    close_box(calc);
    settle();
    EXPECT_FALSE(machine.input_plugged(7));
    EXPECT_EQ(hooks.output_ports().driver(7), nullptr);
    machine.memory_cells[0xF007].cell_value = 3;
    EXPECT_EQ(processor_read(0xF007), 3);
    EXPECT_EQ(cell(0xF007), 255);
    hooks.write_output_port(0xF027, 4);
    EXPECT_EQ(cell(0xF027), 4);
    machine.memory_cells[0xF007].cell_value = 9;
    reset_cpu(machine, hooks);
    EXPECT_EQ(cell(0xF007), 9);  // not plugged: the reset leaves the port
}

}  // namespace
}  // namespace ondrakite

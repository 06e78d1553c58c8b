// The keypad window: its keys, the power cycle, keying bytes, Run and Step through the run
// loop, and closing it from inside its own handlers.
#include <QMdiSubWindow>
#include <memory>
#include <string>
#include <vector>

#include "common/hex_field.h"
#include "engine/panels/testing/keypad_fixture.h"

namespace ondrakite {
namespace {

// Stands in for the memory walker. Colours are kept in order of arrival, so tests can compare the
// whole sequence and not just the last one.
class RecordingWalker : public MemoryViewsSink {
public:
    void refresh_memory_views() override { ++refreshes; }
    void set_background(int32_t colour) override { backgrounds.push_back(colour); }
    int refreshes = 0;
    std::vector<int32_t> backgrounds;
};

// One object serves as both terminal and calculator, so their calls land in one list and their
// order relative to each other can be checked.
class RecordingDevices : public TerminalSink, public CalculatorSink {
public:
    void memory_written(int32_t, int32_t) override {}
    void init_text_terminal() override { calls.push_back("init_text_terminal"); }
    void blank() override { calls.push_back("blank"); }
    void reset_display() override { calls.push_back("reset_calculator"); }
    std::vector<std::string> calls;
};

// The vectors given to expect_keys() follow this order, so moving a name here changes the meaning
// of each of those calls.
const char* const command_keys[] = {"Address_switch", "Data_Switch", "Key_Reset", "Key_Clear",
                                    "Key_Enter",      "Key_Run",     "Key_Step"};

class HexKeyPadTest : public KeypadTest {
protected:
    ~HexKeyPadTest() override {
        // The windows unload after this, and must not reach these sinks.
        hooks.memory_views.clear();
        hooks.terminal.clear();
        hooks.calculator.clear();
    }
    // Tests call this at the point where recording should begin; colours set earlier, such as
    // during power on or keying, then stay out of the list.
    void watch_walker() {
        hooks.memory_views.set(&walker);
        machine.windows.memory_walker_open = -1;
    }

    // Caption colours and enabled states of the seven command keys, in command_keys order
    // (enabled -1: not checked).
    void expect_keys(const std::vector<int>& colours, const std::vector<int>& enabled,
                     const char* situation) {
        for (std::size_t n = 0; n < 7; ++n) {
            EXPECT_EQ(colour_of(command_keys[n]), colours[n]) << situation << " " << command_keys[n];
            if (enabled[n] >= 0) {
                EXPECT_EQ(key(command_keys[n])->isEnabled(), enabled[n] == 1)
                    << situation << " " << command_keys[n];
            }
        }
    }
    std::size_t clicks() const { return sounds.played.size(); }
    // What a read-out text shows ("4001-5"): the address, and the byte with a dash read as 0.
    static int32_t address_shown(const std::string& shown) {
        return static_cast<int32_t>(std::stoul(shown.substr(0, 4), nullptr, 16));
    }
    static int32_t byte_shown(const std::string& shown) {
        const auto value = [](char c) { return c == '-' ? 0 : hex_digit_value(c); };
        return value(shown[4]) * 16 + value(shown[5]);
    }

    RecordingWalker walker;
    RecordingDevices devices;
};

TEST_F(HexKeyPadTest, OpensWithItsTwentyFourKeysPoweredOffAndPlugged) {
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->objectName(), "Hex_Key_Pad");
    EXPECT_EQ(keypad->windowTitle(), "HEX pad");
    EXPECT_EQ(keypad->size(), QSize(138, 254));
    EXPECT_TRUE(keypad->font().bold());
    EXPECT_EQ(machine.primary_input_devices[keypad_entry].plugged, 1);
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(hooks.keypad.get(), keypad);
    // A second call returns the same form instead of building another.
    EXPECT_EQ(open_hex_keypad(context), keypad);  // one at a time
    EXPECT_FALSE(keypad->parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint);

    const struct {
        const char* name;
        const char* caption;
        // A digit key's tag is its value plus one, so key 0 has tag 1, and 0 is left to mean a
        // command key.
        int tag;
    } keys[] = {
        {"Key0", "0", 1},  {"Key1", "1", 2},   {"Key2", "2", 3},   {"Key3", "3", 4},
        {"Key4", "4", 5},  {"Key5", "5", 6},   {"Key6", "6", 7},   {"Key7", "7", 8},
        {"Key8", "8", 9},  {"Key9", "9", 10},  {"KeyA", "A", 11},  {"KeyB", "B", 12},
        {"KeyC", "C", 13}, {"KeyD", "D", 14},  {"KeyE", "E", 15},  {"KeyF", "F", 16},
        {"Power_Switch", "ON", 0}, {"Address_switch", "Ad", 0}, {"Data_Switch", "Da", 0},
        {"Key_Clear", "Clr", 0},   {"Key_Reset", "Rst", 0},     {"Key_Enter", "Ent", 0},
        {"Key_Step", "Stp", 0},    {"Key_Run", "Ru", 0},
    };
    EXPECT_EQ(keypad->findChildren<QPushButton*>().size(), 24);
    for (std::size_t n = 0; n < std::size(keys); ++n) {
        QPushButton* push = key(keys[n].name);
        EXPECT_EQ(push->text(), keys[n].caption);
        EXPECT_EQ(push->property("Tag").toInt(), keys[n].tag) << keys[n].name;
        // Entry 16 is the power key, the only one whose caption starts out with a different
        // colour.
        EXPECT_EQ(colour_of(keys[n].name), n == 16 ? 0 : 600) << keys[n].name;
        EXPECT_TRUE(push->isEnabled());
        // Four to a row, 28 pixels apart, under the read-out.
        EXPECT_EQ(push->pos(), QPoint(13 + 28 * static_cast<int>(n % 4), 74 + 28 * static_cast<int>(n / 4)))
            << keys[n].name;
        EXPECT_EQ(push->width(), std::string(keys[n].name) == "Key_Run" ? 27 : 26);
    }
}

TEST_F(HexKeyPadTest, EveryKeyClicksWithThePowerOffAndOnlyThePowerKeyActs) {
    const std::size_t before = clicks();
    for (QPushButton* push : keypad->findChildren<QPushButton*>())
        if (push->objectName() != "Power_Switch") push->click();
    // Twenty-four keys without the power key leave 23, with one click each.
    EXPECT_EQ(clicks(), before + 23);
    EXPECT_EQ(readout(), "......");
    EXPECT_EQ(machine.machine_mode, MachineMode::power_off);
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(dialogs.message_boxes.empty());
    // A word that is no key's does nothing at all.
    keypad->keypad_command("G");
    // Differs from the power key's "ON" in case alone, which shows that words are matched exactly.
    keypad->keypad_command("on");
    EXPECT_EQ(clicks(), before + 23);
}

TEST_F(HexKeyPadTest, PowerOnEndsInResetWithAddressEntryAndPowerOffGoesDark) {
    watch_walker();
    hooks.terminal.set(&devices);
    hooks.calculator.set(&devices);
    machine.output_ports[memory_mapped_display_port].plugged = 1;
    machine.input_ports[calculator_keypad_port].plugged = 1;

    press("ON");
    EXPECT_EQ(clicks(), 1u);  // the click, no power-on sound
    EXPECT_EQ(machine.power_on, 1);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    EXPECT_EQ(status_bar.texts["mode_status"], "RESET");
    EXPECT_EQ(colour_of("Power_Switch"), 32768);
    // Address and Reset carry colour 255 and the other five 600, with all seven enabled.
    expect_keys({255, 600, 255, 600, 600, 600, 600}, {1, 1, 1, 1, 1, 1, 1}, "power on");
    EXPECT_EQ(readout(), "------");
    EXPECT_EQ(address_texts(), "****");
    EXPECT_EQ(keypad->readout().entry().address_entry_active, -1);
    EXPECT_EQ(keypad->readout().entry().address_digits_left, 4);
    // The two cells tell the fills apart: RAM holds the unset marker, while the port's cell holds
    // 0.
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, ram_unset_value);
    EXPECT_EQ(machine.memory_cells[0xF020].cell_value, 0);
    EXPECT_EQ(walker.backgrounds, std::vector<int32_t>({walker_white}));
    // The processor reset and the end of the power on both reset the calculator display.
    EXPECT_EQ(devices.calls,
              std::vector<std::string>({"reset_calculator", "init_text_terminal", "reset_calculator"}));

    devices.calls.clear();
    // Disabled by hand so that the check after the power off proves that it enables them again.
    for (const char* name : {"Key_Run", "Key_Enter"}) key(name)->setEnabled(false);
    press("Ad 1");
    press("ON");
    EXPECT_EQ(clicks(), 5u);  // Ad, 1, and the power key twice
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(machine.machine_mode, MachineMode::power_off);
    EXPECT_EQ(status_bar.texts["mode_status"], "POWER_OFF");
    EXPECT_EQ(colour_of("Power_Switch"), 0);
    expect_keys({600, 600, 600, 600, 600, 600, 600}, {1, 1, 1, 1, 1, 1, 1}, "power off");
    EXPECT_EQ(readout(), "oooooo");
    // With the power off the port's cell holds the unset marker, where it held 0 before.
    EXPECT_EQ(machine.memory_cells[0xF020].cell_value, ram_unset_value);
    EXPECT_EQ(machine.memory_cells[0x0001].cell_value, rom_empty_value);
    EXPECT_EQ(walker.backgrounds, std::vector<int32_t>({walker_white, walker_grey}));
    EXPECT_EQ(devices.calls, std::vector<std::string>({"blank", "reset_calculator"}));
}

TEST_F(HexKeyPadTest, EnterStoresTheByteAndMovesToTheNextAddress) {
    watch_walker();
    press("ON Ad 4 0 0 0");
    EXPECT_EQ(readout(), "4000--");
    // Set back to zero so that the count below belongs to Enter alone.
    walker.refreshes = 0;
    press("Da");
    EXPECT_EQ(readout(), "4000--");  // never written
    // Colour 255 moves from the address key to the data key and stays on Reset.
    expect_keys({600, 255, 255, 600, 600, 600, 600}, {1, 1, 1, 1, 1, 1, 1}, "after Data");
    press("3 E Ent");
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, 0x3E);
    EXPECT_EQ(readout(), "4001--");
    // Enter has moved the address register on by one and loaded the data register from the new
    // cell, which still holds the unset marker.
    EXPECT_EQ(machine.cpu.memory_address_register, 0x4001);
    EXPECT_EQ(machine.cpu.memory_data_register, ram_unset_value);
    EXPECT_EQ(walker.refreshes, 1);
    EXPECT_TRUE(key("Key_Enter")->isEnabled());
    // The next cell was never written: the next two data keys are taken at once.
    press("4 F Ent");
    EXPECT_EQ(machine.memory_cells[0x4001].cell_value, 0x4F);
    EXPECT_EQ(readout(), "4002--");
    // The read-out shows the working registers' byte back.
    press("Ad 4 0 0 0 Da");
    EXPECT_EQ(readout(), "40003E");
    EXPECT_EQ(machine.cpu.memory_data_register, 0x3E);
}

TEST_F(HexKeyPadTest, AfterEnterOnAWrittenCellDataKeysBeepUntilDataIsPressed) {
    press("ON");
    // The cell after the one to be stored gets a byte in advance, so that Enter moves on to an
    // address whose data places are already full.
    machine.memory_cells[0x4001].cell_value = 0x77;
    press("Ad 4 0 0 0 Da 1 2 Ent");
    EXPECT_EQ(readout(), "400177");
    // Both data places are taken by 77, so the digit is refused with a beep and the read-out
    // stays.
    press("5");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(readout(), "400177");
    press("Ent");  // stores the byte shown
    EXPECT_EQ(machine.memory_cells[0x4001].cell_value, 0x77);
    // Pressing Da opens the data entry again: the first digit replaces the old byte and stands in
    // the right-hand place.
    press("Ad 4 0 0 1 Da 5");
    EXPECT_EQ(readout(), "4001-5");
    // A single digit is stored as the low half of the byte, so 5 becomes 0x05.
    press("Ent");
    EXPECT_EQ(machine.memory_cells[0x4001].cell_value, 0x05);
}

// However many data digits were keyed, also while Enter draws the next cell.
TEST_F(HexKeyPadTest, EnterOntoAWrittenCellEndsTheByteHoweverManyDigitsWereKeyed) {
    for (const char* digits : {"", "5", "1 2"}) {
        press("ON");
        machine.memory_cells[0x4001].cell_value = 0x77;
        press(QString("Ad 4 0 0 0 Da ") + digits);
        int pumps = 0;
        when([&pumps] { return ++pumps == 2; }, [this] { press("3"); });  // Num2 drawn
        press("Ent 4");
        EXPECT_EQ(beeps, 2) << digits;
        EXPECT_EQ(readout(), "400177") << digits;
        EXPECT_EQ(data_texts(), "77") << digits;
        beeps = 0;
        press("ON");
    }
}

TEST_F(HexKeyPadTest, EnterStoresTheByteTheReadOutShows) {
    const struct {
        const char* data_keys;
        int32_t stored;
    } cases[] = {
        {"", 0x3E},   // the cell's own byte back
        {"7", 0x07},  // one digit: that digit alone
        {"7 1", 0x71},
    };
    for (const auto& c : cases) {
        press("ON");
        // Set after the power on, because the power on fills memory and would overwrite it.
        machine.memory_cells[0x4000].cell_value = 0x3E;
        press(QString("Ad 4 0 0 0 Da ") + c.data_keys + " Ent");
        EXPECT_EQ(machine.memory_cells[0x4000].cell_value, c.stored) << c.data_keys;
        // This second ON switches the power off, so each case starts from a fresh power on.
        press("ON");
    }
}

// Whatever was keyed before it, Ent stores the byte the data digits show (a dash reads as
// 0: "-5" is $05, "--" is $00) at the address they show.
TEST_F(HexKeyPadTest, EveryEnterStoresTheByteTheReadOutShows) {
    const char* const sequences[] = {
        "Ad 4 0 0 0 Da 5 Ent 3 Ent",  // one digit, Ent onto a written cell, one digit
        "Ad 4 0 0 0 Da 5 Ent 3 4 Ent",
        "Ad 4 0 0 0 Da 5 Ent Ent",
        "Ad 4 0 0 0 Da 5 Ent Da 3 Ent",
        "Ad 4 0 0 0 Da 5 Ent 3 Clr 4 Ent",
        "Ad 4 0 0 0 Da Ent 3 Ent",  // no digit, then one
        "Ad 4 0 0 0 Da 1 2 Ent 3 Ent",
        "Ad 4 0 0 0 Da 5 6 7 Ent",
        "Ad 4 0 0 0 Da 5 Clr 6 Ent",
        "Ad 4 0 0 1 Da 3 Ent 4 Ent",
        "Ad 4 0 0 2 Da 5 Ent 3 Ent 6 Ent",  // onto never-written cells
        "Ad 4 0 Da 5 Ent 3 Ent",
    };
    for (const char* sequence : sequences) {
        press("ON");
        machine.memory_cells[0x4000].cell_value = 0x3E;
        machine.memory_cells[0x4001].cell_value = 0x77;
        for (const QString& word : QString(sequence).split(' ')) {
            const std::string shown = readout();
            const bool stores = word == "Ent" && keypad->readout().entry().data_entry_active == -1;
            press(word);
            if (!stores) continue;
            EXPECT_EQ(machine.memory_cells[address_shown(shown)].cell_value, byte_shown(shown))
                << sequence << ": Ent with " << shown << " shown";
        }
        press("ON");
    }
}

// Ent's drawing lets events run: a data digit handled at any of its pumps still leaves the
// read-out showing the byte the next Ent stores.
TEST_F(HexKeyPadTest, ADigitPressedWhileEnterDrawsLeavesTheReadOutTrue) {
    const char* const starts[] = {
        "Ad 4 0 0 0 Da",    // the next cell holds $77
        "Ad 4 0 0 1 Da",    // the next cell was never written
        "Ad 4 0 0 0 Da 5",  // one digit typed
    };
    for (const char* start : starts) {
        for (int pump = 1; pump <= 12; ++pump) {
            SCOPED_TRACE(testing::Message() << start << " Ent, 3 at pump " << pump);
            press("ON");
            machine.memory_cells[0x4001].cell_value = 0x77;
            press(start);
            auto pumps = std::make_shared<int>(0);
            auto armed = std::make_shared<bool>(true);
            when([pumps, armed, pump] { return *armed && ++*pumps == pump; }, [this] { press("3"); });
            press("Ent");
            *armed = false;
            const std::string shown = readout();
            press("Ent");
            EXPECT_EQ(machine.memory_cells[address_shown(shown)].cell_value, byte_shown(shown))
                << "Ent with " << shown << " shown";
            press("ON");
        }
    }
}

// An address digit's drawing lets events run: a second digit handled at any of its pumps is
// typed too (or beeps when four are typed), and the read-out shows the digits typed, the
// last one in Num4.
TEST_F(HexKeyPadTest, ADigitPressedWhileAnAddressDigitDrawsIsTypedToo) {
    const struct {
        const char* start;
        std::size_t typed;  // digits typed after both
    } cases[] = {{"Ad", 2}, {"Ad 4", 3}, {"Ad 4 0", 4}, {"Ad 4 0 0", 4}};
    for (const auto& c : cases) {
        // Up to the last pump of the drawing: a press after it comes too late.
        for (int pump = 1;; ++pump) {
            SCOPED_TRACE(testing::Message() << c.start << " 1, 2 at pump " << pump);
            press("ON");
            press(c.start);
            auto pumps = std::make_shared<int>(0);
            auto armed = std::make_shared<bool>(true);
            bool pressed = false;
            when([pumps, armed, pump] { return *armed && ++*pumps == pump; }, [&] {
                pressed = true;
                press("2");
            });
            press("1");
            *armed = false;
            if (!pressed) {
                EXPECT_GT(pump, 1);
                press("ON");
                break;
            }
            const std::string texts = address_texts();
            const std::string typed = texts.substr(0, texts.find('*'));
            EXPECT_EQ(typed.size(), c.typed) << texts;
            EXPECT_EQ(readout().substr(0, 4), std::string(4 - typed.size(), '-') + typed);
            press("ON");
        }
    }
}

TEST_F(HexKeyPadTest, EnterOutsideDataEntryBeepsAndStoresNothing) {
    // Four address digits are typed but Da is not pressed, so Enter finds no data entry to store.
    press("ON Ad 4 0 0 0 Ent");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, ram_unset_value);
    EXPECT_TRUE(key("Key_Enter")->isEnabled());
}

TEST_F(HexKeyPadTest, DataWithNoAddressTypedWorksOnCellZero) {
    press("ON Da");
    EXPECT_EQ(readout(), "000000");
    press("Ent");  // the byte shown goes back to $0000
    EXPECT_EQ(machine.memory_cells[0].cell_value, 0);
    // Read from the table instead of being written out as a number. It must be below 256 to fit
    // the two data places of the read-out.
    const int32_t filler = machine.memory_cells[1].cell_value;
    ASSERT_LT(filler, 256);
    EXPECT_EQ(readout(), "0001" + QString("%1").arg(filler, 2, 16, QChar('0')).toUpper().toStdString());
}

TEST_F(HexKeyPadTest, EnterAtFFFFKeepsStoringThere) {
    // The address register goes on to 0x10000 while the read-out still shows FFFF. The next Enter
    // stores at the address shown, so 0x34 replaces 0x12 and cell 0x10000 stays unset.
    press("ON Ad F F F F Da 1 2 Ent");
    EXPECT_EQ(machine.memory_cells[0xFFFF].cell_value, 0x12);
    EXPECT_EQ(readout(), "FFFF--");  // $10000 has five digits; its cell was never written
    EXPECT_EQ(machine.cpu.memory_address_register, 0x10000);
    press("3 4 Ent");
    EXPECT_EQ(machine.memory_cells[0xFFFF].cell_value, 0x34);
    EXPECT_EQ(machine.memory_cells[0x10000].cell_value, ram_unset_value);
}

TEST_F(HexKeyPadTest, EnterAtAPortChangesOnlyItsCell) {
    // Enter stores straight into the cell, so a port with nothing plugged in raises no error and
    // the mode stays at reset.
    press("ON Ad F 0 2 0 Da 7 7 Ent");
    EXPECT_EQ(machine.memory_cells[0xF020].cell_value, 0x77);
    EXPECT_TRUE(dialogs.message_boxes.empty());  // no device-not-plugged error
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
}

TEST_F(HexKeyPadTest, ClearEmptiesTheEntryInUse) {
    // Clr during address entry drops the two typed digits and makes room for four again.
    press("ON Ad 1 2");
    press("Clr");
    EXPECT_EQ(readout(), "------");
    EXPECT_EQ(keypad->readout().entry().address_digits_left, 4);
    // Da completes the short address with leading zeros, 12 to 0012. Clr then removes the 3 but
    // keeps the address, because data entry is the one in use.
    press("1 2 Da 3");
    EXPECT_EQ(readout(), "0012-3");
    press("Clr");
    EXPECT_EQ(readout(), "0012--");
    EXPECT_EQ(data_texts(), "**");
    EXPECT_EQ(address_texts(), "0012");
}

TEST_F(HexKeyPadTest, RunRunsAKeyedProgramUntilReset) {
    press("ON");
    // The instructions start at 0x4000, 0x4002 and 0x4005. The last one jumps to its own address,
    // so the program does not end by itself.
    key_bytes(0x4000, {0x90, 0xA5, 0x99, 0x40, 0x20, 0xC1, 0x40, 0x05});  // LDA #$A5 STA $4020, loop
    press("Ad 4 0 0 0");
    watch_walker();
    bool checked = false;
    int passes = 0;
    // The counter lets twenty evaluations of the condition go by, which gives the loop time to
    // reach the store before its result is checked.
    when([&] { return ++passes > 20; }, [&] {
        checked = true;
        EXPECT_EQ(machine.machine_mode, MachineMode::run);
        EXPECT_EQ(machine.memory_cells[0x4020].cell_value, 0xA5);
        expect_keys({600, 600, 600, 600, 600, 255, 600}, {0, 0, 1, 0, 0, 0, -1}, "running");
        EXPECT_EQ(readout(), "------");
        // Ends the loop from inside, which is what lets the press of Ru below return.
        press("Rst");
    });
    press("Ru");
    // Without this, a condition that was not met would leave the checks above unrun and the test
    // would still pass.
    EXPECT_TRUE(checked);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    // Grey while running; Reset and the end of the loop whiten it.
    EXPECT_EQ(walker.backgrounds, std::vector<int32_t>({walker_grey, walker_white, walker_white}));
    // Reset ended the run: back to address entry.
    expect_keys({255, 600, 255, 600, 600, 600, 600}, {1, 1, 1, 1, 1, 1, 1}, "reset ended a run");
    EXPECT_EQ(readout(), "------");
    EXPECT_EQ(keypad->readout().entry().address_entry_active, -1);
    // The byte written by the program is still in memory after the reset and can be read back
    // through the keypad.
    press("4 0 2 0 Da");
    EXPECT_EQ(readout(), "4020A5");
}

TEST_F(HexKeyPadTest, StepParksWithTheNextOpcodeShownThenRunGoesOn) {
    press("ON");
    // The first instruction takes 0x4000 and 0x4001, so the first step parks at 0x4002, whose
    // opcode 0x80 completes the expected "400280". The jump at 0x4003 leads to itself.
    key_bytes(0x4000, {0x90, 0xA5, 0x80, 0xC1, 0x40, 0x03});  // LDA #$A5, INCA, JMP $4003
    press("Ad 4 0 0 0");
    watch_walker();
    int parks = 0;
    when([&] { return parked() && key("Key_Step")->isEnabled(); }, [&] {
        ++parks;
        EXPECT_EQ(machine.cpu.accumulator, 0xA5);
        EXPECT_EQ(readout(), "400280");  // the next instruction's address and opcode
        EXPECT_EQ(status_bar.texts["mode_status"], "STEP");
        expect_keys({600, 600, 600, 600, 600, 600, 255}, {0, 0, 1, 0, 0, 1, 1}, "parked");
        int passes = 0;
        // The counter is copied into the lambda because the condition is still evaluated after
        // this action has returned, when the local variable no longer exists.
        when([&, passes]() mutable { return ++passes > 20; }, [&] {
            EXPECT_EQ(machine.machine_mode, MachineMode::run);
            // The increment ran once after the park: 0xA5 + 1 = 0xA6.
            EXPECT_EQ(machine.cpu.accumulator, 0xA6);
            EXPECT_EQ(readout(), "------");
            EXPECT_FALSE(key("Key_Run")->isEnabled());
            press("Rst");
        });
        // Pressed while the loop is parked inside the press of Stp, so it changes the mode and
        // returns, and the same loop goes on.
        press("Ru");
    });
    press("Stp");
    // The action ran once, so parking did not trigger it again after Run.
    EXPECT_EQ(parks, 1);
    // Step greys the walker and parking whitens it; Run greys it, Reset and the loop's end
    // whiten it.
    EXPECT_EQ(walker.backgrounds,
              std::vector<int32_t>({walker_grey, walker_white, walker_grey, walker_white, walker_white}));
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
}

// Rst handled while Ru draws its dashes: the run call still comes, finds RESET and ends with
// the panel reset, so the keys are a reset's and not left running.
TEST_F(HexKeyPadTest, ResetWhileRunDrawsEndsTheRunAtOnce) {
    press("ON");
    key_bytes(0x4000, {0xC1, 0x40, 0x00});  // JMP $4000 forever
    press("Ad 4 0 0 0");
    bool pressed = false;
    when([&] { return machine.machine_mode == MachineMode::run; }, [&] {
        pressed = true;
        EXPECT_EQ(machine.previous_mode, MachineMode::reset);  // no loop yet
        press("Rst");
    });
    press("Ru");
    ASSERT_TRUE(pressed);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    EXPECT_EQ(status_bar.texts["mode_status"], "RESET");
    expect_keys({255, 600, 255, 600, 600, 600, 600}, {1, 1, 1, 1, 1, 1, 1}, "reset during Run");
    EXPECT_EQ(readout(), "------");
    EXPECT_EQ(keypad->readout().entry().address_entry_active, -1);
    press("4 0 0 0 Da");
    EXPECT_EQ(readout(), "4000C1");
}

TEST_F(HexKeyPadTest, StepOrRunWithNoAddressTypedResets) {
    for (const char* word : {"Stp", "Ru"}) {
        press("ON");
        press(word);  // the program counter 0 is a reset
        EXPECT_EQ(machine.machine_mode, MachineMode::reset) << word;
        EXPECT_EQ(machine.previous_mode, MachineMode::reset) << word;
        EXPECT_EQ(machine.cpu.program_counter, 0) << word;
        expect_keys({255, 600, 255, 600, 600, 600, 600}, {1, 1, 1, 1, 1, 1, 1}, word);
        // Powers off so that the next word also starts with a fresh power on.
        press("ON");
    }
}

TEST_F(HexKeyPadTest, ASecondPowerPressDuringPowerOnIsIgnoredAndCloseWaitsForItsEnd) {
    QPointer<HexKeyPad> watched(keypad);
    bool pressed_during = false;
    // A condition that is true at once makes the action run at the first chance for events inside
    // the power on.
    when([] { return true; }, [&] {
        pressed_during = true;
        EXPECT_EQ(machine.power_on, 0);
        press("ON");            // ignored: the first power on still runs
        keypad->close_form();   // waits for its end
        EXPECT_FALSE(keypad->closed());
    });
    press("ON");
    EXPECT_TRUE(pressed_during);
    // The press that was ignored played no click either.
    EXPECT_EQ(clicks(), 1u);
    ASSERT_TRUE(watched);
    // The close is complete at this point but the object still exists; it is deleted in settle(),
    // which the last check confirms.
    EXPECT_TRUE(keypad->closed());
    // The close took effect after the power on: powered down, mode word kept.
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.primary_input_devices[keypad_entry].plugged, 0);
    EXPECT_EQ(hooks.keypad.get(), nullptr);
    settle();
    EXPECT_FALSE(watched);
}

// Each handler that lets events run finishes before a close made inside it takes effect.
TEST_F(HexKeyPadTest, ClosingFromInsideAHandlerTakesEffectWhenItEnds) {
    // Each row gives the keys that start a handler, then the cell and the address text expected
    // once it has ended. The text shows that the handler got to its last drawing step despite the
    // close.
    const struct {
        const char* keys;
        int32_t cell_4000;
        const char* address_texts;
    } cases[] = {
        {"7", ram_unset_value, "4007"},  // digit entry (three address digits typed before)
        {"Da", ram_unset_value, "4000"},
        {"Ad", ram_unset_value, "****"},
        {"Clr", ram_unset_value, "****"},
        {"ON", ram_unset_value, "****"},  // the power-off read-out
        {"Ru", ram_unset_value, "****"},  // no loop starts
        {"Stp", ram_unset_value, "4000"},
    };
    for (const auto& c : cases) {
        // The pointer is set to null at the end of each round, so every case after the first opens
        // a keypad of its own.
        if (!keypad) keypad = open_hex_keypad(context);
        press("ON Ad 4 0 0");
        // The digit case leaves the fourth place free so that its 7 completes the address to 4007.
        if (std::string(c.keys) != "7") press("0");
        QPointer<HexKeyPad> watched(keypad);
        bool closed_inside = false;
        when([] { return true; }, [&] {
            keypad->close_form();
            // True means that the close was asked for but had not yet taken effect, because the
            // handler was still running.
            closed_inside = !keypad->closed();
        });
        press(c.keys);
        EXPECT_TRUE(closed_inside) << c.keys;
        ASSERT_TRUE(watched) << c.keys;
        EXPECT_TRUE(keypad->closed()) << c.keys;
        EXPECT_EQ(address_texts(), c.address_texts) << c.keys;  // the handler ran to its end
        EXPECT_EQ(machine.power_on, 0);
        EXPECT_EQ(machine.memory_cells[0x4000].cell_value, c.cell_4000);
        settle();
        EXPECT_FALSE(watched) << c.keys;
        keypad = nullptr;
    }
}

TEST_F(HexKeyPadTest, ClosingInsideEnterStoresFirst) {
    press("ON Ad 4 0 0 0 Da 3 E");
    QPointer<HexKeyPad> watched(keypad);
    when([] { return true; }, [&] { keypad->close_form(); });
    press("Ent");
    ASSERT_TRUE(watched);
    EXPECT_TRUE(keypad->closed());
    // The address register proves that Enter finished, since the power down has already wiped the
    // stored byte.
    EXPECT_EQ(machine.cpu.memory_address_register, 0x4001);
    EXPECT_EQ(machine.power_on, 0);  // then the close powered down
    settle();
    EXPECT_FALSE(watched);
}

TEST_F(HexKeyPadTest, ClosingWhileRunningEndsTheLoopWithoutTouchingTheClosedKeypad) {
    press("ON");
    key_bytes(0x4000, {0xC1, 0x40, 0x00});  // JMP $4000 forever
    press("Ad 4 0 0 0");
    QPointer<HexKeyPad> watched(keypad);
    int passes = 0;
    // The jump goes back to itself, so closing the form is the only thing in this test that can
    // end the loop.
    when([&] { return ++passes > 3; }, [&] { keypad->close_form(); });
    press("Ru");
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(machine.machine_mode, MachineMode::run);  // the mode word is kept
    EXPECT_EQ(machine.primary_input_devices[keypad_entry].plugged, 0);
    // Held the jump's opcode before; the close has powered the memory down.
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, ram_unset_value);
    settle();
    EXPECT_FALSE(watched);
}

// The loop's read-out of the next instruction is drawn whole before the close unloads.
TEST_F(HexKeyPadTest, ClosingWhileTheLoopDrawsTheReadOutWaitsForTheDrawing) {
    press("ON");
    key_bytes(0x4000, {0x90, 0xA5, 0x80});
    press("Ad 4 0 0 0");
    QPointer<HexKeyPad> watched(keypad);
    bool closed_inside = false;
    // Num4 shows the 2 of $4002: Num5 and Num6 are still to come.
    when([&] { return machine.cpu.program_counter == 0x4002 && keypad->readout().digit(4).column() == 3; },
         [&] {
             keypad->close_form();
             closed_inside = !keypad->closed();
         });
    press("Stp");
    EXPECT_TRUE(closed_inside);
    ASSERT_TRUE(watched);
    EXPECT_TRUE(keypad->closed());
    // The last two places were still undrawn when the close was asked for, so a full read-out
    // shows that the close waited for them.
    EXPECT_EQ(readout(), "400280");
    EXPECT_EQ(machine.power_on, 0);
    settle();
    EXPECT_FALSE(watched);
}

TEST_F(HexKeyPadTest, ClosingWhileParkedEndsTheLoop) {
    press("ON");
    key_bytes(0x4000, {0x00, 0x00});
    press("Ad 4 0 0 0");
    when([&] { return parked(); }, [&] { keypad->close_form(); });
    // That this call returns is part of the test: the parked loop has to notice the close and end.
    press("Stp");
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(machine.primary_input_devices[keypad_entry].plugged, 0);
}

TEST_F(HexKeyPadTest, ResizingInItsNormalStateBringsItToTheFront) {
    area.show();
    auto* other = new QWidget;
    QMdiSubWindow* other_frame = area.addSubWindow(other);
    other_frame->setAttribute(Qt::WA_DeleteOnClose);
    other_frame->show();
    auto* frame = qobject_cast<QMdiSubWindow*>(keypad->parentWidget());
    ASSERT_NE(frame, nullptr);
    // Puts the keypad at the bottom, and the check after it makes sure that the resize has
    // something to change.
    frame->lower();
    ASSERT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), other_frame);
    // One pixel is enough to cause a resize event. The last entry in stacking order is the topmost
    // window.
    keypad->setFixedSize(keypad->width(), keypad->height() + 1);
    settle();
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), frame);
}

}  // namespace
}  // namespace ondrakite

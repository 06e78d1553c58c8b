// The input devices' logic: the switch banks, the big red button, the QWERTY keyboard and
// the calculator, against the machine's cells and the memory bus's read effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "devices/core/big_red_button.h"
#include "devices/core/calculator.h"
#include "devices/core/input_port_plugs.h"
#include "devices/core/port_tables.h"
#include "devices/core/qwerty_keyboard.h"
#include "devices/core/switch_bank.h"
#include "engine/core/cpu_reset.h"
#include "engine/core/memory_bus.h"
#include "engine/core/testing/recording_hooks.h"

namespace ondrakite {
namespace {

// Calls the input devices' functions directly and checks what they leave in the port cells, their
// latches and the hook log. The fixture starts a test with both port tables set up, the power on
// and the cells $F000-$F03F at 0. A device function stores into `machine`; processor_read then
// fetches the same cell through the memory bus, so the effects of a read (a cleared or refilled
// port, a click, a released button) show up in the cell, the latch and `hooks`. Tests that need
// another starting value, such as an unset cell or the keypad's empty marker, store it first.
class InputDevices : public ::testing::Test {
protected:
    InputDevices() : hooks(machine) {
        init_input_port_table(machine.input_ports);
        init_output_port_table(machine.output_ports);
        machine.power_on = 1;
        // Spans the input ports and, from $F020, the output ports. Without this the cells would
        // start at ram_unset_value instead of 0.
        for (int32_t address = 0xF000; address <= 0xF03F; ++address) machine.memory_cells[address].cell_value = 0;
    }
    // Compares whole log entries, so the name must be given with its parentheses, as in
    // "play_click_sound()".
    int count(const std::string& call) const {
        return static_cast<int>(std::count(hooks.calls.begin(), hooks.calls.end(), call));
    }
    int32_t cell(int32_t address) const { return machine.memory_cells[address].cell_value; }
    // A processor read of the address, as LDA does it.
    int32_t processor_read(int32_t address) {
        // The bus takes the address from this register and leaves the value in the data register.
        // The returned value is the one from before the read's side effect: a pressed red button
        // returns 1 although its cell is already 0.
        machine.cpu.address_register = address;
        read_memory(machine, hooks, BusMode::via_address_register);
        return machine.cpu.memory_data_register;
    }

    // The constructor hands `machine` to `hooks`, and members are built in declaration order, so
    // `machine` must stay first.
    Machine machine;
    RecordingHooks hooks;
};

TEST_F(InputDevices, SwitchBanksPackTheirSwitchesIntoTheirOwnPort) {
    // Switch n is bit n of the byte: clicking 7 and 0 gives 128 + 1 = 0x81, and a second click on
    // 7 takes the 128 away again and leaves 0x01.
    struct Case { int port; int16_t power; std::vector<int> clicks; int32_t byte; };
    const Case cases[] = {
        {0, 1, {7, 0}, 0x81},
        {0, 1, {7, 0, 7}, 0x01},
        {0, 1, {0, 1, 2, 3, 4, 5, 6, 7}, 0xFF},
        {1, 1, {6}, 0x40},
        {1, 0, {3, 4}, 0x00},   // power off: nothing flips, the byte is stored all the same
        {0, 1, {8, -1}, 0x00},  // no such switch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        machine.power_on = c.power;
        // The marker 77 differs from each expected byte, so it shows both that the bank's own port
        // was written and that the other one was not.
        for (int32_t address : {0xF000, 0xF001}) machine.memory_cells[address].cell_value = 77;
        SwitchStates states{};
        for (int n : c.clicks) {
            EXPECT_EQ(toggle_switch_bit(states, machine, n), c.power == 1 && n >= 0 && n < 8) << n;
            // Stores after refused clicks too; that is how the power-off case gets from 77 to 0.
            write_switch_bank(machine, c.port, states);
        }
        EXPECT_EQ(switch_bank_byte(states), c.byte);
        EXPECT_EQ(cell(0xF000 + c.port), c.byte);
        // Subtracting the port picks the neighbour: $F001 for bank 0, $F000 for bank 1.
        EXPECT_EQ(cell(0xF001 - c.port), 77);  // the other bank's port
    }
}

TEST_F(InputDevices, APowerOffClickStoresTheSwitchesBack) {
    SwitchStates states{};
    toggle_switch_bit(states, machine, 2);
    machine.power_on = 0;
    machine.memory_cells[0xF000].cell_value = ram_unset_value;
    EXPECT_FALSE(toggle_switch_bit(states, machine, 5));
    // The refused click leaves only bit 2 set, so the store replaces the unset value with 4; had
    // switch 5 flipped, it would be 36.
    write_switch_bank(machine, 0, states);
    EXPECT_EQ(cell(0xF000), 4);
}

TEST_F(InputDevices, BigRedButtonIsSeenOncePerPress) {
    machine.input_ports[big_red_button_port].plugged = 1;
    EXPECT_TRUE(press_big_red_button(machine));
    EXPECT_EQ(cell(0xF002), 1);
    // The latch uses -1 for held and 0 for free, while the port cell uses 1 and 0.
    EXPECT_EQ(machine.big_red_latched, -1);
    EXPECT_FALSE(press_big_red_button(machine));  // still latched

    // Empties the log so that the counts below come from the reads alone.
    hooks.clear_log();
    EXPECT_EQ(processor_read(0xF002), 1);
    EXPECT_EQ(cell(0xF002), 0);
    EXPECT_EQ(machine.big_red_latched, 0);
    EXPECT_EQ(count("play_click_sound()"), 1);
    EXPECT_EQ(count("release_big_red_button()"), 1);
    // The second read finds 0 in the port and so adds no second click.
    EXPECT_EQ(processor_read(0xF002), 0);
    EXPECT_EQ(count("play_click_sound()"), 1);

    // The latch is already free here, so the refusal comes from the power alone.
    machine.power_on = 0;
    EXPECT_FALSE(press_big_red_button(machine));
    EXPECT_EQ(cell(0xF002), 0);
}

TEST_F(InputDevices, ResetReleasesTheButtonButLeavesThePort) {
    machine.input_ports[big_red_button_port].plugged = 1;
    ASSERT_TRUE(press_big_red_button(machine));
    reset_cpu(machine, hooks);
    EXPECT_EQ(machine.big_red_latched, 0);
    // Reset frees the latch but not the port, so a program can still read the press made before
    // the reset.
    EXPECT_EQ(cell(0xF002), 1);
    EXPECT_TRUE(press_big_red_button(machine));  // can be pressed again
    // Latch and plug are set by hand, while the port still holds the 1 from the second press. That
    // gives a full port without a held button or an open window.
    machine.big_red_latched = 0;
    machine.input_ports[big_red_button_port].plugged = 0;
    // A 1 stored from a front panel, the window closed: the read clears port and latch.
    EXPECT_EQ(processor_read(0xF002), 1);
    EXPECT_EQ(cell(0xF002), 0);
    // The log was never cleared in this test, so a release called by the unplugged read would make
    // this 2.
    EXPECT_EQ(count("release_big_red_button()"), 1);  // only the reset's, while plugged
}

// Only character keys pass through the modifiers; other kinds return their table code unchanged.
// An unknown caption records a failure without ending the test and returns -1, which matches no
// expected code.
int32_t code_of(std::string_view caption, const KeyboardModifiers& modifiers) {
    for (const KeyboardKey& key : keyboard_keys()) {
        if (key.caption != caption) continue;
        return key.kind == KeyKind::character ? keyboard_code(modifiers, key.code) : key.code;
    }
    ADD_FAILURE() << "no key " << caption;
    return -1;
}

TEST_F(InputDevices, KeyboardCodesUnderEachModifier) {
    const KeyboardModifiers opened;  // CAPS on, as a window opens
    // The values are CAPS, SHIFT, CTRL and ALT in that order, with -1 for on and 0 for off.
    const KeyboardModifiers plain{0, 0, 0, 0};
    const KeyboardModifiers shift{0, -1, 0, 0};
    const KeyboardModifiers caps_and_shift{-1, -1, 0, 0};
    const KeyboardModifiers ctrl_caps_shift{-1, -1, -1, 0};
    const KeyboardModifiers alt_caps{-1, 0, 0, -1};
    const KeyboardModifiers alt{0, 0, 0, -1};
    // Holds a reference to one of the sets above, not a copy, so those sets must outlive the
    // table.
    struct Case { const KeyboardModifiers& modifiers; const char* caption; int32_t code; };
    // CAPS and SHIFT each turn a letter to upper case, and both together still do: M stays 77.
    // CTRL takes 64 off the capital, so C goes from 67 to 3. ALT adds 128, so A goes from 65 to
    // 193 and ~ from 126 to 254. SHIFT leaves the digit 1 at 49, and the direct keys ignore
    // modifiers altogether.
    const Case cases[] = {
        {opened, "A", 65}, {plain, "A", 97}, {plain, "Z", 122}, {shift, "Q", 81},
        {caps_and_shift, "M", 77}, {ctrl_caps_shift, "C", 3}, {ctrl_caps_shift, "Z", 26},
        {alt_caps, "A", 193}, {alt, "~", 254}, {shift, "1", 49}, {opened, "/", 47},
        {alt, "Up", 0xD0}, {ctrl_caps_shift, "SPACE", 0x20}, {alt_caps, "BSpace", 0x08},
        {alt, "TABS", 0x09}, {shift, "Enter", 0x0D}, {alt, "Do", 0xD1}, {alt, "Ri", 0xD2},
        {alt, "Le", 0xD3},
    };
    for (const Case& c : cases) EXPECT_EQ(code_of(c.caption, c.modifiers), c.code) << c.caption;

    // Every character key sends its caption's ASCII code, a letter in lower case.
    const std::map<std::string_view, int32_t> symbols = {
        {"~", 126}, {"-", 45}, {"=", 61}, {"[", 91}, {"]", 93}, {"\\", 92},
        {";", 59},  {"'", 39}, {",", 44}, {".", 46}, {"/", 47},
    };
    int characters = 0;
    for (const KeyboardKey& key : keyboard_keys()) {
        if (key.kind != KeyKind::character) continue;
        ++characters;
        const char first = key.caption[0];
        int32_t expected = first;
        // Captions show capitals but the table holds lower case: Q is 81, and 81 - 65 + 97 = 113.
        if (first >= 'A' && first <= 'Z') expected = first - 'A' + 'a';
        if (symbols.count(key.caption)) expected = symbols.at(key.caption);
        EXPECT_EQ(keyboard_code(plain, key.code), expected) << key.caption;
        EXPECT_EQ(key.caption.size(), 1u);
    }
    // 26 letters, 10 digits and the 11 symbols listed above.
    EXPECT_EQ(characters, 47);
}

TEST_F(InputDevices, KeyboardRowsAndModifierLatches) {
    std::map<int, std::string> rows;
    std::map<KeyKind, int> kinds;
    for (const KeyboardKey& key : keyboard_keys()) {
        // Captions are joined in table order, so the strings below fix the order of the keys
        // within a row as well as their row.
        rows[key.row] += std::string(key.caption) + " ";
        ++kinds[key.kind];
    }
    EXPECT_EQ(rows[1], "~ 1 2 3 4 5 6 7 8 9 0 - = BSpace ");
    EXPECT_EQ(rows[2], "TABS Q W E R T Y U I O P [ ] \\ ");
    EXPECT_EQ(rows[3], "CAPS A S D F G H J K L ; ' Enter ");
    EXPECT_EQ(rows[4], "SHIFT Z X C V B N M , . / Le Ri ");
    EXPECT_EQ(rows[5], "CTRL ALT SPACE Up Do ");
    EXPECT_EQ(kinds[KeyKind::direct], 8);
    EXPECT_EQ(kinds[KeyKind::modifier], 4);

    KeyboardModifiers modifiers;
    // The return value is the new state; CAPS starts on, so the first toggle reports false.
    EXPECT_FALSE(toggle_modifier(modifiers, Modifier::caps));
    EXPECT_EQ(modifiers.caps_on, 0);
    EXPECT_TRUE(toggle_modifier(modifiers, Modifier::alt));
    EXPECT_EQ(modifiers.alt_on, -1);
    EXPECT_TRUE(toggle_modifier(modifiers, Modifier::caps));
    EXPECT_EQ(modifiers.caps_on, -1);
}

TEST_F(InputDevices, KeyboardPortHoldsOneCodeUntilRead) {
    KeyboardModifiers modifiers;
    send_key(machine, modifiers, 'a');
    store_key_code(machine, 0x20);  // a second key before the read replaces the first
    EXPECT_EQ(processor_read(0xF008), 0x20);
    // The first read emptied the port to 0, and the replaced 'a' does not come back: there is no
    // queue.
    EXPECT_EQ(processor_read(0xF008), 0);
    machine.power_on = 0;  // keys act with the power off
    send_key(machine, modifiers, 'b');
    // CAPS is on by default, so 'b' (98) is stored as 66.
    EXPECT_EQ(cell(0xF008), 66);
}

TEST_F(InputDevices, CalculatorKeypadCodes) {
    // Digits send their own value; the other keys go up in steps of 16, from 16 for Clr to 96 for
    // =.
    const std::pair<const char*, int32_t> codes[] = {
        {"0", 0},  {"1", 1},  {"2", 2},   {"3", 3},  {"4", 4},  {"5", 5},  {"6", 6},  {"7", 7},
        {"8", 8},  {"9", 9},  {"Clr", 16}, {"-", 32}, {"+", 48}, {"/", 64}, {"*", 80}, {"=", 96},
    };
    for (const auto& [key, code] : codes) {
        // The port must be emptied before each key, because a key already waiting there would make
        // the next press fail.
        machine.memory_cells[0xF007].cell_value = calculator_keypad_empty;
        EXPECT_TRUE(press_calculator_key(machine, key)) << key;
        EXPECT_EQ(cell(0xF007), code) << key;
    }
    machine.memory_cells[0xF007].cell_value = calculator_keypad_empty;
    // Captions must match exactly, in case and in length, and a rejected one leaves the port
    // empty.
    for (const char* text : {"C", "clr", "10", "", " "}) {
        EXPECT_FALSE(calculator_keypad_code(text)) << text;
        EXPECT_FALSE(press_calculator_key(machine, text));
    }
    EXPECT_EQ(cell(0xF007), calculator_keypad_empty);
}

TEST_F(InputDevices, CalculatorKeypadTakesAKeyOnlyIntoAnEmptyPort) {
    machine.memory_cells[0xF007].cell_value = calculator_keypad_empty;
    EXPECT_TRUE(press_calculator_key(machine, "7"));
    // Unlike the keyboard port, this one keeps the first key and refuses the second until a read.
    EXPECT_FALSE(press_calculator_key(machine, "8"));
    EXPECT_EQ(processor_read(0xF007), 7);
    EXPECT_EQ(cell(0xF007), calculator_keypad_empty);  // also with the window closed
    // Zero does not count as empty, since it is also the code of key "0".
    for (int32_t value : {0, ram_unset_value}) {  // power on before any read, power off
        machine.memory_cells[0xF007].cell_value = value;
        EXPECT_FALSE(press_calculator_key(machine, "1"));
        EXPECT_EQ(cell(0xF007), value);
    }
}

TEST_F(InputDevices, CalculatorDisplayScrollsSixCharacters) {
    struct Step { const char* character; const char* text; bool taken; };
    // Typing drops the first character once six are shown: "------" and 1 give "-----1", "5-3456"
    // and 7 give "-34567". After C the text is empty and grows from the left until it holds six
    // again.
    const Step steps[] = {
        {"1", "-----1", true}, {"2", "----12", true}, {"C", "", true}, {"5", "5", true},
        {"-", "5-", true},     {"3", "5-3", true},    {"4", "5-34", true}, {"5", "5-345", true},
        {"6", "5-3456", true}, {"7", "-34567", true}, {"8", "345678", true},
    };
    std::string text(calculator_ready_text);
    for (const Step& step : steps) {
        EXPECT_EQ(calculator_display_key(text, step.character), step.taken) << step.character;
        EXPECT_EQ(text, step.text) << step.character;
    }
    // Only display_update leaves more than six characters; then a key beeps.
    EXPECT_TRUE(calculator_display_update(text, "9"));
    EXPECT_EQ(text, "3456789");
    EXPECT_FALSE(calculator_display_update(text, "0"));
    EXPECT_FALSE(calculator_display_key(text, "1"));
    EXPECT_EQ(text, "3456789");
    EXPECT_TRUE(calculator_display_key(text, "C"));
    EXPECT_EQ(text, "");
}

TEST_F(InputDevices, CalculatorResetByPowerState) {
    struct Case { int16_t power; bool plugged; int32_t port; std::optional<std::string> text; };
    // A plugged calculator gets 255 and six dashes with the power on, 0 and a single blank with it
    // off. Unplugged, the reset returns no text and the port keeps its 42.
    const Case cases[] = {
        {1, true, 255, "------"},
        {0, true, 0, " "},
        {1, false, 42, std::nullopt},
        {0, false, 42, std::nullopt},
    };
    for (const Case& c : cases) {
        machine.power_on = c.power;
        machine.input_ports[calculator_keypad_port].plugged = c.plugged ? 1 : 0;
        machine.memory_cells[0xF007].cell_value = 42;
        EXPECT_EQ(reset_calculator(machine), c.text);
        EXPECT_EQ(cell(0xF007), c.port);
    }
}

TEST_F(InputDevices, InputPlugsTellTheListenerOfEveryPlugAndUnplug) {
    InputPortPlugs plugs(machine);
    std::vector<std::pair<int, bool>> told;
    plugs.plug(8);
    EXPECT_TRUE(machine.input_plugged(8));
    plugs.unplug(8);  // no listener yet
    plugs.set_plug_listener([&](int port, bool plugged) { told.emplace_back(port, plugged); });
    plugs.plug(0);
    EXPECT_TRUE(machine.input_plugged(0));
    plugs.unplug(0);
    // Port 40 lies outside the table: neither call reaches the listener, so `told` holds only the
    // two entries for port 0.
    plugs.plug(40);
    plugs.unplug(40);
    EXPECT_FALSE(machine.input_plugged(0));
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}}));
}

}  // namespace
}  // namespace ondrakite

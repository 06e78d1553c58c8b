/*
 * Sends writes to the output ports through the dispatcher and follows each one to its end: the
 * port's cell, the plugged driver, the error box with the change to STEP, and the closing refresh.
 * Fake drivers record what reaches them, and the hooks log calls in order, which lets the tests
 * check sequence as well as values. Most tests call the dispatcher directly; the last two run a
 * small program, so that the write comes from the interpreter through a hook. A driver must be
 * registered with plug before a write can reach it.
 */
#include "devices/core/output_port_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "devices/core/port_tables.h"
#include "engine/core/machine.h"
#include "engine/core/run_loop.h"
#include "engine/core/testing/recording_hooks.h"

namespace ondrakite {
namespace {

struct FakeDriver : OutputPortDriver {
    void output_port_written(int32_t value) override { values.push_back(value); }
    void show_digit_image(int digit, int32_t image_id) override {
        digits.emplace_back(digit, image_id);
    }
    std::vector<int32_t> values;
    std::vector<std::pair<int, int32_t>> digits;
};

// Notes the mode at the moment the box is shown.
struct ModeAtBoxHooks : RecordingHooks {
    using RecordingHooks::RecordingHooks;
    int32_t show_message_box(std::string_view text, int32_t style,
                             std::string_view title) override {
        // The mode is noted before the base class handles the box, so it is the mode the user
        // would see behind it.
        modes_at_box.push_back(machine().machine_mode);
        return RecordingHooks::show_message_box(text, style, title);
    }
    std::vector<MachineMode> modes_at_box;
};

class Dispatcher : public ::testing::Test {
protected:
    Dispatcher() : hooks(machine), dispatcher(machine, hooks) {
        init_output_port_table(machine.output_ports);
        machine.power_on = 1;
        machine.machine_mode = MachineMode::run;
        // Clears only the output ports, $F020-$F03F; the cells on either side keep
        // ram_unset_value, which the out-of-range test relies on.
        for (int32_t address = output_port_base; address < output_port_base + port_count; ++address)
            machine.memory_cells[address].cell_value = 0;
    }
    int32_t cell(int port) const { return machine.memory_cells[output_port_base + port].cell_value; }

    Machine machine;
    ModeAtBoxHooks hooks;
    OutputPortDispatcher dispatcher;
    FakeDriver driver;
};

// `ignored` leaves the cell alone, `stored` changes only the cell, and `driven` also calls the
// driver. `refused` stores the value too, but shows the box and switches to STEP.
enum class Outcome { ignored, stored, driven, refused };

// What a write of 7 does on each port, with a driver plugged in and without one.
Outcome expected(int port, bool plugged) {
    // Ports 0-3, 5 and 6 insist on a plugged device. Ports 7 and 8 accept a write without one, 9
    // and 10 never call a driver, and port 4 and those from 11 up store nothing, plugged or not.
    switch (port) {
        case 0: case 1: case 2: case 3: case 5: case 6:
            return plugged ? Outcome::driven : Outcome::refused;
        case 7: case 8: return plugged ? Outcome::driven : Outcome::stored;
        case 9: case 10: return Outcome::stored;
        default: return Outcome::ignored;
    }
}

TEST_F(Dispatcher, EveryPortPluggedAndUnplugged) {
    for (int port = 0; port < port_count; ++port) {
        for (bool plugged : {false, true}) {
            SCOPED_TRACE("port " + std::to_string(port) + (plugged ? " plugged" : " unplugged"));
            // A refused write leaves the machine in STEP, so mode, cell and both logs are reset
            // for each combination.
            machine.machine_mode = MachineMode::run;
            machine.memory_cells[output_port_base + port].cell_value = 0;
            hooks.clear_log();
            driver.values.clear();
            if (plugged) dispatcher.plug(port, driver);

            dispatcher.write_output_port(output_port_base + port, 7);

            const Outcome outcome = expected(port, plugged);
            EXPECT_EQ(cell(port), outcome == Outcome::ignored ? 0 : 7);
            EXPECT_EQ(driver.values, outcome == Outcome::driven ? std::vector<int32_t>{7}
                                                                : std::vector<int32_t>{});
            EXPECT_EQ(hooks.message_boxes.size(), outcome == Outcome::refused ? 1u : 0u);
            EXPECT_EQ(machine.machine_mode,
                      outcome == Outcome::refused ? MachineMode::step : MachineMode::run);
            ASSERT_FALSE(hooks.calls.empty());
            // The refresh comes last for every outcome, even when the port ignores the write.
            EXPECT_EQ(hooks.calls.back(), "refresh_port_monitor()");
            EXPECT_EQ(machine.output_plugged(port), plugged);
            // The same driver object serves all ports in turn, so it is taken out before the next
            // one is tried.
            if (plugged) dispatcher.unplug(port, driver);
            EXPECT_FALSE(machine.output_plugged(port));
        }
    }
}

TEST_F(Dispatcher, NotPluggedBoxWordForWord) {
    dispatcher.write_output_port(0xF020, 0xA5);
    ASSERT_EQ(hooks.message_boxes.size(), 1u);
    EXPECT_EQ(hooks.message_boxes[0].text,
              "You are trying to write to the 8-Bit LED Display at port $F020 The device is not "
              "plugged in. I am going to put you into STEP mode for yor own protection");
    EXPECT_EQ(hooks.message_boxes[0].title, "Output Device Error");
    EXPECT_EQ(hooks.message_boxes[0].style, 64);
    // The mode is STEP before the box shows; the value is stored for the monitor anyway.
    EXPECT_EQ(hooks.modes_at_box, std::vector<MachineMode>{MachineMode::step});
    EXPECT_EQ(cell(0), 0xA5);
    // Checks the order: the box is shown first, and the monitor is refreshed after it.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"show_message_box(64,Output Device Error)",
                                                     "refresh_port_monitor()"}));
}

TEST_F(Dispatcher, BoxNamesEachDeviceAndItsPort) {
    const std::pair<int, const char*> cases[] = {
        {1, "7-Segment Unencoded at port $F021"},
        {2, "7-Segment Decoded at port $F022"},
        {3, "Dual 7-Segment Decoded at port $F023"},
        {5, "Sound Card at port $F025"},
        {6, "Video Card at port $F026"},
    };
    for (const auto& [port, named] : cases) {
        hooks.clear_log();
        dispatcher.write_output_port(output_port_base + port, 1);
        ASSERT_EQ(hooks.message_boxes.size(), 1u);
        EXPECT_EQ(hooks.message_boxes[0].text, "You are trying to write to the " +
                                                   std::string(named) +
                                                   " The device is not plugged in. I am going "
                                                   "to put you into STEP mode for yor own protection");
    }
}

TEST_F(Dispatcher, PluggedFlagWithoutADriverCountsAsClosed) {
    // Sets the flag directly, without calling plug. The flag alone is not enough: the dispatcher
    // also needs a driver to call.
    machine.output_ports[0].plugged = 1;
    dispatcher.write_output_port(0xF020, 1);
    EXPECT_EQ(hooks.message_boxes.size(), 1u);
}

TEST_F(Dispatcher, ValuesPassUnmasked) {
    dispatcher.plug(0, driver);
    // Each value would change if narrowed: 256 and 257 become 0 and 1 in a byte, 40000 does not
    // fit a signed 16-bit number, and 1 << 20 does not fit 16 bits at all.
    for (int32_t value : {256, 257, 40000, 1 << 20}) {
        dispatcher.write_output_port(0xF020, value);
        EXPECT_EQ(cell(0), value);
    }
    EXPECT_EQ(driver.values, (std::vector<int32_t>{256, 257, 40000, 1 << 20}));
}

TEST_F(Dispatcher, CalculatorKeys) {
    int beeps = 0;
    dispatcher.set_system_beep([&] { ++beeps; });
    dispatcher.plug(calculator_display_port, driver);
    // 0, 9, 16 and 32 are keys and reach the driver, while 112 beeps instead. 48, 10 and -1 do
    // neither but are still stored, so the cell ends with the last value, -1.
    for (int32_t value : {0, 9, 16, 32, 112, 48, 10, -1}) dispatcher.write_output_port(0xF027, value);
    EXPECT_EQ(driver.values, (std::vector<int32_t>{0, 9, 16, 32}));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(cell(7), -1);

    // The beep does not depend on the calculator's window.
    dispatcher.unplug(calculator_display_port, driver);
    dispatcher.write_output_port(0xF027, 112);
    EXPECT_EQ(beeps, 2);
}

TEST(CalculatorKeyText, ValuesAndKeys) {
    EXPECT_EQ(calculator_key_text(0), "0");
    EXPECT_EQ(calculator_key_text(9), "9");
    EXPECT_EQ(calculator_key_text(16), "C");
    EXPECT_EQ(calculator_key_text(32), "-");
    // Tries the neighbours of each valid value. 48 has no text here, although the calculator's
    // keypad sends it for "+".
    for (int32_t value : {-1, 10, 15, 17, 31, 33, 48, 112, 256}) EXPECT_FALSE(calculator_key_text(value));
}

TEST_F(Dispatcher, AddressOutsideThePortsOnlyRefreshes) {
    // The first two addresses lie directly below and above the block of 32 ports; -1 must not be
    // used as an index either.
    for (int32_t address : {0xF01F, 0xF040, -1}) dispatcher.write_output_port(address, 9);
    EXPECT_EQ(hooks.calls, std::vector<std::string>(3, "refresh_port_monitor()"));
    EXPECT_EQ(machine.memory_cells[0xF01F].cell_value, ram_unset_value);
    EXPECT_EQ(machine.memory_cells[0xF040].cell_value, ram_unset_value);
}

TEST_F(Dispatcher, LedBlankingAndSegmentDigits) {
    dispatcher.output_led_display(0);
    // Blanking a display that is not plugged in is reported like an ordinary write to it.
    EXPECT_EQ(hooks.message_boxes.size(), 1u);

    dispatcher.plug(0, driver);
    dispatcher.output_led_display(0);
    EXPECT_EQ(driver.values, std::vector<int32_t>{0});
    EXPECT_EQ(cell(0), 0);  // blanking stores nothing

    FakeDriver dual;
    // Neither this call without a driver nor the one for port 40 below leaves a digit, so only the
    // two calls made to the plugged display are recorded.
    dispatcher.show_segment_digit(3, 1, 117);  // no window: nothing
    dispatcher.plug(3, dual);
    dispatcher.show_segment_digit(3, 1, 117);
    dispatcher.show_segment_digit(3, 2, 117);
    dispatcher.show_segment_digit(40, 1, 117);
    EXPECT_EQ(dual.digits, (std::vector<std::pair<int, int32_t>>{{1, 117}, {2, 117}}));
}

TEST_F(Dispatcher, UnplugOnlyByThePluggedDriverAndBothTellTheListener) {
    std::vector<std::pair<int, bool>> told;
    dispatcher.set_plug_listener([&](int port, bool plugged) { told.emplace_back(port, plugged); });
    FakeDriver other;
    dispatcher.plug(2, driver);
    // An unplug from a driver that does not hold the port changes nothing and is not reported, so
    // closing one window cannot disconnect another window's device.
    dispatcher.unplug(2, other);
    EXPECT_TRUE(machine.output_plugged(2));
    EXPECT_EQ(dispatcher.driver(2), &driver);
    dispatcher.unplug(2, driver);
    // Port 40 is out of range: no driver is registered, and the listener hears nothing.
    dispatcher.plug(40, driver);
    EXPECT_FALSE(machine.output_plugged(2));
    EXPECT_EQ(dispatcher.driver(2), nullptr);
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
}

TEST_F(Dispatcher, EventsRunAfterTheRefresh) {
    bool refreshed_before_pump = false;
    // The order is tested inside the callback, at the moment of the first pump, because by the end
    // of the write the log alone would not tell when the events ran.
    hooks.at_pump(1, [&](RecordingHooks& h) {
        refreshed_before_pump = !h.calls.empty() && h.calls.back() == "refresh_port_monitor()";
    });
    // Port 9 only stores its value, so no error box or driver call gets between the write and the
    // refresh.
    dispatcher.write_output_port(0xF029, 1);
    EXPECT_EQ(hooks.pumps(), 1);
    EXPECT_TRUE(refreshed_before_pump);
}

// The road of one instruction that writes a port: Run, the interpreter's STA $F020, the
// dispatcher and the LED driver, or the device error and STEP with the window closed.
class RunToThePort : public Dispatcher {
protected:
    RunToThePort() {
        // Joins the interpreter to the dispatcher: a port write made by the running program
        // arrives here through the hook.
        hooks.on_write_output_port = [this](int32_t address, int32_t value) {
            dispatcher.write_output_port(address, value);
        };
        hooks.pump_limit = 200;  // the HALT at the end waits until the fake powers off
        machine.machine_mode = MachineMode::reset;
        machine.previous_mode = MachineMode::reset;
        // The operand of STA is stored high byte first, $F0 and then $20.
        const int32_t program[] = {0x90, 0xA5, 0x99, 0xF0, 0x20, 0x01};  // LDA #$A5, STA $F020, HALT
        int32_t address = 0x4000;
        for (int32_t byte : program) machine.memory_cells[address++].cell_value = byte;
    }
};

TEST_F(RunToThePort, PluggedLedGetsTheValue) {
    dispatcher.plug(led_display_port, driver);
    run_or_step(machine, hooks, MachineMode::run, 0x4000);
    EXPECT_EQ(driver.values, std::vector<int32_t>{0xA5});
    EXPECT_EQ(cell(0), 0xA5);
    EXPECT_TRUE(hooks.message_boxes.empty());
    EXPECT_EQ(machine.cpu.instruction_register, 0);  // it ran on into the HALT
}

TEST_F(RunToThePort, ClosedLedStopsTheRunInStep) {
    run_or_step(machine, hooks, MachineMode::run, 0x4000);
    ASSERT_EQ(hooks.message_boxes.size(), 1u);
    EXPECT_EQ(hooks.message_boxes[0].title, "Output Device Error");
    EXPECT_EQ(hooks.modes_at_box, std::vector<MachineMode>{MachineMode::step});
    // The refused value is stored all the same, as with a direct write.
    EXPECT_EQ(cell(0), 0xA5);
    // STEP took over: the loop parked (its wait found no press and the fake powered off).
    EXPECT_EQ(hooks.stalls(), 1);
}

}  // namespace
}  // namespace ondrakite

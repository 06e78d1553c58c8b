/*
 * Runs small machine programs through the run loop and checks where it stops, what it shows and
 * how it ends. press_run and press_step return only when the loop is over, so the state in the
 * middle of a run has to be checked in callbacks, which at_wait and at_pump attach to a numbered
 * wait or event pump inside the loop. Those callbacks also press the next control. A program must
 * therefore reach address 0, or a callback must reset, power off or close the panel, for the test
 * to finish. The last tests call reset_cpu directly, with no loop around it.
 */
#include "engine/core/run_loop.h"

#include "engine/core/cpu_reset.h"
#include "engine/core/testing/engine_fixture.h"

namespace ondrakite {
namespace {

class RunLoop : public EngineTest {
protected:
    // The panel needs both flags here, plugged in and window open. They are set directly, so
    // nothing is logged.
    void open_switch_panel() {
        machine.primary_input_devices[switch_panel_entry].plugged = 1;
        machine.windows.display_panel_open = 1;
    }
    // Gives the position of the first match, or -1 if there is none. Check for -1 before comparing
    // two positions, since -1 is smaller than any real one.
    int index_of(const std::string& call) const {
        auto found = std::find(hooks.calls.begin(), hooks.calls.end(), call);
        return found == hooks.calls.end() ? -1 : static_cast<int>(found - hooks.calls.begin());
    }
};

// NOP; NOP; NOP; JMP $0000 at $4000.
constexpr std::initializer_list<int32_t> nops_then_reset = {0x00, 0x00, 0x00, 0xC1, 0x00, 0x00};

TEST_F(RunLoop, RunToAddressZeroResets) {
    // The jump sits at 0x4003, after three NOPs, so the loop makes several ordinary passes before
    // it meets address 0.
    key(0x4000, nops_then_reset);
    open_switch_panel();
    hooks.address_switches = 0x4000;
    hooks.data_switches = 0x12;
    hooks.press_run(0x4000);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    EXPECT_EQ(cpu.program_counter, 0);
    EXPECT_EQ(hooks.stalls(), 0);
    // The loop's end: panels reset, "RESET" shown, the reset, the lamps show the switches.
    const int panels = index_of("set_control_enabled(reset_switch,0)");
    const int shown = index_of("set_status_text(mode_status,RESET)");
    // Without this a missing panel reset, at -1, would still satisfy the order check below.
    ASSERT_GE(panels, 0);
    EXPECT_GT(shown, panels);
    // The lamps get data first, then address, in decimal: 0x12 is 18 and 0x4000 is 16384.
    EXPECT_EQ(hooks.calls.back(), "update_panel_lamps(18,16384)");
    EXPECT_EQ(cpu.memory_address_register, 0x4000);
    EXPECT_EQ(cpu.memory_data_register, 0x12);
}

TEST_F(RunLoop, RunStartedAtZeroResetsBeforeExecuting) {
    key(0, {0x80});  // INCA would change the accumulator
    hooks.press_run(0);
    EXPECT_EQ(cpu.accumulator, 0);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
}

TEST_F(RunLoop, StepExecutesOneInstructionAndParks) {
    key(0x4000, {0x80, 0x80});
    machine.primary_input_devices[keypad_entry].plugged = 1;
    open_switch_panel();
    machine.windows.memory_walker_open = -1;
    // Checked inside the wait, because the reset that ends the run clears the accumulator and the
    // program counter again.
    hooks.at_wait(1, [this](RecordingHooks&) {
        EXPECT_EQ(machine.machine_mode, MachineMode::idle);
        EXPECT_EQ(cpu.accumulator, 1);
        EXPECT_EQ(cpu.program_counter, 0x4001);
        EXPECT_EQ(machine.memory_cells[0x4001].pc_marker, pc_marker_set);
        EXPECT_EQ(machine.memory_cells[0x4000].pc_marker, 0);
        // 16385 is 0x4001, the address of the next instruction, and 128 is the 0x80 stored there;
        // the display shows what comes next, not what was just executed.
        EXPECT_TRUE(called("show_keypad_address_data(16385,128)"));
        EXPECT_TRUE(called("update_panel_lamps(128,16385)"));
        EXPECT_TRUE(called("set_memory_walker_background(16777215)"));
        EXPECT_TRUE(called("set_control_enabled(run_switch,1)"));
        EXPECT_TRUE(called("set_control_colour(key_step,255)"));
        EXPECT_TRUE(called("set_control_colour(key_run,600)"));
        // Parked in IDLE, the status bar says STEP.
        EXPECT_EQ(count_calls("set_status_text(mode_status,STEP)"), 2);
        EXPECT_FALSE(called("set_status_text(mode_status,IDLE)"));
    });
    // The first callback presses nothing, so the parked loop waits a second time, and this is
    // where the run is ended.
    hooks.at_wait(2, [](RecordingHooks& h) { h.press_reset(); });
    hooks.press_step(0x4000);
    EXPECT_EQ(hooks.waits(), 2);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    EXPECT_EQ(machine.memory_cells[0x4001].pc_marker, 0);  // cleared at the end
}

TEST_F(RunLoop, StepWhileParkedStepsAgainAndRunWhileParkedResumesFromPc) {
    // After two steps the program counter is 0x4002. Run executes the INCAs there and at 0x4003,
    // and the jump at 0x4004 leads to the reset.
    key(0x4000, {0x80, 0x80, 0x80, 0x80, 0xC1, 0x00, 0x00});
    hooks.address_switches = 0x4000;
    hooks.at_wait(1, [](RecordingHooks& h) { h.press_step(0x4000); });  // loop active: no reload
    hooks.at_wait(2, [](RecordingHooks& h) { h.press_run(0x4000); });
    hooks.press_step(0x4000);
    EXPECT_EQ(hooks.waits(), 2);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    EXPECT_EQ(hooks.stalls(), 0);
}

TEST_F(RunLoop, BreakpointsStopLaterInstructionsOnly) {
    key(0x4000, {0x80, 0x80, 0x80, 0xC1, 0x00, 0x00});
    machine.memory_cells[0x4000].breakpoint_flag = breakpoint_set;  // first: not tested
    machine.memory_cells[0x4002].breakpoint_flag = breakpoint_set;
    hooks.at_wait(1, [this](RecordingHooks& h) {
        // The INCAs at 0x4000 and 0x4001 have run. A breakpoint stops the loop before its own
        // instruction is executed.
        EXPECT_EQ(cpu.accumulator, 2);  // stopped before the third INCA
        EXPECT_EQ(cpu.program_counter, 0x4002);
        EXPECT_EQ(cpu.current_instruction_address, 0x4002);
        EXPECT_EQ(machine.memory_cells[0x4002].pc_marker, pc_marker_set);
        EXPECT_EQ(machine.machine_mode, MachineMode::idle);
        // Run makes 0x4002 the first instruction again, and the first one is not tested for a
        // breakpoint. Otherwise the loop would park on the same spot for ever.
        h.press_run();
    });
    hooks.press_run(0x4000);
    EXPECT_EQ(hooks.waits(), 1);  // Run from the breakpoint executes it without stopping
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    EXPECT_EQ(machine.memory_cells[0x4002].pc_marker, 0);
}

TEST_F(RunLoop, StepAtABreakpointExecutesIt) {
    key(0x4000, {0x80, 0x80});
    machine.memory_cells[0x4001].breakpoint_flag = breakpoint_set;
    // The first step has stopped at 0x4001, on the breakpoint. Stepping from there must execute
    // that INCA, which brings the accumulator to 2.
    hooks.at_wait(1, [](RecordingHooks& h) { h.press_step(); });
    hooks.at_wait(2, [this](RecordingHooks& h) {
        EXPECT_EQ(cpu.accumulator, 2);
        h.press_reset();
    });
    hooks.press_step(0x4000);
    EXPECT_EQ(hooks.waits(), 2);
}

TEST_F(RunLoop, StepPressedInsideTheRunSectionExecutesOneMoreInstruction) {
    key(0x4000, {0x80, 0x80, 0x80, 0x80});
    // Pump 1 follows the first instruction in the RUN section.
    hooks.at_pump(1, [](RecordingHooks& h) { h.press_step(); });
    hooks.at_wait(1, [this](RecordingHooks& h) {
        // One INCA ran before the press and one after it: the mode was changed early enough in the
        // pass for another instruction to be stepped.
        EXPECT_EQ(cpu.accumulator, 2);
        h.press_reset();
    });
    hooks.press_run(0x4000);
    EXPECT_EQ(hooks.stalls(), 0);
}

TEST_F(RunLoop, StepPressedLaterInThePassParksAtOnce) {
    key(0x4000, {0x80, 0x80, 0x80, 0x80});
    // Pump 2 is the one after the register display, late in the first pass.
    hooks.at_pump(2, [](RecordingHooks& h) { h.press_step(); });
    hooks.at_wait(1, [this](RecordingHooks& h) {
        // The same press one pump later finds the instruction of this pass already done, so the
        // loop parks without executing another.
        EXPECT_EQ(cpu.accumulator, 1);
        h.press_reset();
    });
    hooks.press_run(0x4000);
    EXPECT_EQ(hooks.stalls(), 0);
}

TEST_F(RunLoop, DeviceNotPluggedDuringRunStepsTheNextInstructionThenParks) {
    key(0x4000, {0x99, 0xF0, 0x20, 0x80, 0x80});  // STA $F020; INCA; INCA
    // Stands in for an output port that switches the machine to STEP while the STA is still being
    // executed.
    hooks.on_write_output_port = [this](int32_t, int32_t) { machine.machine_mode = MachineMode::step; };
    hooks.at_wait(1, [this](RecordingHooks& h) {
        EXPECT_EQ(cpu.accumulator, 1);
        // STA takes three bytes, so the INCA at 0x4003 is the one stepped, and the loop parks in
        // front of the second INCA at 0x4004.
        EXPECT_EQ(cpu.program_counter, 0x4004);
        h.press_reset();
    });
    hooks.press_run(0x4000);
    EXPECT_EQ(hooks.stalls(), 0);
}

TEST_F(RunLoop, PowerOffEndsTheLoopWithoutTheReset) {
    struct Case { const char* name; bool parked; };
    for (Case c : {Case{"parked", true}, Case{"running", false}}) {
        SCOPED_TRACE(c.name);
        Machine fresh;
        // Both cases share one fixture, so the cells, log, power, mode and registers left by the
        // first are put back by hand.
        machine.memory_cells = fresh.memory_cells;
        hooks.clear_log();
        machine.power_on = 1;
        // Starting from reset gives the last check its meaning: the mode must have moved on during
        // the run and not been set back.
        machine.previous_mode = MachineMode::reset;
        cpu = CpuState{};
        // The program jumps back to its own start and does not end by itself; power_off is what
        // stops it.
        key(0x4000, {0x80, 0xC1, 0x40, 0x00});  // INCA; JMP $4000
        machine.primary_input_devices[switch_panel_entry].plugged = 1;  // reset_panels would show
        // Waits and pumps are numbered by running counts, so the callback is placed relative to
        // the count reached so far.
        if (c.parked)
            hooks.at_wait(hooks.waits() + 1, [](RecordingHooks& h) { h.power_off(); });
        else
            hooks.at_pump(hooks.pumps() + 20, [](RecordingHooks& h) { h.power_off(); });
        if (c.parked) hooks.press_step(0x4000); else hooks.press_run(0x4000);
        EXPECT_FALSE(called("set_control_enabled(reset_switch,0)"));
        EXPECT_FALSE(called("set_status_text(mode_status,RESET)"));
        EXPECT_NE(cpu.accumulator, 0);  // no reset_cpu
        EXPECT_NE(machine.previous_mode, MachineMode::reset);
    }
}

TEST_F(RunLoop, ClosingThePanelEndsAHalt) {
    // HALT waits inside the loop. Closing the panel turns the power off, and that ends the wait as
    // well as the run.
    key(0x4000, {0x01});
    hooks.at_wait(1, [](RecordingHooks& h) { h.close_panel(); });
    hooks.press_run(0x4000);
    EXPECT_EQ(hooks.waits(), 1);
    EXPECT_EQ(machine.power_on, 0);
}

TEST_F(RunLoop, HaltEndsOnInterruptAndTheRequestIsServiced) {
    key(0x4010, {0x01, 0x00});
    key(0x5000, {0xC7});  // RTI
    // The mask must be 1 for a request to be taken, and both the vector and the stack pointer must
    // be marked as loaded, or the request ends in an error box.
    cpu.interrupt_mask = 1;
    cpu.interrupt_vector = 0x5000;
    cpu.interrupt_vector_loaded = loaded;
    cpu.stack_pointer = 0xEFFF;
    cpu.stack_pointer_loaded = loaded;
    hooks.at_wait(1, [this](RecordingHooks& h) {
        h.raise_interrupt();
        // The next pumps: after HALT ends, in the RUN section and before the test.
        h.at_pump(h.pumps() + 3, [this](RecordingHooks&) {
            EXPECT_EQ(cpu.program_counter, 0x5000);
            // The return address is 0x4011, the instruction after HALT. The low byte is pushed
            // first, then the high byte, then the status byte, each one cell lower, which takes
            // the stack pointer from 0xEFFF to 0xEFFC.
            EXPECT_EQ(cell(0xEFFF), 0x11);
            EXPECT_EQ(cell(0xEFFE), 0x40);
            EXPECT_EQ(cell(0xEFFD), 0x10);  // status byte: I set
            EXPECT_EQ(cpu.stack_pointer, 0xEFFC);
            // Servicing clears the mask after the status byte was saved with it set, so RTI brings
            // it back to 1, as the second wait checks.
            EXPECT_EQ(cpu.interrupt_mask, 0);
            EXPECT_TRUE(called("set_status_text(message,SERVICING INTERRUPT)"));
        });
    });
    // RTI back at $4011, then a NOP, then step into a breakpoint... stop at $4012.
    machine.memory_cells[0x4012].breakpoint_flag = breakpoint_set;
    hooks.at_wait(2, [this](RecordingHooks& h) {
        EXPECT_EQ(cpu.program_counter, 0x4012);
        EXPECT_EQ(cpu.interrupt_mask, 1);
        EXPECT_EQ(cpu.interrupt_request, 0);
        EXPECT_EQ(cpu.stack_pointer, 0xEFFF);
        h.press_reset();
    });
    hooks.press_run(0x4010);
    EXPECT_EQ(hooks.stalls(), 0);
    EXPECT_EQ(hooks.waits(), 2);
}

TEST_F(RunLoop, InterruptErrors) {
    struct Case { const char* name; bool vector; bool stack; int16_t mask; int boxes; const char* reason; };
    const Case cases[] = {
        {"no vector", false, true, 1, 1, "interrupt vector yet"},
        {"no stack pointer", true, false, 1, 1, "stack pointer yet"},
        {"masked", false, false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks.clear_log();
        // Clears the registers and loaded flags of the case before, so that each case sets exactly
        // the ones it is about.
        cpu = CpuState{};
        machine.previous_mode = MachineMode::reset;
        key(0x4000, {0x00, 0xC1, 0x00, 0x00});  // NOP; JMP $0000
        cpu.interrupt_mask = c.mask;
        cpu.interrupt_request = 1;
        cpu.interrupt_vector_loaded = c.vector ? loaded : 0;
        cpu.stack_pointer_loaded = c.stack ? loaded : 0;
        hooks.press_run(0x4000);
        // ASSERT, because the text of the first box is read next.
        ASSERT_EQ(static_cast<int>(hooks.message_boxes.size()), c.boxes);
        if (c.boxes) {
            EXPECT_NE(hooks.message_boxes[0].text.find(c.reason), std::string::npos);
            EXPECT_EQ(cpu.program_counter, 0);  // the hard reset followed
        }
        EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    }
}

TEST_F(RunLoop, ErrorDuringRunEndsInTheHardReset) {
    key(0x4000, {0x80, 0xB2});  // INCA; PUSHA without a stack pointer
    // The value alone is not enough: the loaded flag is still 0, and that makes PUSHA fail.
    cpu.stack_pointer = 0xEFFF;
    hooks.press_run(0x4000);
    ASSERT_EQ(hooks.message_boxes.size(), 1u);
    // The INCA had made this 1, so 0 shows that the reset ran after the error.
    EXPECT_EQ(cpu.accumulator, 0);
    EXPECT_EQ(cpu.stack_pointer, 0xEFFF);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
}

TEST_F(RunLoop, TheHardResetAfterAnErrorClearsTheDepthAndTheLoadedFlags) {
    // BLDSP #$EFFF; JSR $4100 at $4000; at $4100 RTS twice: the second one fails.
    key(0x4000, {0x50, 0xEF, 0xFF, 0xC9, 0x41, 0x00});
    // The JSR fills 0x4003 to 0x4005, so the first RTS returns here. The depth is then back at 0,
    // and this second RTS has nothing to return from.
    key(0x4006, {0xCF});
    key(0x4100, {0xCF});
    hooks.press_run(0x4000);
    ASSERT_EQ(hooks.message_boxes.size(), 1u);
    EXPECT_NE(hooks.message_boxes[0].text.find("address $4006. You are trying to execute more return"),
              std::string::npos);
    EXPECT_EQ(cpu.subroutine_depth, 0);
    EXPECT_EQ(cpu.stack_pointer_loaded, 0);
    EXPECT_EQ(cpu.stack_pointer, 0xEFFF);  // the value stays

    // The stack pointer must be loaded again before the stack is used.
    hooks.clear_log();
    key(0x4200, {0xB2});  // PUSHA
    // A marker value in the cell that a push would use first, so that a stray write can be seen.
    key(0xEFFF, {0x55});
    hooks.press_run(0x4200);
    ASSERT_EQ(hooks.message_boxes.size(), 1u);
    EXPECT_NE(hooks.message_boxes[0].text.find("address $4200. This instruction uses the stack"),
              std::string::npos);
    EXPECT_EQ(cpu.stack_pointer, 0xEFFF);
    EXPECT_EQ(cell(0xEFFF), 0x55);  // nothing pushed
}

TEST_F(RunLoop, PaperTapeTrapOnlyWithTheTapePluggedIn) {
    key(0x4000, {0xC1, 0x00, 0x30});  // JMP $0030
    key(0x0030, {0xC1, 0x00, 0x00});
    hooks.on_trap_paper_tape_calls = [this] {
        // Acts at 0x0030 and nowhere else, ending the run there in place of the jump stored at
        // that address.
        if (cpu.program_counter == 0x0030) {
            cpu.program_counter = 0;
            machine.machine_mode = MachineMode::reset;
        }
    };
    hooks.press_run(0x4000);
    EXPECT_FALSE(called("trap_paper_tape_calls()"));

    machine.output_ports[paper_tape_port].plugged = 1;
    hooks.press_run(0x4000);
    // One call with the program counter at 0x4000 and one at 0x0030. The first run logged none, so
    // the log need not be cleared in between.
    EXPECT_EQ(count_calls("trap_paper_tape_calls()"), 2);
}

TEST_F(RunLoop, ClosedWindowsGetNoCalls) {
    key(0x4000, nops_then_reset);
    hooks.press_run(0x4000);
    for (const std::string& call : hooks.calls) {
        // rfind with position 0 can match only at the start of the string, so this tests for a
        // prefix.
        EXPECT_TRUE(call.rfind("set_status_text", 0) == 0) << call;
    }
}

TEST_F(RunLoop, ThePumpBudgetSkipsPumpsWhileRunningAndIsDroppedOnParking) {
    key(0x4000, {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80});
    // Ten INCAs, from 0x4000 to 0x4009, run before the stop, which gives the accumulator of 10
    // below.
    machine.memory_cells[0x400A].breakpoint_flag = breakpoint_set;
    // 1000 is far more than this short run can use up, so a budget of 0 at the wait means that
    // parking dropped it.
    hooks.at_pump(1, [](RecordingHooks& h) { h.skip_event_pumps(1'000); });
    hooks.at_wait(1, [this](RecordingHooks& h) {
        EXPECT_EQ(h.event_pump_budget(), 0);
        EXPECT_EQ(cpu.accumulator, 10);
        // Pump 1, none for nine passes, then the stopping pass pumps 4 times and the park
        // twice before this wait.
        EXPECT_EQ(h.pumps(), 8);
        h.press_reset();
    });
    hooks.press_run(0x4000);
}

TEST_F(RunLoop, CheckResetAddressAndModeStatus) {
    cpu.program_counter = 0;
    machine.machine_mode = MachineMode::run;
    machine.power_on = 0;
    // The program counter is 0 in both calls; the power decides whether that turns into a reset.
    check_reset_address(machine);
    EXPECT_EQ(machine.machine_mode, MachineMode::run);
    machine.power_on = 1;
    check_reset_address(machine);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);

    // A value outside the named modes, to reach the fallback text.
    machine.machine_mode = static_cast<MachineMode>(9);
    show_mode_status(machine, hooks);
    EXPECT_EQ(hooks.calls.back(), "set_status_text(mode_status,ERROR)");
}

TEST_F(RunLoop, PressesWithThePowerOffDoNothing) {
    machine.power_on = 0;
    machine.machine_mode = MachineMode::power_off;
    // The press is swallowed before the mode changes or a single hook is called.
    hooks.press_run(0x4000);
    EXPECT_EQ(machine.machine_mode, MachineMode::power_off);
    EXPECT_TRUE(hooks.calls.empty());
}

class CpuReset : public EngineTest {};

// The pointer registers keep their values but lose their loaded flags, so an instruction that
// needs one must wait until the program loads it again.
TEST_F(CpuReset, ClearsRegistersAndKeepsPointerValues) {
    cpu.program_counter = 0x4444;
    cpu.accumulator = 7;
    cpu.stack_pointer = 0xEFFF;
    cpu.stack_pointer_loaded = loaded;
    cpu.index_register = 0x1234;
    cpu.index_register_loaded = loaded;
    cpu.interrupt_vector_loaded = loaded;
    cpu.interrupt_request = 1;
    cpu.subroutine_depth = 3;
    cpu.carry_flag = cpu.zero_flag = cpu.interrupt_mask = 1;
    machine.big_red_latched = -1;
    machine.input_ports[calculator_keypad_port].plugged = 1;
    machine.windows.register_display_open = 1;
    reset_cpu(machine, hooks);
    EXPECT_EQ(cpu.program_counter, 0);
    EXPECT_EQ(cpu.accumulator, 0);
    EXPECT_EQ(cpu.stack_pointer, 0xEFFF);
    EXPECT_EQ(cpu.index_register, 0x1234);
    EXPECT_EQ(cpu.stack_pointer_loaded, 0);
    EXPECT_EQ(cpu.index_register_loaded, 0);
    EXPECT_EQ(cpu.interrupt_vector_loaded, 0);
    EXPECT_EQ(cpu.interrupt_request, 0);
    EXPECT_EQ(cpu.subroutine_depth, 0);
    // Carry, zero and interrupt mask were all set above; the composed byte checks them together.
    EXPECT_EQ(compose_status_byte(cpu), 0);
    EXPECT_EQ(machine.big_red_latched, 0);
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
    // The calculator call is there because its port is plugged in, and the register display call
    // because that window is open.
    const std::vector<std::string> expected = {
        "set_status_text(message, )", "reset_calculator_display()", "update_register_display()"};
    EXPECT_EQ(hooks.calls, expected);
}

TEST_F(CpuReset, HardResetNarrationOnlyAfterStepping) {
    open_message_window();
    machine.machine_mode = MachineMode::reset;
    machine.previous_mode = MachineMode::run;
    reset_cpu(machine, hooks);
    EXPECT_TRUE(hooks.posts.empty());
    // The first reset_cpu left previous_mode at reset, so it has to be set again before the second
    // call.
    machine.previous_mode = MachineMode::step;
    reset_cpu(machine, hooks);
    EXPECT_EQ(hooks.posts.size(), 4u);
}

}  // namespace
}  // namespace ondrakite

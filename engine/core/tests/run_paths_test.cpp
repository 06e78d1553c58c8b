// A RUN pass executes its instruction through the interpreter compiled into the run loop,
// in a run block while the pump budget covers its passes; stepping goes through
// execute_instruction. All must leave the machine in the same state and make the same calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/machine.h"
#include "engine/core/run_loop.h"
#include "engine/core/testing/recording_hooks.h"

namespace ondrakite {
namespace {

struct Program {
    const char* name;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> bytes;  // address, bytes from there
    std::vector<int32_t> breakpoints = {};
    bool request_pending = false;  // an interrupt request raised before the run
    bool led_unplugged = false;    // a write to $F020 sets STEP, as the dispatcher does
    bool terminal_plugged = false;  // the memory-mapped display watches $4080-$408F
};

// Sets the budget again at every pass of events, as the Qt seam does while running.
class BudgetHooks : public RecordingHooks {
public:
    BudgetHooks(Machine& machine, int32_t budget) : RecordingHooks(machine), budget_(budget) {}
    void process_pending_events() override {
        RecordingHooks::process_pending_events();
        skip_event_pumps(budget_);
    }

private:
    int32_t budget_;
};

void load_program(Machine& machine, RecordingHooks& hooks, const Program& program) {
    machine.power_on = 1;
    machine.machine_mode = MachineMode::reset;
    for (const auto& [start, bytes] : program.bytes) {
        int32_t address = start;
        for (int32_t byte : bytes) machine.memory_cells[address++].cell_value = byte;
    }
    for (int32_t address : program.breakpoints) machine.memory_cells[address].breakpoint_flag = breakpoint_set;
    if (program.request_pending) machine.cpu.interrupt_request = 1;
    if (program.led_unplugged) {
        hooks.on_write_output_port = [&machine](int32_t address, int32_t value) {
            machine.memory_cells[address].cell_value = value;
            machine.machine_mode = MachineMode::step;
        };
    }
    if (program.terminal_plugged) {
        machine.output_ports[memory_mapped_display_port].plugged = 1;
        machine.terminal.video_window_start = 0x4080;
        machine.terminal.video_window_end = 0x408F;
    }
}

// Every wait while parked presses the same key again; HALT's wait closes the panel.
void go_on_at_every_wait(RecordingHooks& hooks, MachineMode mode, int& presses_left) {
    hooks.at_wait(hooks.waits() + 1, [mode, &presses_left](RecordingHooks& h) {
        if (h.machine().machine_mode != MachineMode::idle || --presses_left == 0) return h.close_panel();
        if (mode == MachineMode::step)
            h.press_step();
        else
            h.press_run();
        go_on_at_every_wait(h, mode, presses_left);
    });
}

// Everything a program can leave behind, as text so that a difference reads well.
std::string machine_state(const Machine& machine) {
    const CpuState& c = machine.cpu;
    std::ostringstream out;
    out << "PC=" << c.program_counter << " AR=" << c.address_register << " IR=" << c.indirect_register
        << " SP=" << c.stack_pointer << " IV=" << c.interrupt_vector << " A=" << c.accumulator
        << " INS=" << c.instruction_register << " MAR=" << c.memory_address_register
        << " MDR=" << c.memory_data_register << " X=" << c.index_register << " depth=" << c.subroutine_depth
        << " status=" << compose_status_byte(c) << " loaded=" << c.stack_pointer_loaded
        << c.interrupt_vector_loaded << c.index_register_loaded << " request=" << c.interrupt_request
        << " current=" << c.current_instruction_address << " count=" << machine.instructions_executed << "\n";
    for (int32_t address = 0x4000; address <= 0x40FF; ++address)
        out << machine.memory_cells[address].cell_value << ' ';
    out << "\nstack ";
    for (int32_t address = 0xEFF0; address <= 0xF03F; ++address)
        out << machine.memory_cells[address].cell_value << ' ';
    return out.str();
}

// Runs the program from $4000 by Run, or by Step pressed whenever the loop parks, until it
// waits at HALT (then the panel is closed) or the loop has ended. Run goes on from every park.
std::string run_program(const Program& program, MachineMode mode, bool message_window_open,
                        int32_t budget = 0) {
    auto machine = std::make_unique<Machine>();
    BudgetHooks hooks(*machine, budget);
    load_program(*machine, hooks, program);
    if (message_window_open) machine->windows.message_window_open = -1;
    int presses_left = 20'000;
    go_on_at_every_wait(hooks, mode, presses_left);
    if (mode == MachineMode::step)
        hooks.press_step(0x4000);
    else
        hooks.press_run(0x4000);
    EXPECT_GT(presses_left, 0);
    return machine_state(*machine);
}

const Program programs[] = {
    {"counting loops",
     {{0x4000, {0xA0, 0x00, 0x03,    // BLDX #$0003
                0x90, 0xFD,          // LDA #$FD
                0x80,                // INCA
                0xD6, 0x40, 0x05,    // JNZ $4005
                0x83,                // DECX
                0xD6, 0x40, 0x05,    // JNZ $4005
                0x99, 0x40, 0x80,    // STA $4080
                0xA9, 0x40, 0x81,    // BSTX $4081
                0x01}}}},            // HALT
    {"indexed copy",
     {{0x4000, {0xA0, 0x00, 0x08,    // BLDX #$0008
                0x92, 0x40, 0xBF,    // LDA $40BF,X
                0x9A, 0x40, 0x7F,    // STA $407F,X
                0x83,                // DECX
                0xD6, 0x40, 0x03,    // JNZ $4003
                0x01}},              // HALT
      {0x40C0, {3, 10, 17, 24, 31, 38, 45, 52}}}},
    {"stack and subroutine",
     {{0x4000, {0x50, 0xEF, 0xFF,    // BLDSP #$EFFF
                0x90, 0x42,          // LDA #$42
                0xB2,                // PUSHA
                0xB3,                // PUSHSR
                0xC9, 0x40, 0x20,    // JSR $4020
                0x99, 0x40, 0x81,    // STA $4081
                0xB1,                // POPSR
                0xB0,                // POPA
                0x99, 0x40, 0x80,    // STA $4080
                0x01}},              // HALT
      {0x4020, {0x10, 0x10,          // ADD #$10
                0x70,                // shift left
                0x79,                // rotate right
                0xCF}}}},            // RTS
    {"arithmetic and flags",
     {{0x4000, {0x90, 0xF0,          // LDA #$F0
                0x10, 0x20,          // ADD #$20 (carry)
                0x18, 0x01,          // ADC #$01
                0x20, 0x05,          // SUB #$05
                0x28, 0x01,          // SBC #$01
                0x60, 0x07,          // CMP #$07
                0xE1, 0x40, 0x11,    // JC $4011
                0x81,                // DECA
                0x78,                // rotate left
                0x38, 0x81,          // OR #$81
                0x99, 0x40, 0x80,    // STA $4080
                0x01}}}},            // HALT
    {"indirect and output port",
     {{0x4000, {0x93, 0x40, 0x90,    // LDA ($4090)
                0x9B, 0x40, 0x92,    // STA ($4092)
                0x99, 0xF0, 0x20,    // STA $F020
                0x91, 0xF0, 0x20,    // LDA $F020 (refused)
                0x99, 0x40, 0x81,    // STA $4081
                0x01}},              // HALT
      {0x4090, {0x40, 0xA0, 0x40, 0xB0}},
      {0x40A0, {0x5A}}}},
    {"state machine error", {{0x4000, {0x80, 0x82, 0x80}}}},  // INCA; INCX unloaded; INCA
    {"jump to address 0", {{0x4000, {0x80, 0xC1, 0x00, 0x00}}}},  // INCA; JMP $0000
    {"breakpoints in a loop",
     {{0x4000, {0xA0, 0x00, 0x04,    // BLDX #$0004
                0x80,                // INCA
                0x83,                // DECX
                0xD6, 0x40, 0x03,    // JNZ $4003
                0x99, 0x40, 0x80,    // STA $4080
                0x01}}},             // HALT
     {0x4004, 0x4008}},
    {"interrupt taken and returned",
     {{0x4000, {0x50, 0xEF, 0xFF,    // BLDSP #$EFFF
                0xF0, 0x40, 0x40,    // BLDIV #$4040
                0x90, 0x10,          // LDA #$10
                0xB2,                // PUSHA
                0xB1,                // POPSR (I = 1: the pending request is taken)
                0x90, 0x55,          // LDA #$55
                0x99, 0x40, 0x80,    // STA $4080
                0x01}},              // HALT
      {0x4040, {0x90, 0x77,          // LDA #$77
                0x99, 0x40, 0x81,    // STA $4081
                0xC7}}},             // RTI
     {}, true},
    {"HALT with a request pending goes on",
     {{0x4000, {0x80,                // INCA
                0x01,                // HALT (masked request pending)
                0x80,                // INCA
                0x99, 0x40, 0x80,    // STA $4080
                0x01,                // HALT
                0xC1, 0x00, 0x00}}}, // JMP $0000
     {}, true},
    {"unplugged port steps",
     {{0x4000, {0x90, 0xA5,          // LDA #$A5
                0x99, 0xF0, 0x20,    // STA $F020 (not plugged: STEP)
                0x80,                // INCA
                0x80,                // INCA
                0x99, 0x40, 0x80,    // STA $4080
                0x01}}},             // HALT
     {}, false, true},
    {"memory-mapped display and refused writes",
     {{0x4000, {0x50, 0x00, 0x10,    // BLDSP #$0010 (the stack in ROM)
                0x90, 0x41,          // LDA #$41
                0x99, 0x40, 0x85,    // STA $4085 (the display sees it)
                0xB2,                // PUSHA (refused)
                0xC9, 0x40, 0x30,    // JSR $4030 (pushes refused)
                0x99, 0x40, 0x90,    // STA $4090
                0x01}},              // HALT
      {0x4030, {0x59, 0x40, 0x8F,    // BSTSP $408F (low byte outside the window)
                0x91, 0xF0, 0x00,    // LDA $F000 (an input port)
                0xCF}}},             // RTS
     {}, false, false, true},
    // Each of these changes the stack pointer, the index register or the subroutine depth
    // before it reaches a port, so a block gives it up with them changed.
    {"stack and words at the ports",
     {{0x4000, {0x50, 0xF0, 0x21,    // BLDSP #$F021 (the stack at the output ports)
                0x90, 0x33,          // LDA #$33
                0xB2,                // PUSHA ($F021)
                0xB3,                // PUSHSR ($F020)
                0xB2,                // PUSHA ($F01F, refused)
                0xB0,                // POPA ($F01F, an input port)
                0xB1,                // POPSR ($F020, refused)
                0x50, 0xEF, 0xFF,    // BLDSP #$EFFF
                0xA1, 0xEF, 0xFF,    // BLDX $EFFF (its low byte from $F000)
                0xCB, 0xF0, 0x0E,    // JSR ($F00E) (the pointer in input ports)
                0xCF,                // RTS (the return address from $F000)
                0xCF}},              // RTS without a call: an error
      {0x4040, {0x50, 0xF0, 0x22,    // BLDSP #$F022
                0xC9, 0x40, 0x50}},  // JSR $4050 (pushes to output ports)
      {0x4050, {0x50, 0xEF, 0xFD,    // BLDSP #$EFFD
                0xCF}},              // RTS (to $4013)
      {0xEFFE, {0x40, 0x13, 0x12}},
      {0xF000, {0x40, 0x14}},
      {0xF00E, {0x40, 0x40}}}},
    {"flags from compares, index steps and status pops",
     {{0x4000, {0x50, 0xEF, 0xFF,    // BLDSP #$EFFF
                0x90, 0x80,          // LDA #$80
                0xB3,                // PUSHSR (N set)
                0x60, 0x80,          // CMP #$80
                0xD1, 0x40, 0x0C,    // JZ $400C
                0x01,                // HALT
                0xD9, 0x40, 0x10,    // JN $4010
                0x01,                // HALT
                0xA0, 0xFF, 0xFF,    // BLDX #$FFFF
                0x82,                // INCX (to 0)
                0xD6, 0x40, 0x30,    // JNZ $4030
                0xB1,                // POPSR
                0xDE, 0x40, 0x30,    // JNN $4030
                0xD1, 0x40, 0x30,    // JZ $4030
                0x90, 0x00,          // LDA #$00
                0xB3,                // PUSHSR (Z set)
                0x99, 0x40, 0x80,    // STA $4080
                0xB0,                // POPA (the status byte)
                0x99, 0x40, 0x81,    // STA $4081
                0x01}},              // HALT
      {0x4030, {0x90, 0xEE,          // LDA #$EE (a wrong turn)
                0x99, 0x40, 0x82,    // STA $4082
                0x01}}}},            // HALT
    {"an opcode above 255",
     {{0x4000, {0x91, 0x40, 0x50,    // LDA $4050 (unset)
                0x38, 0xFF,          // OR #$FF
                0x99, 0x40, 0x60,    // STA $4060
                0xC1, 0x40, 0x60}}}},  // JMP $4060
};

TEST(RunPaths, RunAndStepLeaveTheSameMachine) {
    for (const Program& program : programs) {
        SCOPED_TRACE(program.name);
        const std::string run = run_program(program, MachineMode::run, false);
        EXPECT_EQ(run_program(program, MachineMode::step, false), run);
        EXPECT_EQ(run_program(program, MachineMode::step, true), run);
        for (int32_t budget : {2, 5, 1 << 20}) {
            SCOPED_TRACE(budget);
            EXPECT_EQ(run_program(program, MachineMode::run, false, budget), run);
            EXPECT_EQ(run_program(program, MachineMode::run, true, budget), run);
        }
    }
}

// What a run's calls leave behind: every call but the view updates, in order, and the last
// values each view was given.
struct CallRecord {
    std::vector<std::string> calls;
    std::string registers_shown;
    std::string lamps_shown;
    bool operator==(const CallRecord&) const = default;
};

class ViewRecordingHooks : public BudgetHooks {
public:
    using BudgetHooks::BudgetHooks;
    void update_register_display() override {
        const CpuState& c = machine().cpu;
        registers_shown = std::to_string(c.program_counter) + " " + std::to_string(c.accumulator) + " " +
                          std::to_string(c.instruction_register) + " " + std::to_string(compose_status_byte(c));
    }
    void update_panel_lamps(int32_t data, int32_t address) override {
        lamps_shown = std::to_string(data) + " " + std::to_string(address);
    }
    std::string registers_shown;
    std::string lamps_shown;
};

CallRecord record_run(const Program& program, int32_t budget) {
    auto machine = std::make_unique<Machine>();
    ViewRecordingHooks hooks(*machine, budget);
    load_program(*machine, hooks, program);
    machine->windows.register_display_open = 1;
    machine->windows.display_panel_open = 1;
    machine->windows.message_window_open = -1;
    int presses_left = 20'000;
    go_on_at_every_wait(hooks, MachineMode::run, presses_left);
    hooks.press_run(0x4000);
    return {hooks.calls, hooks.registers_shown, hooks.lamps_shown};
}

TEST(RunPaths, BudgetedRunsMakeTheSameCallsAndShowTheSameLastValues) {
    for (const Program& program : programs) {
        SCOPED_TRACE(program.name);
        const CallRecord unbudgeted = record_run(program, 0);
        EXPECT_FALSE(unbudgeted.registers_shown.empty());
        for (int32_t budget : {1, 2, 3, 5, 1 << 20}) {
            SCOPED_TRACE(budget);
            EXPECT_EQ(record_run(program, budget), unbudgeted);
        }
    }
}

// The Qt seam's pumps beside the engine's own: each view update and each port write lets
// events run once more, so a pass with the views open has more pumps than its own three.
class SeamPumpingHooks : public BudgetHooks {
public:
    using BudgetHooks::BudgetHooks;
    void update_register_display() override {
        BudgetHooks::update_register_display();
        let_events_run();
    }
    void update_panel_lamps(int32_t data, int32_t address) override {
        BudgetHooks::update_panel_lamps(data, address);
        lamps_shown = {data, address};
        let_events_run();
    }
    void write_output_port(int32_t address, int32_t value) override {
        BudgetHooks::write_output_port(address, value);
        let_events_run();
    }
    std::pair<int32_t, int32_t> lamps_shown{-1, -1};
};

// Loops whose every pass either runs in a block or is given back to the ordinary path.
const Program step_loops[] = {
    {"counting", {{0x4000, {0x80, 0xC1, 0x40, 0x00}}}},  // INCA; JMP $4000
    {"port write",
     {{0x4000, {0x90, 0x5A,          // LDA #$5A
                0x99, 0xF0, 0x20,    // STA $F020
                0xC1, 0x40, 0x00}}}},  // JMP $4000
    {"display write",
     {{0x4000, {0x90, 0x41,          // LDA #$41
                0x99, 0x40, 0x80,    // STA $4080
                0xC1, 0x40, 0x00}}},   // JMP $4000
     {},
     false,
     false,
     true},
    {"setim", {{0x4000, {0x08, 0xC1, 0x40, 0x00}}}},  // SETIM; JMP $4000
    {"rti",
     {{0x4000, {0x50, 0xEF, 0xFF,    // BLDSP #$EFFF
                0x90, 0x03, 0xB2,    // LDA #$03; PUSHA: the return address $4003
                0x90, 0x40, 0xB2,    // LDA #$40; PUSHA
                0x90, 0x00, 0xB2,    // LDA #$00; PUSHA: the status byte
                0xC7}}}},            // RTI
};

// A Step pressed at any pass of events that runs while the machine runs steps one more
// instruction in the STEP manner: narrated, the marker on the next and, with the switch
// panel and the lamps open, the lamps showing its opcode. Over many budgets, so that the
// press meets every pump of a pass, those of an instruction a block gives back too. A budget
// covers at least the pumps of a pass after its RUN section (two, and one per open view; the
// Qt seam's is never below 8): one below it pumps again later in the pass, where a press
// parks at once.
TEST(RunPaths, StepPressedDuringARunNarratesTheInstructionItRuns) {
    for (const bool views_open : {false, true}) {
        for (const Program& loop : step_loops) {
            for (int32_t budget = views_open ? 4 : 2; budget <= 12; ++budget) {
                for (int press_at = 2; press_at <= 14; ++press_at) {
                    SCOPED_TRACE(testing::Message() << loop.name << (views_open ? ", views open" : "")
                                                    << ", budget " << budget << ", press at pass "
                                                    << press_at);
                    auto machine = std::make_unique<Machine>();
                    SeamPumpingHooks hooks(*machine, budget);
                    load_program(*machine, hooks, loop);
                    machine->windows.message_window_open = -1;
                    if (views_open) {
                        machine->windows.register_display_open = 1;
                        machine->windows.display_panel_open = 1;
                        machine->primary_input_devices[switch_panel_entry].plugged = 1;
                    }
                    hooks.at_pump(press_at, [](RecordingHooks& h) { h.press_step(); });
                    int32_t parked_at = -1;
                    hooks.at_wait(1, [&](RecordingHooks& h) {
                        parked_at = h.machine().cpu.program_counter;
                        h.close_panel();
                    });
                    hooks.press_run(0x4000);
                    ASSERT_GE(parked_at, 0x4000);
                    EXPECT_FALSE(hooks.posts.empty());
                    EXPECT_EQ(machine->memory_cells[parked_at].pc_marker, pc_marker_set);
                    if (views_open) {
                        EXPECT_EQ(hooks.lamps_shown,
                                  std::make_pair(machine->memory_cells[parked_at].cell_value, parked_at));
                    }
                }
            }
        }
    }
}

TEST(RunPaths, TheCountLeavesOutABreakpointStop) {
    Machine machine;
    RecordingHooks hooks(machine);
    machine.power_on = 1;
    machine.machine_mode = MachineMode::reset;
    int32_t address = 0x4000;
    for (int32_t byte : {0x80, 0x80, 0x80, 0x01}) machine.memory_cells[address++].cell_value = byte;
    machine.memory_cells[0x4002].breakpoint_flag = breakpoint_set;
    hooks.at_wait(1, [&](RecordingHooks& h) {
        EXPECT_EQ(machine.instructions_executed, 2u);  // stopped before the third
        h.press_run();
    });
    hooks.press_run(0x4000);
    EXPECT_EQ(machine.instructions_executed, 4u);  // INCA three times and HALT
}

}  // namespace
}  // namespace ondrakite
